#include "common/win/label_window.h"

#include "common/win/handles.h"
#include "common/win/window_text.h"

namespace norvella::win {
namespace {

constexpr wchar_t kClassName[] = L"Norvella.Label";

}  // namespace

bool LabelWindow::Create(HWND parent, int id, Drawing drawing, DWORD style) {
  drawing_ = drawing;
  if (!RegisterOnce({kClassName})) return false;
  if (!WindowBase::Create(kClassName, u"", WS_CHILD | style, 0, RECT{0, 0, 0, 0}, parent))
    return false;
  ::SetWindowLongPtrW(hwnd(), GWLP_ID, id);
  return true;
}

void LabelWindow::SetFont(HFONT font) {
  font_ = font;
  ::InvalidateRect(hwnd(), nullptr, FALSE);
}

void LabelWindow::SetText(std::u16string_view text) {
  SetWindowTextTo(hwnd(), text);
  ::InvalidateRect(hwnd(), nullptr, FALSE);
}

LRESULT LabelWindow::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  LRESULT result = 0;
  if (HandlePaintMessage(message, wparam, &result)) return result;
  switch (message) {
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(font_);
    case WM_NCHITTEST:
      if (drawing_ == Drawing::ByParent) return HTTRANSPARENT;
      break;
  }
  return DefaultHandler(message, wparam, lparam);
}

void LabelWindow::Paint(HDC dc) const {
  if (drawing_ == Drawing::ByParent) return;
  RECT r{};
  ::GetClientRect(hwnd(), &r);
  const SelectedObject selected(
      dc, font_ ? static_cast<HGDIOBJ>(font_) : ::GetStockObject(SYSTEM_FONT));
  const auto brush = reinterpret_cast<HBRUSH>(::SendMessageW(::GetParent(hwnd()), WM_CTLCOLORSTATIC,
                                                             reinterpret_cast<WPARAM>(dc),
                                                             reinterpret_cast<LPARAM>(hwnd())));
  if (brush) ::FillRect(dc, &r, brush);
  DrawTextIn(dc, WindowText(hwnd()), &r, DT_LEFT | DT_EXPANDTABS | DT_WORDBREAK | DT_NOPREFIX);
}

}  // namespace norvella::win
