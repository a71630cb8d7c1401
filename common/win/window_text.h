#pragma once
// The wide calls that take or give a text, in portable UTF-16: a window's text, a message box, a
// menu item, a font's face name. Views call these instead of converting at each call.
#include <windows.h>

#include <cwchar>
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

// MessageBoxW: the button the user chose, 0 when the box could not be shown.
inline int ShowMessageBox(HWND owner, std::u16string_view text, std::u16string_view caption,
                          UINT type) {
  return ::MessageBoxW(owner, ToWide(text).c_str(), ToWide(caption).c_str(), type);
}

inline bool AppendMenuText(HMENU menu, UINT flags, UINT_PTR id, std::u16string_view text) {
  return ::AppendMenuW(menu, flags, id, ToWide(text).c_str()) != FALSE;
}

// TextOutW: one line at `x`, `y` of the device context.
inline bool TextLineOut(HDC dc, int x, int y, std::u16string_view text) {
  return ::TextOutW(dc, x, y, reinterpret_cast<const wchar_t*>(text.data()),
                    static_cast<int>(text.size())) != FALSE;
}

// DrawTextW of the whole text into `r` (a format without DT_MODIFYSTRING).
inline int DrawTextIn(HDC dc, std::u16string_view text, RECT* r, UINT format) {
  return ::DrawTextW(dc, reinterpret_cast<const wchar_t*>(text.data()),
                     static_cast<int>(text.size()), r, format);
}

// A face name into LOGFONTW's or CHARFORMAT2W's field, cut at its size; and back.
inline void CopyFaceName(wchar_t (&field)[LF_FACESIZE], std::u16string_view face) {
  ::lstrcpynW(field, ToWide(face).c_str(), LF_FACESIZE);
}
inline std::u16string FaceName(const wchar_t (&field)[LF_FACESIZE]) {
  return FromWide(std::wstring_view(field, ::wcsnlen(field, LF_FACESIZE)));
}

}  // namespace norvella::win
