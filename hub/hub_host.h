#pragma once
// What the hub's windows ask of the program that holds them: the hand-over between the launcher
// and the two settings windows, and the end of the hub.
namespace norvella::hub {

class HubHost {
 public:
  virtual ~HubHost() = default;
  // The launcher hands over to a settings window, made afresh for this opening.
  virtual void OpenSettingsCentre() = 0;
  virtual void OpenGlobalSettings() = 0;
  // A settings window hands back: the launcher shows where it is, and it goes.
  virtual void BackToLauncher() = 0;
  // The launcher's close button: the hub ends at once.
  virtual void EndHub() = 0;
};

}  // namespace norvella::hub
