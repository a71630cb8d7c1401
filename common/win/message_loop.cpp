#include "common/win/message_loop.h"

namespace norvella::win {
namespace {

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
    if (TakenByHooks(hooks, msg)) continue;
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
  return static_cast<int>(msg.wParam);
}

}  // namespace norvella::win
