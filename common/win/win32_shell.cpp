// GUIDs and the shell, apart from the other services. ole32 and shell32 are large and bring more
// with them: each is loaded when first wanted, not at the start of every program that links this.
#include <windows.h>
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>

#include "common/win/library.h"
#include "common/win/wide.h"
#include "common/win/win32_services.h"

namespace norvella::win {

std::u16string Win32GuidSource::NewGuidText() {
  static const auto co_create_guid =
      LibraryFunction<decltype(&::CoCreateGuid)>(L"ole32.dll", "CoCreateGuid");
  static const auto string_from_guid =
      LibraryFunction<decltype(&::StringFromGUID2)>(L"ole32.dll", "StringFromGUID2");
  GUID guid{};
  if (!co_create_guid || !string_from_guid || FAILED(co_create_guid(&guid))) return {};
  wchar_t text[39] = {};
  if (string_from_guid(guid, text, 39) == 0) return {};
  return FromWide(text);
}

bool Win32Shell::OpenAddress(std::u16string_view address, std::u16string_view folder) {
  // shell32 is large and brings more with it: loaded when an address is first opened.
  static const auto shell_execute =
      LibraryFunction<decltype(&::ShellExecuteW)>(L"shell32.dll", "ShellExecuteW");
  if (!shell_execute) return false;
  StartComForShell();
  const std::wstring target = ToWide(address);
  const std::wstring directory = ToWide(folder);
  const auto result = reinterpret_cast<INT_PTR>(
      shell_execute(nullptr, L"open", target.c_str(), nullptr,
                    directory.empty() ? nullptr : directory.c_str(), SW_SHOWNORMAL));
  return result > 32;
}

std::u16string UserDataFolder() {
  // The environment of every user's session names the folder; asking the shell instead took a
  // few milliseconds of the start under Wine, so it is asked only when the name is missing.
  wchar_t folder[MAX_PATH] = {};
  const DWORD length = ::GetEnvironmentVariableW(L"APPDATA", folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) {
    const auto get_folder_path =
        LibraryFunction<decltype(&::SHGetFolderPathW)>(L"shell32.dll", "SHGetFolderPathW");
    if (!get_folder_path ||
        FAILED(get_folder_path(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder)))
      return {};
  }
  return FromWide(std::wstring(folder) + L"\\" + kUserDataSubfolder);
}

}  // namespace norvella::win
