#pragma once
// The child controls of the note and of its reminder window, by id: the windows make them with
// these, and the end-to-end tests find them by them.
namespace norvella::personal_note::win {

// The note `Form1`.
inline constexpr int kTitleLabelId = 101;   // Label1
inline constexpr int kBodyLabelId = 102;    // Label2
inline constexpr int kTitleEditorId = 103;  // Text1
inline constexpr int kBodyEditorId = 104;   // Text2

// The reminder window `Form2`.
inline constexpr int kExplainedId = 201;   // Label1
inline constexpr int kClockLineId = 202;   // Label2
inline constexpr int kHourListId = 203;    // Combo1
inline constexpr int kMinuteListId = 204;  // Combo2
inline constexpr int kDateOptionId = 205;  // Check1
inline constexpr int kMonthListId = 206;   // Combo4
inline constexpr int kDayListId = 207;     // Combo3
inline constexpr int kStopId = 208;        // Label10, "中止提醒"
inline constexpr int kNoSuchDateId = 209;  // Label9
inline constexpr int kSetLabelId = 210;    // Label3 to Label8: "设置：", "点", "分", "日期：", "月", "日"
inline constexpr int kHourLabelId = 211;
inline constexpr int kMinuteLabelId = 212;
inline constexpr int kDateLabelId = 213;
inline constexpr int kMonthLabelId = 214;
inline constexpr int kDayLabelId = 215;
// OK and Cancel are pictures; WM_COMMAND with IDOK or IDCANCEL (Enter, Esc) does what they do.

// The reminder window's caption at load; its window class.
inline constexpr wchar_t kReminderClass[] = L"Norvella.Reminder";
inline constexpr wchar_t kNoteClass[] = L"Norvella.PersonalNote";

}  // namespace norvella::personal_note::win
