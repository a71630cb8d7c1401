#include "common/win/win32_run_values.h"

#include <windows.h>

#include "common/suite_layout.h"
#include "common/win/handles.h"
#include "common/win/wide.h"

namespace norvella::win {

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

}  // namespace norvella::win
