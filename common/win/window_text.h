#pragma once
// A window's text as portable UTF-16, read and set through the wide API.
#include <windows.h>

#include <string>
#include <string_view>

#include "common/win/wide.h"

namespace norvella::win {

inline std::u16string WindowText(HWND window) {
  const int length = ::GetWindowTextLengthW(window);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int copied = ::GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return FromWide(text);
}

inline bool SetWindowTextTo(HWND window, std::u16string_view text) {
  return ::SetWindowTextW(window, ToWide(text).c_str()) != FALSE;
}

}  // namespace norvella::win
