#pragma once
// A program's icon in the notification area, owned: it goes when its owner goes, whichever way
// the program ends, and comes back when the taskbar is made again (Explorer restarted), so that
// a window hidden behind it stays reachable. Shell32 is loaded when the icon first shows.
#include <windows.h>

#include <string>
#include <string_view>

namespace norvella::win {

class TrayIcon {
 public:
  // The icon of `window` with the identifier `id`; its notifications reach the window as
  // `callback_message` (wParam the identifier, lParam the mouse message).
  TrayIcon(HWND window, UINT id, UINT callback_message, HICON icon)
      : window_(window), id_(id), callback_message_(callback_message), icon_(icon) {}
  TrayIcon(const TrayIcon&) = delete;
  TrayIcon& operator=(const TrayIcon&) = delete;
  ~TrayIcon() { Remove(); }

  // Adds the icon with `tip` (cut to 63 characters), or changes the tip when it shows.
  bool Show(std::u16string_view tip);
  void Remove();
  bool shown() const { return shown_; }

  // The message Explorer broadcasts when it has made the taskbar again.
  static UINT TaskbarCreatedMessage();
  // Adds the icon again after that message when it showed before.
  void OnTaskbarCreated();

 private:
  bool Notify(DWORD what);

  HWND window_;
  UINT id_;
  UINT callback_message_;
  HICON icon_;
  std::wstring tip_;
  bool shown_ = false;
};

}  // namespace norvella::win
