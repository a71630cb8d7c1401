#pragma once
// The launcher window: the skinned window of the hub's home. It paints the version label over
// the logo's speech bubble, and runs the program's steps that must wait until the message that
// asked for them has been handled (a settings window goes after its own release handler).
#include <functional>

#include "common/win/skinned_window.h"
#include "hub/launcher.h"

namespace norvella::hub::win {

class LauncherWindow final : public norvella::win::SkinnedWindow {
 public:
  explicit LauncherWindow(const Launcher& launcher) : launcher_(launcher) {}
  // Creates the window with its pictures; hidden.
  bool Create(Launcher& launcher);
  // Runs `step` once the current message has been handled.
  void Later(std::function<void()> step);

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void PaintPage(HDC dc) const override;

 private:
  const Launcher& launcher_;
  std::function<void()> later_;
};

}  // namespace norvella::hub::win
