// GUIDs and the shell, apart from the other services: only programs that use them import COM;
// shell32 is loaded when an address is first opened.
#include <windows.h>
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>

#include "common/win/library.h"
#include "common/win/wide.h"
#include "common/win/win32_services.h"

namespace norvella::win {

std::u16string Win32GuidSource::NewGuidText() {
  GUID guid{};
  if (FAILED(::CoCreateGuid(&guid))) return {};
  wchar_t text[39] = {};
  if (::StringFromGUID2(guid, text, 39) == 0) return {};
  return FromWide(text);
}

bool Win32Shell::OpenAddress(std::u16string_view address, std::u16string_view folder) {
  // shell32 is large and brings more with it: loaded when an address is first opened.
  static const auto shell_execute =
      LibraryFunction<decltype(&::ShellExecuteW)>(L"shell32.dll", "ShellExecuteW");
  if (!shell_execute) return false;
  const std::wstring target = ToWide(address);
  const std::wstring directory = ToWide(folder);
  const auto result = reinterpret_cast<INT_PTR>(shell_execute(
      nullptr, L"open", target.c_str(), nullptr, directory.empty() ? nullptr : directory.c_str(),
      SW_SHOWNORMAL));
  return result > 32;
}

std::u16string UserDataFolder() {
  // The environment of every user's session names the folder; asking the shell instead took a
  // few milliseconds of the start under Wine, so it is asked only when the name is missing.
  wchar_t folder[MAX_PATH] = {};
  const DWORD length = ::GetEnvironmentVariableW(L"APPDATA", folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) {
    // shell32 only when it is asked: importing it would load it with the program.
    static const auto folder_path =
        LibraryFunction<decltype(&::SHGetFolderPathW)>(L"shell32.dll", "SHGetFolderPathW");
    if (!folder_path ||
        FAILED(folder_path(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder)))
      return {};
  }
  return FromWide(std::wstring(folder) + L"\\" + kUserDataSubfolder);
}

}  // namespace norvella::win
