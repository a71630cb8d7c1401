/*
 * Builds, at compile time, the reminder window's control table: one ControlRecord per ReminderCtl,
 * in the enum's order, each a child of the window in 9-point Song with a rectangle in twips.
 * Drop-down lists also carry their entry texts. The static_asserts check the table's form, that it
 * has exactly one record per ReminderCtl, and that the lists hold as many entries as Reminder's
 * positions allow. ReminderControls hands the table out as a span.
 */
#include "personal_note/reminder_controls.h"

#include <string_view>

#include "personal_note/texts.h"

namespace norvella::personal_note {
namespace {

using C = ReminderCtl;
using K = ControlKind;
using S = ControlStyle;

constexpr ControlFont kSong{u"宋体", 9};
constexpr ControlFont kSongBoldUnderlined{u"宋体", 9, true, true};
// A list's rectangle includes its dropped-down entries, so its height is far more than the 270 or
// 300 of a label.
constexpr int kListDrop = 3000;  // a list's height with its entries dropped down

// Every record starts as a child of the window in kSong; the helpers below change font or colour
// afterwards.
constexpr ControlRecord Control(C id, K kind, TwipRect rect, std::u16string_view caption = {},
                                S style = S::None) {
  ControlRecord r;
  r.id = id;
  r.kind = kind;
  r.parent = C::Window;
  r.rect = rect;
  r.caption = caption;
  r.font = kSong;
  r.style = style;
  return r;
}
// The span refers to one of the constexpr arrays below, which have static storage, so the record
// can keep it.
constexpr ControlRecord List(C id, TwipRect rect, std::span<const std::u16string_view> entries,
                             S style = S::None) {
  ControlRecord r = Control(id, K::DropDownList, rect, {}, style);
  r.entries = entries;
  return r;
}

// The index is the hour itself, matching Reminder, where the hour position equals the hour.
constexpr std::u16string_view kHours[] = {u"00", u"01", u"02", u"03", u"04", u"05", u"06", u"07",
                                          u"08", u"09", u"10", u"11", u"12", u"13", u"14", u"15",
                                          u"16", u"17", u"18", u"19", u"20", u"21", u"22", u"23"};
constexpr std::u16string_view kMinutes[] = {
    u"00", u"01", u"02", u"03", u"04", u"05", u"06", u"07", u"08", u"09", u"10", u"11",
    u"12", u"13", u"14", u"15", u"16", u"17", u"18", u"19", u"20", u"21", u"22", u"23",
    u"24", u"25", u"26", u"27", u"28", u"29", u"30", u"31", u"32", u"33", u"34", u"35",
    u"36", u"37", u"38", u"39", u"40", u"41", u"42", u"43", u"44", u"45", u"46", u"47",
    u"48", u"49", u"50", u"51", u"52", u"53", u"54", u"55", u"56", u"57", u"58", u"59"};
// The entry at position p is the text ChineseNumber(p + 1) gives: position 10 is 11, written 十一.
constexpr std::u16string_view kMonths[] = {u"一", u"二", u"三", u"四", u"五",   u"六",
                                           u"七", u"八", u"九", u"十", u"十一", u"十二"};
// Position 19 is day 20, written 二十, as ChineseNumber(20) gives: tens 2, then 十, and no ones
// digit.
constexpr std::u16string_view kDays[] = {
    u"一",     u"二",     u"三",     u"四",     u"五",     u"六",     u"七",     u"八",
    u"九",     u"十",     u"十一",   u"十二",   u"十三",   u"十四",   u"十五",   u"十六",
    u"十七",   u"十八",   u"十九",   u"二十",   u"二十一", u"二十二", u"二十三", u"二十四",
    u"二十五", u"二十六", u"二十七", u"二十八", u"二十九", u"三十",   u"三十一"};

// Has no caption here; its text comes from the reminder's clock_line.
constexpr ControlRecord ClockLine() {
  ControlRecord r = Control(C::ClockLine, K::Label, {240, 960, 5370, 270});
  r.colour = Colour::FromRgb(0, 128, 0);
  return r;
}
// Created hidden, with a hand pointer and bold underlined type.
constexpr ControlRecord StopLabel() {
  ControlRecord r =
      Control(C::Stop, K::Label, {4200, 2280, 1200, 270}, text::kStopReminder, S::Hidden | S::Hand);
  r.font = kSongBoldUnderlined;
  return r;
}

// The order must follow ReminderCtl: a control's index here is its enum value, its place in the
// tab order and, plus kReminderFirstId, its window id. Month and Day start disabled, as
// DateListsEnabled is false while the date option is clear.
constexpr ControlRecord kTable[] = {
    Control(C::Explained, K::Label, {240, 150, 5370, 720}, text::kReminderExplained, S::Wrap),
    ClockLine(),
    Control(C::SetLabel, K::Label, {240, 1380, 600, 270}, text::kSetLabel),
    List(C::Hour, {840, 1320, 900, kListDrop}, kHours),
    Control(C::HourLabel, K::Label, {1800, 1380, 300, 270}, text::kHourLabel),
    List(C::Minute, {2160, 1320, 900, kListDrop}, kMinutes),
    Control(C::MinuteLabel, K::Label, {3120, 1380, 300, 270}, text::kMinuteLabel),
    Control(C::DateOption, K::CheckBox, {240, 1800, 5370, 300}, text::kDateOption),
    Control(C::DateLabel, K::Label, {240, 2280, 600, 270}, text::kDateLabel),
    List(C::Month, {840, 2220, 900, kListDrop}, kMonths, S::Disabled),
    Control(C::MonthLabel, K::Label, {1800, 2280, 300, 270}, text::kMonthLabel),
    List(C::Day, {2160, 2220, 900, kListDrop}, kDays, S::Disabled),
    Control(C::DayLabel, K::Label, {3120, 2280, 300, 270}, text::kDayLabel),
    StopLabel(),
    Control(C::NoSuchDate, K::Label, {240, 2700, 5370, 450}, text::kNoSuchDateWarning, S::Wrap),
};
static_assert(IsWellFormed(kTable));
// One record for each ReminderCtl from Explained to NoSuchDate; Window is -1 and is not in the
// table.
static_assert(std::size(kTable) == static_cast<std::size_t>(C::Count));
// These are the counts Reminder clamps its positions to, so every position it can hold names an
// entry.
static_assert(std::size(kHours) == 24 && std::size(kMinutes) == 60 && std::size(kMonths) == 12 &&
              std::size(kDays) == 31);

}  // namespace

// The span covers the whole static table and stays valid for the program's life.
std::span<const ControlRecord> ReminderControls() { return kTable; }

}  // namespace norvella::personal_note
