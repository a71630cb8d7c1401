// The yardstick of the start-up benchmark: the least a layered, topmost Win32 window program does
// to show a window of the note's size. With the argument "cjk" it also draws one line of Chinese
// text, the note's loading text in the toast's font: under Wine the pages of the CJK font that
// one line touches are a megabyte of working set, which every program that shows Chinese pays.
// With "richedit" the window holds a rich-text box (Msftedit's, as the note's) with that line in
// it: the floor of any note built on the system's rich-text control. With "skinned" the window has
// the size of the hub's and the installer's windows, 680 by 450, keyed on pure blue: the floor of
// a full-size skinned window, whose surface alone is a megabyte more than the note's.
#include <windows.h>
#include <richedit.h>

#include <cwchar>

namespace {

bool draw_line = false;

LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_PAINT && draw_line) {
    PAINTSTRUCT paint;
    const HDC dc = ::BeginPaint(hwnd, &paint);
    LOGFONTW lf{};
    lf.lfHeight = -::MulDiv(105, ::GetDeviceCaps(dc, LOGPIXELSY), 720);  // 10.5 pt
    lf.lfCharSet = DEFAULT_CHARSET;
    std::wcscpy(lf.lfFaceName, L"微软雅黑");
    const HFONT font = ::CreateFontIndirectW(&lf);
    const HGDIOBJ previous = ::SelectObject(dc, font);
    const wchar_t text[] = L"便利贴正在加载中 ...";
    ::TextOutW(dc, 34, 4, text, static_cast<int>(std::wcslen(text)));
    ::SelectObject(dc, previous);
    ::DeleteObject(font);
    ::EndPaint(hwnd, &paint);
    return 0;
  }
  return ::DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR command_line, int) {
  draw_line = std::wcscmp(command_line, L"cjk") == 0;
  const bool rich_edit = std::wcscmp(command_line, L"richedit") == 0;
  const bool skinned = std::wcscmp(command_line, L"skinned") == 0;
  WNDCLASSW wc{};
  wc.lpfnWndProc = Procedure;
  wc.hInstance = instance;
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = L"BareWindow";
  RegisterClassW(&wc);
  HWND hwnd =
      skinned ? CreateWindowExW(WS_EX_LAYERED | WS_EX_APPWINDOW, L"BareWindow", L"BareWindow",
                                WS_POPUP, 172, 159, 680, 450, nullptr, nullptr, instance, nullptr)
              : CreateWindowExW(WS_EX_LAYERED | WS_EX_TOPMOST | WS_EX_TOOLWINDOW, L"BareWindow",
                                L"BareWindow", WS_POPUP, 388, 334, 253, 133, nullptr, nullptr,
                                instance, nullptr);
  if (skinned) {
    SetLayeredWindowAttributes(hwnd, RGB(0, 0, 255), 255, LWA_COLORKEY);
  } else {
    SetLayeredWindowAttributes(hwnd, 0, 221, LWA_ALPHA);
  }
  if (rich_edit && LoadLibraryW(L"Msftedit.dll")) {
    HWND box = CreateWindowExW(0, L"RICHEDIT50W", L"", WS_CHILD | WS_VISIBLE | ES_MULTILINE, 0, 20,
                               253, 113, hwnd, nullptr, instance, nullptr);
    LOGFONTW lf{};
    const HDC screen = GetDC(nullptr);
    lf.lfHeight = -MulDiv(105, GetDeviceCaps(screen, LOGPIXELSY), 720);
    ReleaseDC(nullptr, screen);
    lf.lfCharSet = DEFAULT_CHARSET;
    std::wcscpy(lf.lfFaceName, L"微软雅黑");
    SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(CreateFontIndirectW(&lf)), FALSE);
    SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"便利贴正在加载中 ..."));
  }
  ShowWindow(hwnd, SW_SHOW);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
  return 0;
}
