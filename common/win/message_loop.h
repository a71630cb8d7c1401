#pragma once
// The message loop of a program's UI thread, with the hooks a program passes: its keyboard
// accelerators, its own key rules and the dialog keys (Tab between controls and the like) of a
// window that is no dialog. In every window, Alt+F4 in a drop-down list closes the window, as it
// does elsewhere.
#include <windows.h>

#include <functional>

namespace norvella::win {

struct MessageLoopHooks {
  // The window the accelerators and the dialog keys work on; the hooks rest while it is gone.
  HWND window = nullptr;
  HACCEL accelerators = nullptr;
  // The program's own rules for a message before the dialog keys: true when it took the message.
  std::function<bool(MSG&)> key_rules;
  bool dialog_keys = false;
};

// Runs until WM_QUIT and returns its exit code. Each message goes to the accelerators, the key
// rules and the dialog keys in that order, and is translated and dispatched when none took it.
int RunMessageLoop(const MessageLoopHooks& hooks = {});

}  // namespace norvella::win
