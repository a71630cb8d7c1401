#pragma once
// `clsChooseDir`: lets the user pick a folder with the shell's folder-browsing dialog and hands
// back its path, always ending in a backslash. Used by the hub's global settings and the
// installer: create it, set `caption`, `flags` and `owner`, call GetFolder, read `folder`.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace norvella {

// The folder-browsing dialog.
class FolderDialog {
 public:
  virtual ~FolderDialog() = default;
  // Shows the dialog modally over `owner` (a window handle, 0 for none) with `title` above the
  // folder tree and `flags` as its option flags. The chosen folder's file-system path, or nothing
  // when the user cancelled or chose an item that is no file-system folder (a printer, the
  // control panel).
  virtual std::optional<std::u16string> Browse(std::uintptr_t owner, std::u16string_view title,
                                               std::uint32_t flags) = 0;
};

// The instruction shown when the caption is empty.
inline constexpr std::u16string_view kDefaultChooserTitle = u"Select a Folder...";

// The path the chooser hands back for what the dialog returned: empty when nothing was chosen,
// otherwise the path with a backslash appended unless it ends in one already (a drive's root,
// "D:\").
std::u16string ChosenFolder(const std::optional<std::u16string>& browsed);

class ChooseDir {
 public:
  explicit ChooseDir(FolderDialog& dialog) : dialog_(dialog) {}

  std::u16string caption;
  std::uint32_t flags = 0;
  std::uintptr_t owner = 0;  // `hwnd`
  // The result of the last GetFolder, or what the caller set.
  std::u16string folder;

  // Shows the dialog and sets `folder`.
  void GetFolder();

 private:
  FolderDialog& dialog_;
};

}  // namespace norvella
