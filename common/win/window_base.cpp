#include "common/win/window_base.h"

#include <utility>

#include "common/win/handles.h"
#include "common/win/wide.h"

namespace norvella::win {

WindowBase::~WindowBase() {
  if (hwnd_) {
    ::SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    ::DestroyWindow(hwnd_);
  }
}

bool RegisterClassOnce(const wchar_t* name, WNDPROC procedure, UINT style, HCURSOR cursor,
                       HICON icon, HICON small_icon) {
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof existing;
  const HINSTANCE instance = ::GetModuleHandleW(nullptr);
  if (::GetClassInfoExW(instance, name, &existing)) return true;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.style = style;
  wc.lpfnWndProc = procedure;
  wc.hInstance = instance;
  wc.hCursor = cursor ? cursor : ::LoadCursorW(nullptr, IDC_ARROW);
  wc.hIcon = icon;
  wc.hIconSm = small_icon;
  wc.lpszClassName = name;
  return ::RegisterClassExW(&wc) != 0;
}

bool WindowBase::RegisterOnce(const ClassSpec& spec) {
  return RegisterClassOnce(spec.name, &WindowBase::Procedure, spec.style, spec.cursor, spec.icon,
                           spec.small_icon);
}

bool WindowBase::Create(const wchar_t* class_name, std::u16string_view title, DWORD style,
                        DWORD ex_style, const RECT& bounds, HWND owner) {
  return ::CreateWindowExW(ex_style, class_name, ToWide(title).c_str(), style, bounds.left,
                           bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
                           owner, nullptr, ::GetModuleHandleW(nullptr), this) != nullptr;
}

bool WindowBase::HandlePaintMessage(UINT message, WPARAM wparam, LRESULT* result) {
  switch (message) {
    case WM_ERASEBKGND:
      *result = 1;
      return true;
    case WM_PAINT: {
      PaintScope paint(hwnd_);
      Paint(paint.dc());
      *result = 0;
      return true;
    }
    case WM_PRINTCLIENT:
      Paint(reinterpret_cast<HDC>(wparam));
      *result = 0;
      return true;
    default:
      return false;
  }
}

void WindowBase::AddTimer(UINT_PTR id, int interval_ms, std::function<void()> tick) {
  timers_.Add(id, interval_ms, std::move(tick));
}

void WindowBase::StartWindowTimer(UINT_PTR id) {
  if (const auto interval = timers_.IntervalOf(id))
    ::SetTimer(hwnd_, id, static_cast<UINT>(*interval), nullptr);
}

void WindowBase::StopWindowTimer(UINT_PTR id) {
  if (timers_.IntervalOf(id)) ::KillTimer(hwnd_, id);
}

WindowBase* WindowBase::FromHandle(HWND hwnd) {
  return reinterpret_cast<WindowBase*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

LRESULT CALLBACK WindowBase::Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  WindowBase* self = nullptr;
  if (message == WM_NCCREATE) {
    self = static_cast<WindowBase*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    self->hwnd_ = hwnd;
    ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  } else {
    self = FromHandle(hwnd);
  }
  if (!self) return ::DefWindowProcW(hwnd, message, wparam, lparam);

  LRESULT result = 0;
  try {
    if (message == WM_TIMER)
      self->timers_.Tick(wparam);
    else
      result = self->HandleMessage(message, wparam, lparam);
  } catch (...) {
    result = ::DefWindowProcW(hwnd, message, wparam, lparam);
  }
  if (message == WM_NCDESTROY) {
    ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    self->hwnd_ = nullptr;
  }
  return result;
}

}  // namespace norvella::win
