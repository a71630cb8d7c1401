/*
 * Bridges the Toast model and a Win32 popup: the model drives the window through the ToastView
 * calls, and the window feeds timer ticks and the first showing back to the model. The constructor
 * binds each toast timer to a window timer that calls model_.OnTimer. Create builds the font,
 * icon, window and label in order, shows the loading text, and only then calls model_.Load. The
 * first show is not handled inside WM_SHOWWINDOW. It posts a private message instead, so
 * on_first_show_ runs after the loading text has been painted. Clicks never activate the toast,
 * and closing it is refused.
 */
#include "practical_note/win/toast_window.h"

#include <string>

#include "common/win/dpi.h"
#include "common/win/view_helpers.h"
#include "common/win/window_text.h"
#include "practical_note/texts.h"

namespace norvella::practical_note::win {
namespace {

using norvella::win::ToPixels;
using norvella::win::ToTwips;

constexpr wchar_t kClassName[] = L"NorvellaB.Toast";
constexpr UINT kFirstShown = WM_APP + 1;
constexpr int kMessageTop = 30;  // twips

}  // namespace

ToastWindow::ToastWindow(const Screen& screen, std::function<void()> on_first_show)
    : model_(*this, screen), on_first_show_(std::move(on_first_show)) {
  // Ids are tried from 1 upward until ToastTimerOfId returns nothing, so timers must have
  // consecutive ids starting at 1. Each lambda captures its own timer by value.
  for (std::uintptr_t id = 1; const auto timer = ToastTimerOfId(id); ++id)
    AddTimer(id, IntervalMs(*timer), [this, timer = *timer] { model_.OnTimer(timer); });
}

bool ToastWindow::Create() {
  if (!RegisterOnce({kClassName})) return false;
  font_ = norvella::win::CreatePointFont(
      {.face = u"微软雅黑", .points = 10.5, .quality = CLEARTYPE_QUALITY});
  icon_ = norvella::win::Picture::Load(u"toast");
  // The window starts at the origin with the model's design size converted to pixels. Any later
  // placement goes through SetBounds.
  const RECT design{0, 0, ToPixels(Toast::kDesignSize.width), ToPixels(Toast::kDesignSize.height)};
  if (!WindowBase::Create(kClassName, text::kToastTitle, WS_POPUP | WS_CLIPCHILDREN,
                          WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_LAYERED, design, nullptr))
    return false;
  // The label `msg`, sized to its text.
  if (!msg_.Create(hwnd(), 0, norvella::win::LabelWindow::Drawing::Own, WS_VISIBLE)) return false;
  // The font must be set before SetMessage, because SetMessage measures the text with font_ to
  // size the label.
  msg_.SetFont(font_.get());
  SetMessage(text::kLoading);
  PlaceMessage(Toast::kDesignMessageLeft);
  // Load runs last, once the label exists, since the model may call SetMessage or PlaceMessage on
  // it.
  model_.Load();
  return true;
}

void ToastWindow::HideFromTaskList() {
  // A tool window has no taskbar button and stays out of the task switcher.
  const LONG_PTR ex = ::GetWindowLongPtrW(hwnd(), GWL_EXSTYLE);
  ::SetWindowLongPtrW(hwnd(), GWL_EXSTYLE, (ex | WS_EX_TOOLWINDOW) & ~WS_EX_APPWINDOW);
}

void ToastWindow::SetBackColour(Colour colour) {
  back_colour_ = colour;
  // Dropping the cached brush makes WM_CTLCOLORSTATIC build a new one in the new colour.
  back_brush_.reset();
  ::InvalidateRect(hwnd(), nullptr, FALSE);
}

void ToastWindow::SetBounds(const TwipRect& bounds) {
  const RECT r = norvella::win::ToPixelRect(bounds);
  ::SetWindowPos(hwnd(), nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void ToastWindow::ApplyOpacity(int alpha) {
  norvella::win::ApplyAlpha(hwnd(), alpha);
  ::SetWindowPos(hwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void ToastWindow::Show() { ::ShowWindow(hwnd(), SW_SHOWNOACTIVATE); }

void ToastWindow::Hide() { ::ShowWindow(hwnd(), SW_HIDE); }

void ToastWindow::SetMessage(std::u16string_view text) {
  const SIZE size = norvella::win::TextExtent(font_.get(), text);
  msg_.SetText(text);
  ::SetWindowPos(msg_.hwnd(), nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ::InvalidateRect(hwnd(), nullptr, FALSE);
}

int ToastWindow::MessageWidth() const {
  RECT r{};
  ::GetWindowRect(msg_.hwnd(), &r);
  return ToTwips(r.right - r.left);
}

void ToastWindow::PlaceMessage(int left) {
  ::SetWindowPos(msg_.hwnd(), nullptr, ToPixels(left), ToPixels(kMessageTop), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ToastWindow::StartTimer(ToastTimer timer) { StartWindowTimer(TimerId(timer)); }

void ToastWindow::StopTimer(ToastTimer timer) { StopWindowTimer(TimerId(timer)); }

void ToastWindow::Paint(HDC dc) const {
  RECT client{};
  ::GetClientRect(hwnd(), &client);
  // A fresh brush is made on each paint, separate from the one cached for the label.
  norvella::win::UniqueBrush back(::CreateSolidBrush(back_colour_.bgr));
  ::FillRect(dc, &client, back.get());
  if (icon_) {
    const int left = ToPixels(Toast::kIconLeft);
    const int top = ToPixels(Toast::kIconTop);
    const int size = ToPixels(Toast::kIconSize);
    icon_->Draw(dc, RECT{left, top, left + size, top + size});
  }
}

LRESULT ToastWindow::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (LRESULT result = 0; HandlePaintMessage(message, wparam, &result)) return result;
  switch (message) {
    case WM_SHOWWINDOW:
      // A nonzero wparam means the window is being shown. Posting defers the work until the show
      // has finished.
      if (wparam && model_.TakeFirstShow()) ::PostMessageW(hwnd(), kFirstShown, 0, 0);
      break;
    case kFirstShown:
      ::UpdateWindow(hwnd());  // the loading text is on screen before the note starts
      if (on_first_show_) on_first_show_();
      return 0;
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_CTLCOLORSTATIC: {  // the label is transparent on the toast's background
      const auto dc = reinterpret_cast<HDC>(wparam);
      ::SetBkMode(dc, TRANSPARENT);
      ::SetTextColor(dc, RGB(0, 0, 0));
      // The brush is created lazily and kept in back_brush_, so it stays alive after the handle is
      // returned.
      if (!back_brush_) back_brush_.reset(::CreateSolidBrush(back_colour_.bgr));
      return reinterpret_cast<LRESULT>(back_brush_.get());
    }
    case WM_CLOSE:
      return 0;  // the toast lives as long as the note
  }
  return DefaultHandler(message, wparam, lparam);
}

}  // namespace norvella::practical_note::win
