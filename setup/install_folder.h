#pragma once
// Which installation folders the installer accepts. The typed text is checked as typed (a full
// path, no "." or ".." parts, no name ending in a dot or blank, no character a file name cannot
// hold) and again once Windows has resolved it (full and long names), against the places an
// install must never take over: a drive root, the Windows folder and everything below it, the
// Program Files folders themselves, the user's profile or desktop folder itself, a network
// share's root, and paths too long for the files inside them.
#include <string>
#include <string_view>
#include <vector>

namespace norvella::setup {

// Room for "\" and the longest file name the suite puts there, within MAX_PATH.
inline constexpr std::size_t kMaxFolderLength = 240;

struct ProtectedFolders {
  std::u16string windows;  // the Windows folder and everything below it
  // Program Files folders, the profile, the desktop, the installer's own folder
  std::vector<std::u16string> exact;
};

// `typed` is the folder box's text; `resolved` the same path as Windows resolves it (full path,
// long names), empty when it could not. The result is the folder without a trailing "\", or empty
// when the folder is refused.
std::u16string AcceptedInstallFolder(std::u16string_view typed, std::u16string_view resolved,
                                     const ProtectedFolders& protected_folders);

// The folder box's text as a path: without blanks around it and without the double quotes that
// Explorer's "copy as path" puts around a path.
std::u16string_view FolderTextAsPath(std::u16string_view text);

// The text the folder box takes after the folder chooser gave `chosen` (ending in "\").
std::u16string FolderTextFromChooser(std::u16string_view chosen);

}  // namespace norvella::setup
