#include "common/win/skinned_window.h"

#include "common/win/dpi.h"
#include "common/win/handles.h"
#include "common/win/mouse.h"
#include "common/win/view_helpers.h"
#include "common/win/wide.h"

namespace norvella::win {
namespace {

constexpr wchar_t kClassName[] = L"Norvella.Skinned";

}  // namespace

bool SkinnedWindow::Create(SkinnedChrome& chrome, std::u16string_view caption,
                           std::u16string_view background) {
  chrome_ = &chrome;
  layer_.emplace(chrome.buttons());
  // Drawn only when the window is painted: its pixels need not stay in memory meanwhile.
  background_ = Picture::LoadPacked(background);
  const HINSTANCE instance = ::GetModuleHandleW(nullptr);
  const HICON icon = ::LoadIconW(instance, MAKEINTRESOURCEW(1));  // shared: not destroyed
  if (!RegisterOnce({kClassName, 0, nullptr, icon, icon})) return false;

  const ChromeDesign& design = chrome.design();
  const TwipSize screen{ToTwips(::GetSystemMetrics(SM_CXSCREEN)),
                        ToTwips(::GetSystemMetrics(SM_CYSCREEN))};
  const TwipPoint at = CentredOn(screen, design.size);
  const RECT bounds = ToPixelRect({at.x, at.y, design.size.width, design.size.height});
  const DWORD style =
      WS_POPUP | WS_SYSMENU | WS_CLIPCHILDREN | (design.buttons.minimise ? WS_MINIMIZEBOX : 0);
  const DWORD ex_style = design.taskbar_button ? WS_EX_APPWINDOW : WS_EX_TOOLWINDOW;
  if (!WindowBase::Create(kClassName, caption, style, ex_style, bounds, nullptr)) return false;
  ApplyColorKey(hwnd(), design.key);
  layer_->Create(hwnd());
  if (const auto& close = design.buttons.close)
    layer_->SetPictures(chrome.close(), close->normal_picture, close->hot_picture);
  if (const auto& minimise = design.buttons.minimise)
    layer_->SetPictures(chrome.minimise(), minimise->normal_picture, minimise->hot_picture);
  return true;
}

void SkinnedWindow::Show() {
  ::ShowWindow(hwnd(), SW_SHOW);
  ::SetForegroundWindow(hwnd());
}

void SkinnedWindow::StartWindowDrag() {
  capture_.Release(hwnd());  // not a lost press: the press ends in the move loop
  win::StartWindowDrag(hwnd());
}

void SkinnedWindow::Minimise() { ::ShowWindow(hwnd(), SW_MINIMIZE); }

void SkinnedWindow::PicturesChanged() {
  ::InvalidateRect(hwnd(), nullptr, FALSE);
  layer_->UpdateToolTips();
  // A hot picture that just swapped in under a still pointer brings its cursor at once, not at
  // the pointer's next move.
  POINT p{};
  ::GetCursorPos(&p);
  if (::WindowFromPoint(p) == hwnd()) SetCursorAtPointer();
}

void SkinnedWindow::SetCursorAtPointer() const {
  const HCURSOR hand = layer_->CursorAt(PointerInClient(hwnd()));
  ::SetCursor(hand ? hand : ::LoadCursorW(nullptr, IDC_ARROW));
}

TwipPoint SkinnedWindow::Position() const {
  RECT r{};
  ::GetWindowRect(hwnd(), &r);
  return {ToTwips(r.left), ToTwips(r.top)};
}

void SkinnedWindow::ShowAt(TwipPoint top_left) {
  // Placed first, then shown: it never flashes up where it was before.
  ::SetWindowPos(hwnd(), HWND_TOP, ToPixels(top_left.x), ToPixels(top_left.y), 0, 0,
                 SWP_NOSIZE | SWP_SHOWWINDOW);
  ::SetForegroundWindow(hwnd());
}

void SkinnedWindow::Hide() { ::ShowWindow(hwnd(), SW_HIDE); }

void SkinnedWindow::Paint(HDC dc) const {
  PaintBuffered(hwnd(), dc, [this](HDC canvas, const RECT& client) {
    UniqueBrush key(::CreateSolidBrush(chrome_->design().key.bgr));
    ::FillRect(canvas, &client, key.get());
    PaintBackground(canvas, client);
    layer_->Paint(canvas);
    PaintPage(canvas);
  });
}

void SkinnedWindow::PaintBackground(HDC dc, const RECT& client) const {
  if (background_) background_->DrawExact(dc, client);
}

void SkinnedWindow::OnPointerMessage(const PointerMessage& m, UINT message, WPARAM wparam,
                                     LPARAM lparam) {
  switch (m.kind) {
    case PointerMessage::Kind::Move:
      if (!tracking_leave_) {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd(), 0};
        tracking_leave_ = ::TrackMouseEvent(&track) != FALSE;
      }
      chrome_->OnPointerMove(m.point);
      // After the model: a hot picture that swapped in just now has its tool tip already.
      layer_->Relay(message, wparam, lparam);
      break;
    case PointerMessage::Kind::Press:
      layer_->Relay(message, wparam, lparam);
      capture_.Take(hwnd());
      chrome_->OnButtonDown(m.point, m.button);
      break;
    case PointerMessage::Kind::Release:
      layer_->Relay(message, wparam, lparam);
      if (!m.button_held) capture_.Release(hwnd());
      // Last: the button's action may hand the window over or end the program.
      chrome_->OnButtonUp(m.point, m.button);
      break;
  }
}

LRESULT SkinnedWindow::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (LRESULT result = 0; HandlePaintMessage(message, wparam, &result)) return result;
  if (const auto pointer = ReadPointerMessage(message, wparam, lparam)) {
    OnPointerMessage(*pointer, message, wparam, lparam);
    return 0;
  }
  switch (message) {
    case WM_CAPTURECHANGED:  // taken away before the release: Alt+Tab, another program
      if (capture_.Lost(hwnd(), lparam)) chrome_->OnPressLost();
      return 0;
    case WM_CANCELMODE:
      chrome_->OnPressLost();
      break;  // the default handler lets the capture go
    case WM_MOUSELEAVE:
      tracking_leave_ = false;
      chrome_->OnPointerLeave();
      return 0;
    case WM_SETCURSOR:
      if (LOWORD(lparam) == HTCLIENT && reinterpret_cast<HWND>(wparam) == hwnd()) {
        SetCursorAtPointer();
        return TRUE;
      }
      break;
    case WM_CLOSE:  // Alt+F4 and the taskbar close as the close button does
      chrome_->Close();
      return 0;
  }
  return DefaultHandler(message, wparam, lparam);
}

}  // namespace norvella::win
