/*
 * Backs the hub's picture-file and desktop-folder interfaces with Win32 calls, converting the
 * UTF-16 paths to wide strings at each call. Folder checks and folder creation go to the shared
 * file system object.
 */
#include "hub/win/hub_services.h"

#include <windows.h>
#include <shlobj.h>

#include "common/win/library.h"
#include "common/win/wide.h"

namespace norvella::hub::win {

using norvella::win::FromWide;
using norvella::win::ToWide;

bool Win32PictureFiles::Exists(std::u16string_view path) const {
  // Hidden, system and read-only files and folders count too.
  return ::GetFileAttributesW(ToWide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool Win32PictureFiles::Copy(std::u16string_view from, std::u16string_view to) {
  const std::wstring target = ToWide(to);
  // An earlier copy that was made read-only is replaced all the same.
  const DWORD attributes = ::GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
    ::SetFileAttributesW(target.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
  // FALSE as the last argument lets CopyFileW overwrite an existing target.
  return ::CopyFileW(ToWide(from).c_str(), target.c_str(), FALSE) != FALSE;
}

std::u16string Win32DesktopFolder::Path() const {
  // The function is looked up in shell32 once, on the first call. An empty path comes back when it
  // is missing or fails.
  static const auto folder_path = norvella::win::LibraryFunction<decltype(&::SHGetFolderPathW)>(
      L"shell32.dll", "SHGetFolderPathW");
  wchar_t path[MAX_PATH] = {};
  if (!folder_path ||
      FAILED(folder_path(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, SHGFP_TYPE_CURRENT, path)))
    return {};
  return FromWide(path);
}

}  // namespace norvella::hub::win
