#pragma once
// Mouse messages as the models take them: which button, and where in the window, in twips; and the
// capture a window holds from a press to its release.
#include <windows.h>

#include <optional>

#include "common/geometry.h"
#include "common/image_button.h"
#include "common/win/dpi.h"

namespace norvella::win {

inline MouseButton MouseButtonOf(UINT message) {
  switch (message) {
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_RBUTTONUP:
      return MouseButton::Right;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
    case WM_MBUTTONUP:
      return MouseButton::Middle;
    default:
      return MouseButton::Left;
  }
}

// The client point of a mouse message (signed: a captured pointer may be left of or above the
// window).
inline TwipPoint ClientTwips(LPARAM lparam) {
  return {ToTwips(static_cast<short>(LOWORD(lparam))), ToTwips(static_cast<short>(HIWORD(lparam)))};
}

// Where the pointer is now, in twips from the window's client area's top-left corner.
inline TwipPoint PointerInClient(HWND window) {
  POINT p{};
  ::GetCursorPos(&p);
  ::ScreenToClient(window, &p);
  return {ToTwips(p.x), ToTwips(p.y)};
}

// A move, press or release of the mouse in a window's client area.
struct PointerMessage {
  enum class Kind { Move, Press, Release };
  Kind kind;
  MouseButton button;  // the button pressed or released; Left for a move
  TwipPoint point;     // client twips
  bool button_held;    // some button is down once the message has happened
};

// The pointer message a window message is, or nothing. A double click is a press like any other.
inline std::optional<PointerMessage> ReadPointerMessage(UINT message, WPARAM wparam,
                                                        LPARAM lparam) {
  PointerMessage m{PointerMessage::Kind::Move, MouseButtonOf(message), ClientTwips(lparam),
                   (wparam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) != 0};
  switch (message) {
    case WM_MOUSEMOVE:
      return m;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
      m.kind = PointerMessage::Kind::Press;
      return m;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      m.kind = PointerMessage::Kind::Release;
      return m;
    default:
      return std::nullopt;
  }
}

// The mouse capture a window takes at a press, so that the release reaches it wherever it happens.
// The capture can go before the release (Alt+Tab, a dialog, another program): the window then
// hears WM_CAPTURECHANGED, or WM_CANCELMODE first, and its press is lost.
class PressCapture {
 public:
  void Take(HWND window) { ::SetCapture(window); }
  // Lets go of the capture when the window holds it: not a lost press.
  void Release(HWND window) {
    if (::GetCapture() != window) return;
    releasing_ = true;
    ::ReleaseCapture();
    releasing_ = false;
  }
  // Whether WM_CAPTURECHANGED (`lparam`: the window that takes the capture) ends a press without
  // its release: the capture went elsewhere and the window did not let it go itself.
  bool Lost(HWND window, LPARAM lparam) const {
    return !releasing_ && reinterpret_cast<HWND>(lparam) != window;
  }

 private:
  bool releasing_ = false;
};

}  // namespace norvella::win
