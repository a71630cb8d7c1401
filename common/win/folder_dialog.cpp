#include "common/win/folder_dialog.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <string>

#include "common/win/library.h"
#include "common/win/wide.h"

namespace norvella::win {
namespace {

// The item list the dialog hands back, released with the shell's allocator.
struct ItemList {
  LPITEMIDLIST list = nullptr;
  ~ItemList() {
    if (list) ::CoTaskMemFree(list);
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
  // The dialog's tree is made of shell objects: COM for this thread while it shows.
  const HRESULT com = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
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
  if (SUCCEEDED(com)) ::CoUninitialize();
  return folder;
}

}  // namespace norvella::win
