#include "common/win/message_loop.h"

namespace norvella::win {
namespace {

// Alt+F4 in a drop-down list closes the window the list stands in: the list takes the system keys
// for its Alt+Up and Alt+Down and keeps Alt+F4 from the window.
bool ClosedFromAList(const MSG& msg) {
  if (msg.message != WM_SYSKEYDOWN || msg.wParam != VK_F4 || (HIWORD(msg.lParam) & KF_ALTDOWN) == 0)
    return false;
  COMBOBOXINFO list{};
  list.cbSize = sizeof list;
  if (!::GetComboBoxInfo(msg.hwnd, &list)) return false;
  ::PostMessageW(::GetAncestor(msg.hwnd, GA_ROOT), WM_SYSCOMMAND, SC_CLOSE, 0);
  return true;
}

bool TakenByHooks(const MessageLoopHooks& hooks, MSG& msg) {
  if (!hooks.window || !::IsWindow(hooks.window)) return false;
  if (hooks.accelerators && ::TranslateAcceleratorW(hooks.window, hooks.accelerators, &msg))
    return true;
  if (hooks.key_rules && hooks.key_rules(msg)) return true;
  return hooks.dialog_keys && ::IsDialogMessageW(hooks.window, &msg);
}

}  // namespace

int RunMessageLoop(const MessageLoopHooks& hooks) {
  MSG msg{};
  while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (ClosedFromAList(msg) || TakenByHooks(hooks, msg)) continue;
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
  return static_cast<int>(msg.wParam);
}

}  // namespace norvella::win
