#include "common/win/folder_dialog.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <string>

#include "common/win/library.h"
#include "common/win/wide.h"

namespace norvella::win {
namespace {

// The item list the dialog hands back, released with the shell's allocator (ole32's, loaded with
// the dialog, not with the program).
struct ItemList {
  LPITEMIDLIST list = nullptr;
  ~ItemList() {
    static const auto free_memory =
        LibraryFunction<decltype(&::CoTaskMemFree)>(L"ole32.dll", "CoTaskMemFree");
    if (list && free_memory) free_memory(list);
  }
};

}  // namespace

std::optional<std::u16string> Win32FolderDialog::Browse(std::uintptr_t owner,
                                                        std::u16string_view title,
                                                        std::uint32_t flags) {
  static const auto browse =
      LibraryFunction<decltype(&::SHBrowseForFolderW)>(L"shell32.dll", "SHBrowseForFolderW");
  static const auto path_of =
      LibraryFunction<decltype(&::SHGetPathFromIDListW)>(L"shell32.dll", "SHGetPathFromIDListW");
  if (!browse || !path_of) return std::nullopt;
  StartComForShell();  // the dialog's tree is made of shell objects
  const std::wstring instruction = ToWide(title);
  BROWSEINFOW info{};
  info.hwndOwner = reinterpret_cast<HWND>(owner);
  info.lpszTitle = instruction.c_str();
  info.ulFlags = flags;
  std::optional<std::u16string> folder;
  {
    ItemList chosen{browse(&info)};
    wchar_t path[MAX_PATH] = {};
    if (chosen.list && path_of(chosen.list, path)) folder = FromWide(path);
  }
  return folder;
}

}  // namespace norvella::win
