#include "common/win/view_helpers.h"

#include "common/win/dpi.h"
#include "common/win/handles.h"
#include "common/win/window_text.h"

namespace norvella::win {
namespace {

void MakeLayered(HWND window) {
  const LONG_PTR ex = ::GetWindowLongPtrW(window, GWL_EXSTYLE);
  if (!(ex & WS_EX_LAYERED)) ::SetWindowLongPtrW(window, GWL_EXSTYLE, ex | WS_EX_LAYERED);
}

}  // namespace

void StartWindowDrag(HWND window) {
  ::ReleaseCapture();
  ::SendMessageW(window, WM_NCLBUTTONDOWN, HTCAPTION, 0);
}

void ApplyAlpha(HWND window, int alpha) {
  MakeLayered(window);
  ::SetLayeredWindowAttributes(window, 0, static_cast<BYTE>(alpha), LWA_ALPHA);
}

void ApplyColorKey(HWND window, Colour key) {
  MakeLayered(window);
  ::SetLayeredWindowAttributes(window, key.bgr, 255, LWA_COLORKEY);
}

SIZE TextExtent(HDC dc, std::u16string_view text) {
  SIZE extent{};
  ::GetTextExtentPoint32W(dc, reinterpret_cast<const wchar_t*>(text.data()),
                          static_cast<int>(text.size()), &extent);
  return extent;
}

SIZE TextExtent(HFONT font, std::u16string_view text) {
  // One memory device context for every measure: under Wine each screen device context is a
  // few calls to its server, and a window measures its labels one by one as it makes them. The
  // programs measure on their one UI thread.
  static const UniqueMemoryDc measure(::CreateCompatibleDC(nullptr));
  if (!measure) {
    const WindowDc screen(nullptr);
    const SelectedObject selected(screen.get(), font);
    return TextExtent(screen.get(), text);
  }
  const SelectedObject selected(measure.get(), font);
  return TextExtent(measure.get(), text);
}

void PaintBuffered(HWND window, HDC dc, const std::function<void(HDC, const RECT& client)>& paint) {
  RECT client{};
  ::GetClientRect(window, &client);
  const UniqueMemoryDc memory(::CreateCompatibleDC(dc));
  const UniqueBitmap canvas(memory ? ::CreateCompatibleBitmap(dc, client.right, client.bottom)
                                   : nullptr);
  if (!canvas) {
    paint(dc, client);
    return;
  }
  const SelectedObject selected(memory.get(), canvas.get());
  paint(memory.get(), client);
  ::BitBlt(dc, 0, 0, client.right, client.bottom, memory.get(), 0, 0, SRCCOPY);
}

UniqueFont CreatePointFont(const FontSpec& spec) {
  LOGFONTW lf{};
  lf.lfHeight = FontHeight(spec.points);
  lf.lfWeight = spec.bold ? FW_BOLD : FW_NORMAL;
  lf.lfItalic = spec.italic;
  lf.lfUnderline = spec.underline;
  lf.lfStrikeOut = spec.strikeout;
  lf.lfCharSet = spec.charset;
  lf.lfQuality = spec.quality;
  CopyFaceName(lf.lfFaceName, spec.face);
  return UniqueFont(::CreateFontIndirectW(&lf));
}

}  // namespace norvella::win
