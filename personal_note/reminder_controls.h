#pragma once
// The reminder window's controls as designed: a table of records (common/control_table.h) that
// the window makes its controls from. Its client area holds every control; OK and Cancel are
// pictures the window paints, beside the table.
#include <span>

#include "common/control_table.h"
#include "common/geometry.h"

namespace norvella::personal_note {

// Every control, by its place in the table, in the tab order.
enum class ReminderCtl {
  Window = -1,
  Explained,    // Label1
  ClockLine,    // Label2
  SetLabel,     // Label3
  Hour,         // Combo1
  HourLabel,    // Label4
  Minute,       // Combo2
  MinuteLabel,  // Label5
  DateOption,   // Check1
  DateLabel,    // Label8
  Month,        // Combo4
  MonthLabel,   // Label7
  Day,          // Combo3
  DayLabel,     // Label6
  Stop,         // Label10, "中止提醒"
  NoSuchDate,   // Label9
  Count
};

std::span<const ControlRecord> ReminderControls();

// The client area, and the places of OK (`Image3`/`Image1`) and Cancel (`Image4`/`Image2`).
inline constexpr TwipSize kReminderClientSize{5850, 3825};
inline constexpr TwipRect kReminderOkPlace{1560, 3240, 1200, 375};
inline constexpr TwipRect kReminderCancelPlace{3000, 3240, 1200, 375};

}  // namespace norvella::personal_note
