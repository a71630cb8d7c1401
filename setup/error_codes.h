#pragma once
// The codes an install shows when a step fails ("错误码："), stable from release to release and
// listed for support in docs/setup-error-codes.md. A rich-text control that does not load shows
// the system's own error code instead.
namespace norvella::setup {

inline constexpr unsigned kSourceMissing = 53;  // a file is missing from the installer's folder
inline constexpr unsigned kTargetLocked =
    70;  // an earlier file in the installation folder cannot be replaced
inline constexpr unsigned kCopyFailed = 75;  // a file cannot be copied into the installation folder
inline constexpr unsigned kFolderFailed = 76;      // a folder cannot be made
inline constexpr unsigned kShortcutFailed = 1001;  // a shortcut cannot be saved
inline constexpr unsigned kEntryFailed = 1002;     // the uninstall entry cannot be written
inline constexpr unsigned kLogFailed = 1003;       // the install log cannot be written

}  // namespace norvella::setup
