// A program that opens the clipboard and keeps it open, as a clipboard manager or a slow program
// may, until its hidden window is told to close.
#include <windows.h>

#include "common/win/handles.h"

namespace {

LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);  // WM_CLOSE destroys the window
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = Procedure;
  wc.hInstance = instance;
  wc.lpszClassName = L"NorvellaTestClipboardHolder";
  RegisterClassW(&wc);
  HWND hwnd = CreateWindowExW(0, wc.lpszClassName, L"剪贴板占用", WS_POPUP, 0, 0, 1, 1, nullptr,
                              nullptr, instance, nullptr);
  if (!hwnd) return 1;
  const norvella::win::ClipboardScope clipboard(OpenClipboard(hwnd) != FALSE);
  if (!clipboard.open()) return 1;
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
  return 0;
}
