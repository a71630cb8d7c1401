#pragma once
// Every text the personal note and its reminder window show to the user.
#include <string_view>

namespace norvella::personal_note::text {

inline constexpr std::u16string_view kNoteTitle = u"NorvellaA";
inline constexpr std::u16string_view kTitlePlaceholder = u"点击这里输入标题";
// Begins with two ideographic spaces.
inline constexpr std::u16string_view kBodyPlaceholder =
    u"　　点击这里进入文本。单击窗体或按下Esc键以退出文本。";

// Tool tips of the menu bar.
inline constexpr std::u16string_view kTipQuickSave = u"快速保存";
inline constexpr std::u16string_view kTipReminder = u"定时提醒";
inline constexpr std::u16string_view kTipSaveTitle = u"保存标题";
inline constexpr std::u16string_view kTipHub = u"启动向导";
inline constexpr std::u16string_view kTipTray = u"隐藏到托盘";

// The user's skin picture.
inline constexpr std::u16string_view kGdiFailed = u"GDI初始失败！";
inline constexpr std::u16string_view kDrawFailed = u"显示失败";

// Captions of the message boxes.
inline constexpr std::u16string_view kNoticeCaption = u"注意";
inline constexpr std::u16string_view kErrorCaption = u"错误";
inline constexpr std::u16string_view kSavedCaption = u"保存完成";
inline constexpr std::u16string_view kSaveTitleCaption = u"保存标题";
inline constexpr std::u16string_view kHiddenCaption = u"隐藏";
inline constexpr std::u16string_view kReminderCaption = u"定时提醒";

// Saving the title: the question has a carriage return, then a second one, between its lines.
inline constexpr std::u16string_view kAskSaveTitle =
    u"　 您是否需要保存此标题？\r\r下次进入本程序后默认为此标题。";
inline constexpr std::u16string_view kTitleSaved = u"保存完成，下次进入本程序默认为当前标题。";

// Further notes and the hub.
inline constexpr std::u16string_view kOpenFailed = u"打开失败";
inline constexpr std::u16string_view kHubFailed = u"打开组件失败！";

// Quick save.
inline constexpr std::u16string_view kQuickSavePrefix = u"快速保存(";
inline constexpr std::u16string_view kQuickSaveSuffix = u").txt";
inline constexpr std::u16string_view kNothingToSave = u"您至少应该先写点东西再保存吧~";
inline constexpr std::u16string_view kQuickSaved = u"已经将您所输入的内容快速保存至";
inline constexpr std::u16string_view kToChosenFolder = u"指定位置。";
inline constexpr std::u16string_view kToDesktop = u"桌面。";
// Followed by the folder.
inline constexpr std::u16string_view kQuickSaveFailed = u"快速保存失败，无法写入：";
// Named in that message when the system cannot say where the desktop is.
inline constexpr std::u16string_view kDesktopName = u"桌面";

// The tray.
inline constexpr std::u16string_view kHiddenToTray = u"已最小化到托盘。";
inline constexpr std::u16string_view kVersionLine = u"Norvella Ver 2.6";
inline constexpr std::u16string_view kTipNotArmed = u"已最小化到托盘区。";
inline constexpr std::u16string_view kTipPopsUp = u"分 时程序自动弹出";

// The reminder window.
inline constexpr std::u16string_view kReminderExplained =
    u"　　请您选择好需要提醒的时间，单击确定程序将隐藏并设置好时间，到时间后会自动弹出。"
    u"必须先中止提醒后才能修改提醒的时间。";
inline constexpr std::u16string_view kClockPrefix = u"当前系统时间为：";
inline constexpr std::u16string_view kSetLabel = u"设置：";
inline constexpr std::u16string_view kHourLabel = u"点";
inline constexpr std::u16string_view kMinuteLabel = u"分";
inline constexpr std::u16string_view kDateOption = u"高级日期提醒（需要随系统启动）";
inline constexpr std::u16string_view kDateLabel = u"日期：";
inline constexpr std::u16string_view kMonthLabel = u"月";
inline constexpr std::u16string_view kDayLabel = u"日";
inline constexpr std::u16string_view kNoSuchDateWarning =
    u"请您注意，选择不存在的日期（如 二月三十日）将不会提醒。";
inline constexpr std::u16string_view kStopReminder = u"中止提醒";
inline constexpr std::u16string_view kOk = u"确定";
inline constexpr std::u16string_view kCancel = u"取消";
// "定时提醒 (已设定为" month "月" day "日)".
inline constexpr std::u16string_view kCaptionSetPrefix = u"定时提醒 (已设定为";
inline constexpr std::u16string_view kReminderSetPrefix = u"设置成功，现在程序显示在托盘区。当 ";
inline constexpr std::u16string_view kReminderSetSuffix = u"分 时程序会自动弹出。";
inline constexpr std::u16string_view kNoSuchDate =
    u"您选择的日期不存在，到时不会提醒。请重新选择日期。";
inline constexpr std::u16string_view kDateReminderToday = u"您设定的高级日期提醒就在今日！";
inline constexpr std::u16string_view kReminderToday = u"您今天有设定的提醒！";

}  // namespace norvella::personal_note::text
