#pragma once
// What the installer's model asks of its four windows and of the rest of Windows.
#include <optional>
#include <string>
#include <string_view>

#include "common/control_table.h"
#include "setup/install_folder.h"
#include "setup/install_plan.h"
#include "setup/setup_run.h"

namespace norvella::setup {

enum class Page { Wizard, Progress, Confirm, Finish };
enum class SetupTimer { StartDelay, StepClock, HideProgress };
inline constexpr int kStartDelayMs = 600;
inline constexpr int kStepMs = 180;
inline constexpr int kHideProgressMs = 150;

class SetupView {
 public:
  virtual ~SetupView() = default;
  virtual void ShowPage(Page page) = 0;  // where the page shown last stands
  virtual void HidePage(Page page) = 0;
  virtual std::u16string Text(Page page, ControlIndex control) const = 0;
  virtual void SetText(Page page, ControlIndex control, std::u16string_view text) = 0;
  virtual void SetVisible(Page page, ControlIndex control, bool visible) = 0;
  virtual bool Checked(Page page, ControlIndex control) const = 0;
  virtual void SetChecked(Page page, ControlIndex control, bool checked) = 0;
  // Gives the text box the focus with the caret after its last character.
  virtual void FocusAtEnd(Page page, ControlIndex control) = 0;
  // The first page's install button works only while the licence is accepted; its folder button
  // shows with the custom panel.
  virtual void SetInstallEnabled(bool enabled) = 0;
  virtual void SetBrowseVisible(bool visible) = 0;
  // The progress window's headline, step text, percentage and bar.
  virtual void ShowProgress(const ProgressState& state) = 0;
  // The finish page after an uninstall: the white cover over its invitation line.
  virtual void CoverInvitation() = 0;
  virtual void StartTimer(SetupTimer timer) = 0;
  virtual void StopTimer(SetupTimer timer) = 0;
  // A message box with the information icon over the page shown.
  virtual void ShowInformation(std::u16string_view title, std::u16string_view text) = 0;
  virtual bool AskYesNo(std::u16string_view title, std::u16string_view text) = 0;
  // The folder chooser: the chosen folder ending in "\", empty when cancelled.
  virtual std::u16string ChooseFolder(std::u16string_view caption) = 0;
  // Ends the program once the current message is handled.
  virtual void End() = 0;
};

// Windows, beyond files and shortcuts.
class SetupPlatform {
 public:
  virtual ~SetupPlatform() = default;
  // A value of the uninstall entry; nothing when it cannot be read.
  virtual std::optional<std::u16string> ReadEntry(std::u16string_view name) const = 0;
  // The path as Windows resolves it (full path, long names); empty when it cannot.
  virtual std::u16string Resolve(std::u16string_view path) const = 0;
  virtual ProtectedFolders Protected() const = 0;
  // The places of this machine for an install into `install`.
  virtual Places PlacesFor(std::u16string_view install) const = 0;
  virtual std::u16string_view WinVer() const = 0;
  // Opens a document or web address, and starts a program, as the signed-in user: never with
  // the installer's administrator rights.
  virtual void OpenAsUser(std::u16string_view target, std::u16string_view folder) = 0;
};

}  // namespace norvella::setup
