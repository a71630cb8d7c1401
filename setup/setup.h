#pragma once
// The installer's run from start to end: the mode decision, the first page, the progress window
// with its clock, the uninstall confirmation and the finish page.
#include <optional>
#include <string>

#include "setup/controls.h"
#include "setup/mode.h"
#include "setup/setup_run.h"
#include "setup/setup_view.h"

namespace norvella::setup {

class Setup {
 public:
  Setup(SetupView& view, SetupPlatform& platform, SetupSystem& system, std::u16string source);

  // Decides the mode and shows the first window (or says that a newer version is there and ends).
  void Start();
  Mode mode() const { return decision_.mode; }
  bool uninstalling() const { return decision_.mode == Mode::Uninstall; }

  // The first page.
  void OnWizardControl(WizardControl control);  // a click on a label or a change of a box
  void OnInstall();
  void OnBrowse();
  void OnMakersPage(Page page);

  // The progress window.
  void OnTimer(SetupTimer timer);
  void OnCancelProgress();  // its cancel or close button

  // The uninstall confirmation.
  void OnUninstall();
  void OnCancelUninstall();

  // The finish page.
  void OnRunLabel();
  void OnFinish();  // its finish or close button

  const std::optional<InstallRun>& install_run() const { return install_; }
  const std::optional<UninstallRun>& uninstall_run() const { return uninstall_; }

 private:
  void ShowFolderMessage();
  void ShowFinishPage();

  SetupView& view_;
  SetupPlatform& platform_;
  SetupSystem& system_;
  std::u16string source_;
  ModeDecision decision_;
  std::u16string install_dir_;
  std::optional<InstallRun> install_;
  std::optional<UninstallRun> uninstall_;
  int step_ = 0;
  bool finish_shown_ = false;
};

}  // namespace norvella::setup
