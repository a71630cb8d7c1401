#pragma once
// The install and the uninstall as the progress window runs them, one step per tick: what each
// step lays out or removes, what the window shows meanwhile, and the install log that ties the
// two together.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "setup/install_log.h"
#include "setup/install_plan.h"
#include "setup/setup_system.h"

namespace norvella::setup {

// What the progress window shows.
struct ProgressState {
  std::u16string headline;
  std::u16string step_text;
  std::u16string percent = u"4%";
  int bar = kStartBar;    // twips
  bool failed = false;    // the bar red, the close and cancel buttons shown
  bool finished = false;  // the finish page is due
};

// Makes the folder and the missing folders above it; the folders made, outermost first, or
// nothing when one cannot be made (those made meanwhile are removed again).
std::optional<std::vector<std::u16string>> MakeInstallFolder(SetupSystem& system,
                                                             std::u16string_view folder);

// Whether the existing folder holds files and is no installation of this suite (which has its
// install log, or for an earlier version the hub): asked about before installing into it.
bool HoldsOtherFiles(const SetupSystem& system, std::u16string_view folder);

class InstallRun {
 public:
  // `made_folders`: what MakeInstallFolder made for this install.
  InstallRun(SetupSystem& system, Options options, Places places, std::u16string_view win_tag,
             std::vector<std::u16string> made_folders);

  // Runs install step n (1 to 12); false once a step has failed. A failed step removes what this
  // install made so far and leaves the window in its error state.
  bool RunStep(int n);
  // The user ended the install before it was done: what it made so far is removed.
  void Cancel();
  const ProgressState& state() const { return state_; }
  unsigned error_code() const { return error_; }
  const InstallLog& log() const { return log_; }

 private:
  unsigned Run(const Action& action);
  void Fail(unsigned code);
  void RollBack();
  bool SaveLog();
  // A file of the layout that the user has made their own since, which an install leaves alone.
  bool IsUsersOwn(std::u16string_view path) const;

  SetupSystem& system_;
  Places places_;
  std::vector<Step> plan_;
  InstallLog log_;       // everything installed into this folder so far, earlier installs too
  InstallLog made_now_;  // what this run made, removed again when it fails
  std::optional<InstallLog> earlier_log_;
  bool entry_written_ = false;
  unsigned error_ = 0;
  ProgressState state_;
};

// The uninstall's outcome, for the finish page or the error state.
struct UninstallResult {
  std::vector<std::u16string> locked;        // recorded files that could not be removed
  std::vector<std::u16string> kept_folders;  // folders left because they hold other files
};

class UninstallRun {
 public:
  // `log` is the installation folder's install log, nothing when there is none or it is damaged:
  // then the layout's programs, icon, shortcuts, pin and empty group go, and every other file
  // (the user skin too) stays.
  UninstallRun(SetupSystem& system, Places places, std::u16string_view win_tag,
               std::optional<InstallLog> log);

  // Runs uninstall step n (1 to 5); false once a step has failed.
  bool RunStep(int n);
  const ProgressState& state() const { return state_; }
  const UninstallResult& result() const { return result_; }

 private:
  void RemoveLink(std::u16string_view link);
  void RemoveFolders(bool in_install_folder);

  SetupSystem& system_;
  Places places_;
  std::u16string win_tag_;
  InstallLog log_;
  UninstallResult result_;
  ProgressState state_;
};

// Whether `path` lies in `folder` (or is it), letter case ignored.
bool IsInFolder(std::u16string_view path, std::u16string_view folder);

}  // namespace norvella::setup
