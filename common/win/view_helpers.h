#pragma once
// Small pieces of drawing and window handling that every program's view shares.
#include <windows.h>

#include <functional>
#include <string_view>

#include "common/colour.h"
#include "common/win/handles.h"

namespace norvella::win {

// Moves the window by the system's move loop, as a press on a caption would; returns when the
// button is released. The move loop takes the mouse capture from whichever window had it.
void StartWindowDrag(HWND window);

// Makes the window layered when it is not yet and applies `alpha` (0 transparent to 255 opaque)
// as the constant alpha of the whole window.
void ApplyAlpha(HWND window, int alpha);
// Makes the window layered when it is not yet with `key` as its colour key: its pixels of exactly
// that colour are not drawn and let clicks through.
void ApplyColorKey(HWND window, Colour key);

// The size in pixels that one line of `text` takes in the font selected into `dc`, or in `font`
// (on the screen).
SIZE TextExtent(HDC dc, std::u16string_view text);
SIZE TextExtent(HFONT font, std::u16string_view text);

// A font of `points` at the screen's DPI.
struct FontSpec {
  std::u16string_view face;
  double points = 9;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  BYTE charset = DEFAULT_CHARSET;
  BYTE quality = DEFAULT_QUALITY;
};
UniqueFont CreatePointFont(const FontSpec& spec);

// Paints the window's client area without flicker: `paint` draws into a memory device context of
// the client area's size, which is then copied to `dc` in one step (onto `dc` itself when no
// memory context can be had). For WM_PAINT and WM_PRINTCLIENT alike.
void PaintBuffered(HWND window, HDC dc, const std::function<void(HDC, const RECT& client)>& paint);

}  // namespace norvella::win
