// Bytora: a window that is never shown, the community site opened while it loads, then the end.
#include <windows.h>

#include "common/geometry.h"
#include "common/win/dpi.h"
#include "common/win/win32_services.h"
#include "common/win/window_base.h"
#include "site_launcher/site_launcher.h"

namespace norvella::site_launcher {
namespace {

constexpr int kWidthTwips = 4680;
constexpr int kHeightTwips = 3090;

class HiddenWindow final : public win::WindowBase {
 public:
  bool Create() {
    if (!RegisterOnce({.name = kClassName})) return false;
    // Centred on the screen if it were ever shown; a caption without a control box, and no
    // taskbar button.
    const int width = win::ToPixels(kWidthTwips);
    const int height = win::ToPixels(kHeightTwips);
    const int left = (::GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int top = (::GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    const RECT bounds{left, top, left + width, top + height};
    return WindowBase::Create(kClassName, kWindowCaption, WS_POPUP | WS_CAPTION, WS_EX_TOOLWINDOW,
                              bounds, nullptr);
  }

 private:
  static constexpr wchar_t kClassName[] = L"NorvellaBytora";
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override {
    return DefaultHandler(message, wparam, lparam);
  }
};

}  // namespace
}  // namespace norvella::site_launcher

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  using namespace norvella;
  site_launcher::HiddenWindow window;
  window.Create();
  win::Win32Shell shell;
  site_launcher::OpenSite(shell, win::ProgramFolder());
  if (window.hwnd()) ::DestroyWindow(window.hwnd());
  return 0;
}
