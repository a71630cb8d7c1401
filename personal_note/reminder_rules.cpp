/*
 * Turns reminder positions into text and decides when a stored reminder fires. Positions are
 * 0-based for month and day and equal the value for hour and minute; the texts add 1 where the
 * user sees a month or a day.
 */
#include "personal_note/reminder_rules.h"

#include "personal_note/texts.h"

namespace norvella::personal_note {
namespace {

// The do-while gives 0 one digit, "0"; 12 gives "2", then "1" placed in front, "12".
std::u16string Decimal(int value) {
  std::u16string digits;
  do {
    digits.insert(digits.begin(), static_cast<char16_t>(u'0' + value % 10));
    value /= 10;
  } while (value > 0);
  return digits;
}

}  // namespace

// Only the last two digits are kept: 7 gives "07" and 123 gives "23".
std::u16string TwoDigits(int value) {
  std::u16string text;
  text += static_cast<char16_t>(u'0' + value / 10 % 10);
  text += static_cast<char16_t>(u'0' + value % 10);
  return text;
}

// 21 gives 二十一, 10 gives 十 and 0 gives 〇, the table's first character.
std::u16string ChineseNumber(int value) {
  static constexpr char16_t kDigit[] = u"〇一二三四五六七八九";
  std::u16string text;
  const int tens = value / 10;
  const int ones = value % 10;
  if (tens > 1) text += kDigit[tens];
  if (tens > 0) text += u'十';
  if (ones > 0 || tens == 0) text += kDigit[ones];
  return text;
}

std::u16string DateReminderTip(int month, int day, int hour, int minute) {
  std::u16string tip =
      MonthText(month) + u"月" + DayText(day) + u"日" + TwoDigits(hour) + u"点" + TwoDigits(minute);
  tip += text::kTipPopsUp;
  tip += u"\r　　　";
  tip += text::kVersionLine;
  return tip;
}

std::u16string TimeReminderTip(int hour, int minute) {
  std::u16string tip = TwoDigits(hour) + u"点" + TwoDigits(minute);
  tip += text::kTipPopsUp;
  tip += u"\r　 ";
  tip += text::kVersionLine;
  return tip;
}

std::u16string NotArmedTip() {
  std::u16string tip(text::kTipNotArmed);
  tip += u'\r';
  tip += text::kVersionLine;
  return tip;
}

std::u16string CaptionWithDate(int month, int day) {
  std::u16string caption(text::kCaptionSetPrefix);
  // Arabic digits, counted from 1: positions month 4 and day 2 give 5月3日.
  caption += Decimal(month + 1) + u"月" + Decimal(day + 1) + u"日)";
  return caption;
}

std::u16string ReminderSetMessage(int hour, int minute) {
  std::u16string message(text::kReminderSetPrefix);
  message += TwoDigits(hour) + u"点" + TwoDigits(minute);
  message += text::kReminderSetSuffix;
  return message;
}

// Month and day positions start at 0 while now's start at 1, so position 1, day 29 (2/30) matches
// no date and never fires.
bool IsDue(const StoredReminder& reminder, const LocalTime& now) {
  if (!reminder.HasTime()) return false;
  if (*reminder.hour != now.hour || *reminder.minute != now.minute) return false;
  if (!reminder.HasDate()) return true;
  return *reminder.month == now.month - 1 && *reminder.day == now.day - 1;
}

// A date due today comes first; any other stored time, even with a date that is not today, gives
// the general notice.
std::optional<std::u16string_view> StartNotice(const StoredReminder& reminder,
                                               const LocalTime& now) {
  if (reminder.HasDate() && *reminder.month == now.month - 1 && *reminder.day == now.day - 1)
    return text::kDateReminderToday;
  if (reminder.HasTime()) return text::kReminderToday;
  return std::nullopt;
}

}  // namespace norvella::personal_note
