#include "common/win/win32_run_values.h"

#include <windows.h>

#include <string>

#include "common/suite_layout.h"
#include "common/win/handles.h"
#include "common/win/wide.h"

namespace norvella::win {

std::optional<std::u16string> Win32RunValues::Read(std::u16string_view name) const {
  UniqueKey key;
  if (::RegOpenKeyExW(HKEY_CURRENT_USER, ToWide(suite::kRunKey).c_str(), 0, KEY_QUERY_VALUE,
                      key.put()) != ERROR_SUCCESS)
    return std::nullopt;
  const std::wstring value = ToWide(name);
  std::wstring data(MAX_PATH, L'\0');
  for (int attempt = 0; attempt < 3; ++attempt) {
    DWORD type = 0;
    DWORD bytes = static_cast<DWORD>(data.size() * sizeof(wchar_t));
    const LONG rc = ::RegQueryValueExW(key.get(), value.c_str(), nullptr, &type,
                                       reinterpret_cast<BYTE*>(data.data()), &bytes);
    if (rc == ERROR_MORE_DATA) {
      data.resize(bytes / sizeof(wchar_t) + 2);
      continue;
    }
    if (rc != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return std::nullopt;
    data.resize(bytes / sizeof(wchar_t));
    while (!data.empty() && data.back() == L'\0') data.pop_back();
    return FromWide(data);
  }
  return std::nullopt;
}

bool Win32RunValues::Write(std::u16string_view name, std::u16string_view command) {
  HKEY opened = nullptr;
  if (::RegCreateKeyExW(HKEY_CURRENT_USER, ToWide(suite::kRunKey).c_str(), 0, nullptr, 0,
                        KEY_SET_VALUE, nullptr, &opened, nullptr) != ERROR_SUCCESS)
    return false;
  const UniqueKey key(opened);
  const std::wstring value = ToWide(command);
  return ::RegSetValueExW(key.get(), ToWide(name).c_str(), 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(value.c_str()),
                          static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))) ==
         ERROR_SUCCESS;
}

bool Win32RunValues::Remove(std::u16string_view name) {
  UniqueKey key;
  const LONG open = ::RegOpenKeyExW(HKEY_CURRENT_USER, ToWide(suite::kRunKey).c_str(), 0,
                                    KEY_SET_VALUE, key.put());
  if (open == ERROR_FILE_NOT_FOUND) return true;
  if (open != ERROR_SUCCESS) return false;
  const LONG rc = ::RegDeleteValueW(key.get(), ToWide(name).c_str());
  return rc == ERROR_SUCCESS || rc == ERROR_FILE_NOT_FOUND;
}

}  // namespace norvella::win
