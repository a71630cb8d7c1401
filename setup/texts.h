/*
 * Holds every string the installer shows, as u16string_view constants grouped by where they
 * appear: the shared caption, the first page, the progress window, the uninstall confirmation and
 * the finish page.
 */
#pragma once
// Every text the installer shows, as it shows it.
#include <string_view>

namespace norvella::setup::texts {

inline constexpr std::u16string_view kCaption = u"Norvella安装程序";

// The first page.
inline constexpr std::u16string_view kAccept = u"我已阅读并接受";
inline constexpr std::u16string_view kLicence = u"用户使用许可协议";
// The two custom-install labels differ only in their closing arrows, "<<" against ">>".
inline constexpr std::u16string_view kCustomClosed = u"自定义安装<<";
inline constexpr std::u16string_view kCustomOpen = u"自定义安装>>";
inline constexpr std::u16string_view kInstallTo = u"安装到：";
// Ends in a backslash, the same form in which SetupView::ChooseFolder returns a chosen folder,
// unlike the SetupSystem paths, which have none.
inline constexpr std::u16string_view kDefaultFolderText = u"C:\\Program Files\\Kelmora\\Norvella\\";
inline constexpr std::u16string_view kBrowseTip = u"选择文件夹";
inline constexpr std::u16string_view kDesktopOption = u"添加到桌面快捷方式";
inline constexpr std::u16string_view kQuickLaunchOption = u"添加到快速启动栏";
inline constexpr std::u16string_view kStartMenuOption = u"创建开始菜单程序组";
inline constexpr std::u16string_view kChooserCaption = u"将Norvella安装到...";
inline constexpr std::u16string_view kBadFolder = u"非法路径，请选择一个正确的位置。";
inline constexpr std::u16string_view kFolderNotEmpty =
    u"该文件夹已存在并包含其它文件，仍要安装到这里吗？";
inline constexpr std::u16string_view kErrorTitle = u"错误";
inline constexpr std::u16string_view kNewerInstalled = u"您的计算机上有更高版本的Norvella。";

// The progress window.
inline constexpr std::u16string_view kInstalling = u"Norvella 正在安装，请稍候。";
inline constexpr std::u16string_view kUninstalling = u"Norvella 正在卸载，请稍候。";
inline constexpr std::u16string_view kPreparing = u"准备中……";
// These step texts end in a space, while kWriteEntry, kRegisterControl and kDeleteEntry end in
// dots instead.
inline constexpr std::u16string_view kCopyFile = u"复制文件 ";
inline constexpr std::u16string_view kMakeDesktopLink = u"创建桌面快捷方式 ";
inline constexpr std::u16string_view kWriteEntry = u"写入卸载信息 ...";
inline constexpr std::u16string_view kMakeStartMenu = u"创建开始菜单项目 ";
inline constexpr std::u16string_view kRegisterControl = u"正在注册组件...";
// Split over two lines like the other long texts; the value is still one literal.
inline constexpr std::u16string_view kInstallFailed =
    u"安装过程中发生了错误，请尝试重新安装。错误码：";
inline constexpr std::u16string_view kUninstallFailed =
    u"卸载过程中发生了未知错误，请尝试重新卸载。";
inline constexpr std::u16string_view kDeleteDesktopLink = u"删除桌面快捷方式 ";
inline constexpr std::u16string_view kDeleteProgramFolder = u"删除程序目录 ";
inline constexpr std::u16string_view kDeleteEntry = u"清除安装信息 ...";
inline constexpr std::u16string_view kDeleteStartMenu = u"删除开始菜单项目 ";
inline constexpr std::u16string_view kFilesInUse =
    u"以下文件无法删除，请先关闭所有的便利贴后重试：";

// The uninstall confirmation.
inline constexpr std::u16string_view kFoundInstalled = u"检测到您的系统上已经安装了 NorvellaV";
// The confirmation's texts sit together here; kFoundInstalled ends right after "V", where nothing
// else of it follows.
inline constexpr std::u16string_view kConfirmUninstall =
    u"您确认要卸载吗？单击 下一步 继续，单击 取消 退出向导。";
inline constexpr std::u16string_view kProgramPathCaption = u"Norvella的程序路径：";
inline constexpr std::u16string_view kCloseNotesFirst = u"卸载前请您请先关闭所有的便利贴。";

// The finish page.
inline constexpr std::u16string_view kRunNow = u"运行Norvella";
// The finish page's kept-folder heading pairs with UninstallResult::kept_folders, as kFilesInUse
// pairs with its locked list.
inline constexpr std::u16string_view kFolderKept = u"以下文件夹中有您的文件，已保留：";

}  // namespace norvella::setup::texts
