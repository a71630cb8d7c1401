/*
 * Carries out installs and uninstalls through SetupSystem. InstallRun executes its plan one step
 * at a time. Each file, link, folder and pin it makes is recorded in two places: the full log,
 * which starts from the earlier install's log and is saved after every change, and `made_now_`,
 * which RollBack undoes after a failure or cancel. UninstallRun builds its own log, either
 * filtered from the saved one or rebuilt from the layout. It then removes, in four numbered steps,
 * the links and pin, the files, the entry, and the start-menu group, and records what had to stay.
 */
#include "setup/setup_run.h"

#include <algorithm>

#include "common/suite_layout.h"
#include "common/utf.h"
#include "setup/error_codes.h"
#include "setup/texts.h"

namespace norvella::setup {

namespace {

using suite::WithoutTrailingSlash;

std::u16string LogPath(std::u16string_view install) { return suite::PathIn(install, kLogFile); }

// Compares case-insensitively in ASCII, so `...\Group` matches a tail of `\group`.
bool EndsWith(std::u16string_view path, std::u16string_view tail) {
  return path.size() >= tail.size() &&
         EqualsIgnoreAsciiCase(path.substr(path.size() - tail.size()), tail);
}

// Gives the part after the last backslash, or the whole path when it has none.
std::u16string_view FileNameOf(std::u16string_view path) {
  const std::size_t slash = path.rfind(u'\\');
  return slash == std::u16string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

// The folder's trailing slash is dropped first. With folder `C:\A\`: `C:\A\b` and `C:\A` are in
// it, `C:\AB` is not. An empty folder contains nothing.
bool IsInFolder(std::u16string_view path, std::u16string_view folder) {
  folder = WithoutTrailingSlash(folder);
  if (folder.empty() || path.size() < folder.size()) return false;
  if (!EqualsIgnoreAsciiCase(path.substr(0, folder.size()), folder)) return false;
  return path.size() == folder.size() || path[folder.size()] == u'\\';
}

std::optional<std::vector<std::u16string>> MakeInstallFolder(SetupSystem& system,
                                                             std::u16string_view folder) {
  std::vector<std::u16string> missing;  // innermost first
  std::u16string_view path = folder;
  // Walks up to the first existing ancestor. For `C:\A\B\C` with only `C:\A` present, `missing`
  // becomes `C:\A\B\C`, then `C:\A\B`.
  while (!path.empty() && !system.Exists(path)) {
    missing.emplace_back(path);
    const std::size_t slash = path.rfind(u'\\');
    // A path without a backslash is the last one tried.
    if (slash == std::u16string_view::npos) break;
    path = path.substr(0, slash);
  }
  std::vector<std::u16string> made;
  // Creates outermost first. If any creation fails, it removes what it made in reverse and returns
  // nothing. An existing folder gives an empty list, which still counts as success.
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    if (!system.MakeFolder(*it)) {
      for (auto back = made.rbegin(); back != made.rend(); ++back) system.RemoveFolder(*back);
      return std::nullopt;
    }
    made.push_back(*it);
  }
  return made;
}

bool HoldsOtherFiles(const SetupSystem& system, std::u16string_view folder) {
  // An install of this suite: one with its log (not another program's file of that name), or an
  // earlier version's, which has the hub.
  const auto log = system.ReadFile(LogPath(folder));
  const bool this_suite =
      (log && ParseLog(*log)) || system.Exists(suite::ProgramPath(folder, suite::Program::Hub));
  // A missing or empty folder never counts as holding other files.
  return system.Exists(folder) && !system.IsEmptyFolder(folder) && !this_suite;
}

// --- install ---------------------------------------------------------------------------------

InstallRun::InstallRun(SetupSystem& system, Options options, Places places,
                       std::u16string_view win_tag, std::vector<std::u16string> made_folders)
    : system_(system), places_(std::move(places)) {
  plan_ = InstallPlan(options, places_, win_tag);
  // The earlier log is kept apart from `log_`. RollBack writes it back, and IsUsersOwn judges the
  // user skin against it.
  if (const auto text = system_.ReadFile(LogPath(places_.install))) earlier_log_ = ParseLog(*text);
  if (earlier_log_) log_ = *earlier_log_;
  // Folders created for this install go into both logs, so RollBack can remove them again if they
  // are empty.
  for (const std::u16string& folder : made_folders) {
    log_.AddFolder(folder);
    made_now_.AddFolder(folder);
  }
  state_.headline = texts::kInstalling;
  state_.step_text = texts::kPreparing;
}

bool InstallRun::RunStep(int n) {
  // A failed run stays failed and returns false. A step number outside 1..12 does nothing and
  // returns true.
  if (state_.failed || n < 1 || n > static_cast<int>(plan_.size())) return !state_.failed;
  for (const Action& action : plan_[n - 1]) {
    // The first failing action ends the step and rolls back everything made so far, including the
    // earlier actions of this step.
    if (const unsigned code = Run(action); code != 0) {
      Fail(code);
      return false;
    }
  }
  return true;
}

unsigned InstallRun::Run(const Action& action) {
  using Kind = Action::Kind;
  switch (action.kind) {
    case Kind::Text:
      state_.step_text = action.text;
      return 0;
    case Kind::Progress:
      state_.percent = action.text;
      state_.bar += action.bar;
      return 0;
    case Kind::Copy: {
      // The source is checked before the target is touched, so a missing source leaves an existing
      // target in place.
      if (!system_.Exists(action.from)) return kSourceMissing;
      // The user's own skin counts as done and is not logged, so neither a rollback nor an
      // uninstall deletes it.
      if (IsUsersOwn(action.path)) return 0;
      if (system_.Exists(action.path) && !system_.Delete(action.path)) return kTargetLocked;
      if (!system_.Copy(action.from, action.path)) return kCopyFailed;
      // The stamp goes into the log so that the uninstall can later tell an untouched file from
      // one the user changed.
      const std::optional<FileStamp> stamp = system_.Stamp(action.path);
      if (!stamp) return kCopyFailed;
      log_.AddFile(action.path, *stamp);
      made_now_.AddFile(action.path, *stamp);
      // The log on disk is rewritten after every change, so it lists what exists at each point.
      return SaveLog() ? 0 : kLogFailed;
    }
    case Kind::Link:
      if (!system_.MakeShortcut(action.path, action.from, action.icon)) return kShortcutFailed;
      log_.AddLink(action.path);
      made_now_.AddLink(action.path);
      return SaveLog() ? 0 : kLogFailed;
    case Kind::Pin:
      if (!system_.MakeShortcut(action.path, action.from, action.icon)) return kShortcutFailed;
      system_.TaskbarVerb(action.path, true);
      system_.Delete(action.path);
      // The hub path is recorded rather than the deleted temporary link. Unpinning re-creates a
      // shortcut to that path.
      log_.pinned = action.from;
      made_now_.pinned = action.from;
      return SaveLog() ? 0 : kLogFailed;
    case Kind::Folder:
      // A folder that already existed is not logged, so neither a rollback nor an uninstall
      // removes it.
      if (system_.Exists(action.path)) return 0;
      if (!system_.MakeFolder(action.path)) return kFolderFailed;
      log_.AddFolder(action.path);
      made_now_.AddFolder(action.path);
      return SaveLog() ? 0 : kLogFailed;
    case Kind::Entry: {
      const auto values = UninstallEntryValues(places_.install);
      entry_written_ = true;  // a refused write may have written some values
      return system_.WriteEntry(values) ? 0 : kEntryFailed;
    }
    case Kind::RichText:
      // The returned code is the step's result: 0 lets the run go on, anything else fails it.
      return system_.LoadRichText();
    case Kind::Finish:
      state_.finished = true;
      return 0;
  }
  return 0;
}

bool InstallRun::IsUsersOwn(std::u16string_view path) const {
  // The hub copies the user's picture over the user skin: a skin that is not the one an earlier
  // install left there (or that no log vouches for) is the user's, and stays.
  if (!EqualsIgnoreAsciiCase(path, suite::PathIn(places_.install, suite::kUserSkinFile)) ||
      !system_.Exists(path))
    return false;
  // With no earlier log, an existing skin cannot be vouched for and stays.
  if (!earlier_log_) return true;
  const std::optional<FileStamp> now = system_.Stamp(path);
  for (const InstallLog::File& file : earlier_log_->files)
    if (EqualsIgnoreAsciiCase(file.path, path)) return DecideFile(file, now) != FileFate::Remove;
  return true;
}

bool InstallRun::SaveLog() {
  return system_.WriteFile(LogPath(places_.install), SerializeLog(log_));
}

void InstallRun::Fail(unsigned code) {
  error_ = code;
  state_.failed = true;
  // The headline ends with the decimal code, for example the failed text followed by the digits of
  // `kCopyFailed`.
  state_.headline = std::u16string(texts::kInstallFailed) + Utf8ToUtf16(std::to_string(code));
  RollBack();
}

void InstallRun::Cancel() {
  if (!state_.finished && !state_.failed) RollBack();
}

void InstallRun::RollBack() {
  // Undo runs in this order: the entry, the pin, the links, the files, the log, then the folders.
  if (entry_written_) system_.DeleteEntry();
  if (!made_now_.pinned.empty()) {
    const std::u16string link = suite::PathIn(places_.temp, suite::kSuiteShortcut.file_name);
    // Unpinning needs a shortcut to the pinned target, so a temporary one is made, used and
    // deleted.
    if (system_.MakeShortcut(link, made_now_.pinned, {})) {
      system_.TaskbarVerb(link, false);
      system_.Delete(link);
    }
  }
  for (const std::u16string& link : made_now_.links) system_.Delete(link);
  for (const InstallLog::File& file : made_now_.files) system_.Delete(file.path);
  // Putting the earlier log back keeps an earlier install's record as it was. Without one, the new
  // log goes.
  if (earlier_log_)
    system_.WriteFile(LogPath(places_.install), SerializeLog(*earlier_log_));
  else
    system_.Delete(LogPath(places_.install));
  // Innermost folders are removed first, and only when empty, so folders that were already there
  // are left alone.
  for (auto it = made_now_.folders.rbegin(); it != made_now_.folders.rend(); ++it)
    if (system_.IsEmptyFolder(*it)) system_.RemoveFolder(*it);
  // Cleared, so a second rollback finds nothing to undo.
  made_now_ = {};
}

// --- uninstall -------------------------------------------------------------------------------

UninstallRun::UninstallRun(SetupSystem& system, Places places, std::u16string_view win_tag,
                           std::optional<InstallLog> log)
    : system_(system), places_(std::move(places)), win_tag_(win_tag) {
  if (log) {
    // The log lies in the installation folder, where the user may write, and the uninstaller
    // runs as an administrator: it takes only what an install can have made. Files of the
    // installation folder, shortcuts by the layout's names, and folders on the way to the
    // installation folder or of the start-menu group (those go only when empty).
    const auto layout_link = [](std::u16string_view path) {
      const std::u16string_view name = FileNameOf(path);
      if (EqualsIgnoreAsciiCase(name, suite::kSuiteShortcut.file_name)) return true;
      for (const suite::Shortcut& link : suite::kStartMenuShortcuts)
        if (EqualsIgnoreAsciiCase(name, link.file_name)) return true;
      return false;
    };
    const auto group_folder = [](std::u16string_view path) {
      return EqualsIgnoreAsciiCase(FileNameOf(path), suite::kStartMenuMakerFolder) ||
             EndsWith(path, suite::PathIn(u"", suite::kStartMenuGroup));
    };
    // A logged file counts only if it lies inside the install folder and is not the folder itself.
    for (const InstallLog::File& file : log->files)
      if (IsInFolder(file.path, places_.install) &&
          !EqualsIgnoreAsciiCase(file.path, places_.install))
        log_.AddFile(file.path, file.stamp);
    for (const std::u16string& link : log->links)
      if (layout_link(link)) log_.AddLink(link);
    // `IsInFolder(places_.install, folder)` is true for the install folder and every folder above
    // it, such as `C:\A` for an install in `C:\A\B`.
    for (const std::u16string& folder : log->folders)
      if (IsInFolder(places_.install, folder) || group_folder(folder)) log_.AddFolder(folder);
    // A pin is taken only when its target lies in the install folder.
    if (IsInFolder(log->pinned, places_.install)) log_.pinned = log->pinned;
  } else {
    // No record of what was installed: what the layout puts in place goes, the programs and the
    // icon as they are now, the shortcuts, the pin and the group when it is left empty. The user
    // skin stays, as the hub may have put the user's picture there, and so does the folder with
    // it and any other file.
    for (const suite::InstalledFile& file : suite::kInstalledFiles) {
      if (file.target == suite::kUserSkinFile) continue;
      const std::u16string path = suite::PathIn(places_.install, file.target);
      // Only files that exist now are listed, with their current stamps, so DecideFile treats them
      // as unchanged and removes them.
      if (const auto stamp = system_.Stamp(path)) log_.AddFile(path, *stamp);
    }
    // The install folder is listed, but RemoveFolders deletes it only when it is empty.
    log_.AddFolder(places_.install);
    const std::u16string hub = suite::PathIn(places_.install, suite::kSuiteShortcut.target);
    log_.AddLink(suite::PathIn(places_.desktop, suite::kSuiteShortcut.file_name));
    if (win_tag_ == kWinXp) {
      log_.AddLink(suite::PathIn(WithoutTrailingSlash(places_.quick_launch),
                                 suite::kSuiteShortcut.file_name));
    } else {
      log_.pinned = hub;
    }
    const std::u16string group = suite::PathIn(places_.programs, suite::kStartMenuGroup);
    for (const suite::Shortcut& link : suite::kStartMenuShortcuts)
      log_.AddLink(suite::PathIn(group, link.file_name));
    log_.AddFolder(group);
  }
  state_.headline = texts::kUninstalling;
  state_.step_text = texts::kPreparing;
}

// Only a link that exists is deleted, so a missing one causes no failure.
void UninstallRun::RemoveLink(std::u16string_view link) {
  if (system_.Exists(link)) system_.Delete(link);
}

void UninstallRun::RemoveFolders(bool in_install_folder) {
  // The log lists outer folders before inner ones, so walking it in reverse removes children
  // before parents.
  for (auto it = log_.folders.rbegin(); it != log_.folders.rend(); ++it) {
    // One call handles the install-folder side and the other handles the rest. Each folder belongs
    // to exactly one side.
    if (IsInFolder(*it, places_.install) != in_install_folder || !system_.Exists(*it)) continue;
    if (!system_.IsEmptyFolder(*it) || !system_.RemoveFolder(*it)) {
      // Only folders inside the install folder are reported as kept. A start-menu or parent folder
      // that stays is not reported.
      if (in_install_folder) result_.kept_folders.push_back(*it);
    }
  }
}

bool UninstallRun::RunStep(int n) {
  if (state_.failed) return false;
  const std::u16string group = suite::PathIn(places_.programs, suite::kStartMenuGroup);
  switch (n) {
    // Step 1 removes every link outside the group, plus the pin. The group's links wait until step
    // 4.
    case 1: {
      state_.step_text = std::u16string(texts::kDeleteDesktopLink) + places_.desktop +
                         std::u16string(suite::kSuiteShortcut.file_name);
      for (const std::u16string& link : log_.links)
        if (!IsInFolder(link, group)) RemoveLink(link);
      if (!log_.pinned.empty()) {
        const std::u16string link = suite::PathIn(places_.temp, suite::kSuiteShortcut.file_name);
        if (system_.MakeShortcut(link, log_.pinned, {})) {
          system_.TaskbarVerb(link, false);
          system_.Delete(link);
        }
      }
      state_.percent = u"25%";
      break;
    }
    case 2: {
      state_.step_text = std::u16string(texts::kDeleteProgramFolder) + places_.install;
      // The uninstaller goes last, and only when everything else could go: the entry and the
      // group's shortcut that are kept after a failure start it for the second run.
      const std::u16string uninstaller = suite::PathIn(places_.install, suite::kUninstallerFile);
      std::vector<const InstallLog::File*> order;
      for (const InstallLog::File& file : log_.files) order.push_back(&file);
      // The stable partition moves the uninstaller to the end and keeps every other file in log
      // order.
      std::stable_partition(order.begin(), order.end(), [&](const InstallLog::File* file) {
        return !EqualsIgnoreAsciiCase(file->path, uninstaller);
      });
      std::vector<InstallLog::File> left;
      for (const InstallLog::File* file : order) {
        switch (DecideFile(*file, system_.Stamp(file->path))) {
          case FileFate::Remove:
            // Once any file is locked, the uninstaller is kept, so a later run can still start it.
            if (!result_.locked.empty() && EqualsIgnoreAsciiCase(file->path, uninstaller)) {
              left.push_back(*file);
            } else if (!system_.Delete(file->path)) {
              result_.locked.push_back(file->path);
              left.push_back(*file);
            }
            break;
          // Changed and missing files are neither deleted nor kept in the rewritten log.
          case FileFate::Changed:  // the user's now: it stays, and so does its folder
          case FileFate::Missing:
            break;
        }
      }
      // With locked files, the rewritten log holds only those files and the group's links, and has
      // no pin. The step fails, and its headline and text name the locked files.
      if (!result_.locked.empty()) {
        // Keep the record of what is left, so that the next uninstall can finish the job.
        InstallLog rest = log_;
        rest.files = left;
        rest.links.clear();
        for (const std::u16string& link : log_.links)
          if (IsInFolder(link, group)) rest.links.push_back(link);
        rest.pinned.clear();
        system_.WriteFile(LogPath(places_.install), SerializeLog(rest));
        state_.failed = true;
        state_.headline = texts::kFilesInUse;
        std::u16string names;
        for (const std::u16string& path : result_.locked) {
          // The names after the first are joined with the separator character.
          if (!names.empty()) names += u"、";
          names += FileNameOf(path);
        }
        state_.step_text = names;
        return false;
      }
      // Every file went, so the log goes too, followed by the empty folders of the install side.
      system_.Delete(LogPath(places_.install));
      RemoveFolders(true);
      // A non-empty install folder is reported once, even if RemoveFolders already listed it.
      if (system_.Exists(places_.install) && !system_.IsEmptyFolder(places_.install)) {
        bool listed = false;
        for (const std::u16string& kept : result_.kept_folders)
          listed = listed || EqualsIgnoreAsciiCase(kept, places_.install);
        if (!listed) result_.kept_folders.push_back(places_.install);
      }
      state_.percent = u"50%";
      break;
    }
    case 3:
      state_.step_text = texts::kDeleteEntry;
      if (!system_.DeleteEntry()) {
        // The entry would still offer an uninstall that has happened: not a finished one.
        state_.failed = true;
        state_.headline = texts::kUninstallFailed;
        return false;
      }
      state_.percent = u"75%";
      break;
    case 4:
      state_.step_text = std::u16string(texts::kDeleteStartMenu) + group;
      for (const std::u16string& link : log_.links)
        if (IsInFolder(link, group)) RemoveLink(link);
      // The start-menu side: the group folder, and any logged folder above the install folder that
      // is now empty.
      RemoveFolders(false);
      state_.percent = u"100%";
      break;
    case 5:
      // Step 5 only marks the run finished and does not add to the bar.
      state_.finished = true;
      return true;
    default:
      return true;
  }
  // Steps 1 to 4 each add 2000 to the bar.
  state_.bar += 2000;
  return true;
}

}  // namespace norvella::setup
