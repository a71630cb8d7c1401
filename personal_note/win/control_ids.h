#pragma once
// The child controls of the note and of its reminder window, by id: the windows make them with
// these, and the end-to-end tests find them by them.
#include "personal_note/reminder_controls.h"

namespace norvella::personal_note::win {

// The note `Form1`.
inline constexpr int kTitleLabelId = 101;   // Label1
inline constexpr int kBodyLabelId = 102;    // Label2
inline constexpr int kTitleEditorId = 103;  // Text1
inline constexpr int kBodyEditorId = 104;   // Text2

// The reminder window `Form2`: its controls' ids are kReminderFirstId + their index in its
// table (personal_note/reminder_controls.h).
inline constexpr int kReminderFirstId = 200;
constexpr int ReminderControlId(ReminderCtl control) {
  return kReminderFirstId + static_cast<int>(control);
}
// OK and Cancel are pictures; WM_COMMAND with IDOK or IDCANCEL does what they do.

// The reminder window's class.
inline constexpr wchar_t kReminderClass[] = L"Norvella.Reminder";

}  // namespace norvella::personal_note::win
