#pragma once
// The reminder's rules that need no window: the texts of its lists, the tips of the tray icon,
// when a stored reminder is due, and the notice a note shows when it starts.
#include <optional>
#include <string>
#include <string_view>

#include "common/clock.h"

namespace norvella::personal_note {

// A reminder as stored: list positions ("Hour" is the hour, "Month" 0 is January, "Day" 0 is the
// 1st); a missing key is not set.
struct StoredReminder {
  std::optional<int> month;
  std::optional<int> day;
  std::optional<int> hour;
  std::optional<int> minute;

  bool HasDate() const { return month && day; }
  bool HasTime() const { return hour && minute; }
};

inline constexpr int kHours = 24;
inline constexpr int kMinutes = 60;
inline constexpr int kMonths = 12;
inline constexpr int kDays = 31;

// The entries of the lists: "00" to "23", "00" to "59", "一" to "十二", "一" to "三十一".
std::u16string TwoDigits(int value);
std::u16string ChineseNumber(int value);  // 1 to 99
inline std::u16string MonthText(int position) { return ChineseNumber(position + 1); }
inline std::u16string DayText(int position) { return ChineseNumber(position + 1); }

// Tips of the tray icon.
std::u16string DateReminderTip(int month, int day, int hour, int minute);
std::u16string TimeReminderTip(int hour, int minute);
std::u16string NotArmedTip();

// The caption of the reminder window with a stored date: "定时提醒 (已设定为5月3日)".
std::u16string CaptionWithDate(int month, int day);
// The message after OK: "设置成功，…当 08点30分 时程序会自动弹出。"
std::u16string ReminderSetMessage(int hour, int minute);

// Whether the stored reminder fires at `now`: its hour and minute are now's, and when it has a
// date, today is that date. A date that exists in no year never fires.
bool IsDue(const StoredReminder& reminder, const LocalTime& now);

// The notice of a starting note: the date reminder is today, or a time reminder is set.
std::optional<std::u16string_view> StartNotice(const StoredReminder& reminder,
                                               const LocalTime& now);

}  // namespace norvella::personal_note
