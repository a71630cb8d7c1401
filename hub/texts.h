/*
 * Holds the hub's user-facing strings as inline constexpr UTF-16 views, so every translation unit
 * shares one definition and nothing is built at start. The windows hand them to Win32 through
 * ToWide, as for message box and dialog captions, or pass them to PaintLabel, which converts them
 * itself.
 */
#pragma once
// Every text the hub's three windows show to the user.
#include <string_view>

namespace norvella::hub::text {

// Captions on the taskbar button and in the task switcher.
inline constexpr std::u16string_view kLauncherCaption = u"启动向导";
inline constexpr std::u16string_view kCentreCaption = u"设置中心";
inline constexpr std::u16string_view kGlobalCaption = u"相关信息";

// Launcher.
inline constexpr std::u16string_view kVersion = u"2.6";
// Painted underlined in 9 points over the help text, where the help link button sits.
inline constexpr std::u16string_view kHelpLink = u"Norvella 高级设置";
inline constexpr std::u16string_view kTipCheckUpdate = u"检查更新";
inline constexpr std::u16string_view kTipMakerSite = u"官方网站";

// Settings centre.
inline constexpr std::u16string_view kSkinBuiltIn = u"当前皮肤：默认";
inline constexpr std::u16string_view kSkinUser = u"当前皮肤：自定义";
inline constexpr std::u16string_view kSkinUserJpg = u"当前皮肤：自定义(Jpg)";
inline constexpr std::u16string_view kSkinUserGif = u"当前皮肤：自定义(Gif)";
inline constexpr std::u16string_view kSkinUserBmp = u"当前皮肤：自定义(Bmp)";
inline constexpr std::u16string_view kSkinUserPng = u"当前皮肤：自定义(Png无预览)";
inline constexpr std::u16string_view kTitleRed = u"标题栏颜色：红";
inline constexpr std::u16string_view kTitleGreen = u"标题栏颜色：绿";
inline constexpr std::u16string_view kTitleBlack = u"标题栏颜色：黑";
inline constexpr std::u16string_view kUserSkinLabel = u"自定义皮肤：";
inline constexpr std::u16string_view kBackColourLabel = u"背景颜色：";
inline constexpr std::u16string_view kFontLabel = u"字体：";
inline constexpr std::u16string_view kTextColourLabel = u"文字颜色：";
inline constexpr std::u16string_view kStylesLabel = u"推荐样式：";
inline constexpr std::u16string_view kSample = u"示例文字";
inline constexpr std::u16string_view kPickPictureTitle = u"选择图片";
// This is only the display half of the open dialog's single filter entry. PickPicture pairs it
// with the pattern *.*, so the kinds listed here are not enforced.
inline constexpr std::u16string_view kPickPictureFilter = u"皮肤图像 *.Jpg *.Bmp *.Gif *.Png";

// Both settings windows.
inline constexpr std::u16string_view kSaved = u"设置已经成功保存！重新运行Norvella即可。";
// A save that did not write everything: this, then what failed, joined by "、".
inline constexpr std::u16string_view kPartlySaved = u"部分设置未能保存：";
inline constexpr std::u16string_view kFailedPicture = u"皮肤图片";
inline constexpr std::u16string_view kFailedPersonal = u"个性版设置";
inline constexpr std::u16string_view kFailedPractical = u"实用版设置";
inline constexpr std::u16string_view kFailedStartup = u"随系统启动";

// Global settings.
inline constexpr std::u16string_view kGlobalHeading = u"全局设置：";
inline constexpr std::u16string_view kPersonalHeading = u"个性版设置：";
inline constexpr std::u16string_view kPracticalHeading = u"实用版设置：";
inline constexpr std::u16string_view kChooserCaption = u"快速保存到...";
inline constexpr std::u16string_view kTipBrowse = u"选择文件夹";
inline constexpr std::u16string_view kClearTitle = u"清空配置";
// The \r\n splits the question over two lines in the message box that ConfirmClear shows under
// kClearTitle.
inline constexpr std::u16string_view kClearQuestion =
    u"本操作将清除Norvella启动向导、实用版、个性版\r\n的皮肤、选项及使用痕迹等。您确定要继续吗？";
inline constexpr std::u16string_view kClearFailed = u"配置未能清空，请稍后再试。";

}  // namespace norvella::hub::text
