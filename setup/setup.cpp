/*
 * Runs the installer from start to end. Start reads the uninstall entry and shows the wizard, the
 * uninstall confirmation, or a newer-version notice. OnInstall or OnUninstall then creates the
 * matching run and starts a short delay timer, which hands over to a repeating step clock. Each
 * tick advances `step_` and runs that step, and the progress window shows the run's state after
 * every tick. When the run finishes, the finish page appears and a hide timer closes the progress
 * window. A failure stops the clock and leaves the failure shown. OnTimer checks `install_` before
 * `uninstall_`.
 */
#include "setup/setup.h"

#include "common/suite_layout.h"
#include "common/web_addresses.h"
#include "setup/texts.h"

namespace norvella::setup {

namespace {
using W = WizardControl;
// These controls make up the custom panel and show or hide together with the custom box.
constexpr W kPanel[] = {W::FolderCaption,  W::FolderBox,        W::DesktopBox,   W::DesktopLabel,
                        W::QuickLaunchBox, W::QuickLaunchLabel, W::StartMenuBox, W::StartMenuLabel};
}  // namespace

Setup::Setup(SetupView& view, SetupPlatform& platform, SetupSystem& system, std::u16string source)
    : view_(view), platform_(platform), system_(system), source_(std::move(source)) {}

void Setup::Start() {
  decision_ =
      DecideMode(platform_.ReadEntry(u"DisplayVersion"), platform_.ReadEntry(u"DisplayIcon"));
  switch (decision_.mode) {
    case Mode::Install:
      view_.ShowPage(Page::Wizard);
      break;
    case Mode::Upgrade:
      // An Upgrade whose icon gave no folder keeps whatever the folder box already holds.
      if (!decision_.folder_text.empty())
        view_.SetText(Page::Wizard, W::FolderBox, decision_.folder_text);
      view_.ShowPage(Page::Wizard);
      break;
    case Mode::Newer:
      view_.ShowInformation(texts::kErrorTitle, texts::kNewerInstalled);
      // The maker's page opens before the program ends, and no page is ever shown.
      platform_.OpenAsUser(web::MakerPage(web::kTeamPath), source_);
      view_.End();
      break;
    case Mode::Uninstall: {
      // The lines are joined with `\r`, and a blank line comes before the folder caption.
      std::u16string question(texts::kFoundInstalled);
      question += decision_.installed_version;
      question += u'\r';
      question += texts::kConfirmUninstall;
      question += u"\r\r";
      question += texts::kProgramPathCaption;
      view_.SetText(Page::Confirm, ConfirmControl::Question, question);
      const std::u16string folder =
          FolderFromUninstallString(platform_.ReadEntry(u"UninstallString"));
      // If the folder cannot be derived, the confirm box keeps its existing text. OnUninstall
      // later ends the program if that text is empty.
      if (!folder.empty()) view_.SetText(Page::Confirm, ConfirmControl::FolderBox, folder);
      view_.ShowPage(Page::Confirm);
      break;
    }
  }
}

void Setup::OnWizardControl(WizardControl control) {
  // Flips a box's checked state, as a click on its label would.
  auto toggle = [&](W box) {
    view_.SetChecked(Page::Wizard, box, !view_.Checked(Page::Wizard, box));
  };
  switch (control) {
    // A label click toggles its box and then falls through, so the install button follows the new
    // state exactly as it does for a direct click on the box.
    case W::AcceptLabel:
      toggle(W::AcceptBox);
      [[fallthrough]];
    case W::AcceptBox:
      view_.SetInstallEnabled(view_.Checked(Page::Wizard, W::AcceptBox));
      return;
    case W::LicenceLink:
      platform_.OpenAsUser(suite::PathIn(source_, suite::kLicenceFile), source_);
      return;
    // Same pattern: the label toggles the box, then the panel, the browse button and the label
    // text follow the box.
    case W::CustomLabel:
      toggle(W::CustomBox);
      [[fallthrough]];
    case W::CustomBox: {
      const bool open = view_.Checked(Page::Wizard, W::CustomBox);
      for (const W shown : kPanel) view_.SetVisible(Page::Wizard, shown, open);
      view_.SetBrowseVisible(open);
      view_.SetText(Page::Wizard, W::CustomLabel, open ? texts::kCustomOpen : texts::kCustomClosed);
      return;
    }
    case W::DesktopLabel:
      toggle(W::DesktopBox);
      return;
    case W::QuickLaunchLabel:
      toggle(W::QuickLaunchBox);
      return;
    case W::StartMenuLabel:
      toggle(W::StartMenuBox);
      return;
    // Clicks on any other control, including the folder box and the message, change nothing.
    default:
      return;
  }
}

void Setup::OnBrowse() {
  const std::u16string chosen = view_.ChooseFolder(texts::kChooserCaption);
  // An empty result means the chooser was dismissed, and the typed folder stays.
  if (chosen.empty()) return;
  view_.SetText(Page::Wizard, W::FolderBox, FolderTextFromChooser(chosen));
  view_.FocusAtEnd(Page::Wizard, W::FolderBox);
}

void Setup::OnMakersPage(Page) { platform_.OpenAsUser(web::MakerPage(web::kTeamPath), source_); }

void Setup::ShowFolderMessage() {
  view_.SetText(Page::Wizard, W::Message, texts::kBadFolder);
  view_.SetVisible(Page::Wizard, W::Message, true);
}

void Setup::OnInstall() {
  // Checked again here, so a click that reaches this handler while the licence box is clear does
  // nothing.
  if (!view_.Checked(Page::Wizard, W::AcceptBox)) return;
  const std::u16string typed(FolderTextAsPath(view_.Text(Page::Wizard, W::FolderBox)));
  // Never the installer's own folder: each copy step would delete the file it copies from.
  ProtectedFolders protected_folders = platform_.Protected();
  protected_folders.exact.push_back(platform_.Resolve(source_));
  // An empty result means the folder was refused, and the user sees the bad-folder message.
  const std::u16string folder =
      AcceptedInstallFolder(typed, platform_.Resolve(typed), protected_folders);
  if (folder.empty()) return ShowFolderMessage();
  // A folder that holds files of another program needs a Yes. Answering No stops the install
  // before anything is created.
  if (HoldsOtherFiles(system_, folder) && !view_.AskYesNo(texts::kCaption, texts::kFolderNotEmpty))
    return;
  // Gives back the folders it created (empty when the folder already existed), or nothing if
  // creating failed. The list goes to InstallRun so a rollback can remove them.
  const auto made = MakeInstallFolder(system_, folder);
  if (!made) return ShowFolderMessage();
  install_dir_ = folder;
  const Options options{.desktop_link = view_.Checked(Page::Wizard, W::DesktopBox),
                        .start_menu = view_.Checked(Page::Wizard, W::StartMenuBox),
                        .quick_launch = view_.Checked(Page::Wizard, W::QuickLaunchBox)};
  Places places = platform_.PlacesFor(folder);
  places.source = source_;
  install_.emplace(system_, options, std::move(places), platform_.WinVer(), *made);
  view_.HidePage(Page::Wizard);
  view_.ShowPage(Page::Progress);
  view_.ShowProgress(install_->state());
  // `step_` restarts at 0, and OnTimer increments it before each run, so the first tick runs step
  // 1.
  step_ = 0;
  view_.StartTimer(SetupTimer::StartDelay);
}

void Setup::OnTimer(SetupTimer timer) {
  switch (timer) {
    // The delay fires once. It then gives way to the repeating clock.
    case SetupTimer::StartDelay:
      view_.StopTimer(SetupTimer::StartDelay);
      view_.StartTimer(SetupTimer::StepClock);
      return;
    // Fired after the finish page appears. It stops the clock in case the run is still ticking.
    case SetupTimer::HideProgress:
      view_.StopTimer(SetupTimer::HideProgress);
      view_.StopTimer(SetupTimer::StepClock);
      view_.HidePage(Page::Progress);
      return;
    case SetupTimer::StepClock:
      break;
  }
  // The runs ignore step numbers outside their range, so ticks after the last step change nothing.
  ++step_;
  if (install_) {
    install_->RunStep(step_);
    view_.ShowProgress(install_->state());
    // A failure stops the clock but leaves the progress window up, showing the failure headline.
    if (install_->state().failed) view_.StopTimer(SetupTimer::StepClock);
    if (install_->state().finished) ShowFinishPage();
  } else if (uninstall_) {
    uninstall_->RunStep(step_);
    view_.ShowProgress(uninstall_->state());
    if (uninstall_->state().failed) view_.StopTimer(SetupTimer::StepClock);
    if (uninstall_->state().finished) ShowFinishPage();
  }
  // A second way out: an install shows Finish on step 12, so tick 13 (13 > 12) closes the progress
  // window; an uninstall does so on tick 6.
  if (finish_shown_ && step_ > (install_ ? kInstallSteps : 5)) {
    view_.StopTimer(SetupTimer::StepClock);
    view_.HidePage(Page::Progress);
  }
}

void Setup::ShowFinishPage() {
  // Guarded, so finishing on one tick and checking again on a later tick shows the page only once.
  if (finish_shown_) return;
  finish_shown_ = true;
  // After an uninstall there is nothing to run. The run option is hidden and cleared so OnFinish
  // cannot start the hub.
  if (uninstalling()) {
    view_.SetChecked(Page::Finish, FinishControl::RunBox, false);
    view_.SetVisible(Page::Finish, FinishControl::RunBox, false);
    view_.SetVisible(Page::Finish, FinishControl::RunLabel, false);
    view_.CoverInvitation();
    if (uninstall_ && !uninstall_->result().kept_folders.empty()) {
      std::u16string kept(texts::kFolderKept);
      for (const std::u16string& folder : uninstall_->result().kept_folders) {
        // Each kept folder goes on its own line under the message.
        kept += u"\r\n";
        kept += folder;
      }
      view_.SetText(Page::Finish, FinishControl::KeptFolder, kept);
      view_.SetVisible(Page::Finish, FinishControl::KeptFolder, true);
    }
  }
  view_.ShowPage(Page::Finish);
  view_.StartTimer(SetupTimer::HideProgress);
}

void Setup::OnCancelProgress() {
  // Only an install has anything to undo. Cancel itself skips a finished or failed run, and the
  // program ends either way.
  if (install_) install_->Cancel();
  view_.End();
}

void Setup::OnUninstall() {
  install_dir_ = view_.Text(Page::Confirm, ConfirmControl::FolderBox);
  while (!install_dir_.empty() && install_dir_.back() == u'\\') install_dir_.pop_back();
  if (install_dir_.empty()) return view_.End();
  std::optional<InstallLog> log;
  // An unreadable or unparsable log leaves `log` empty, and UninstallRun then rebuilds the list
  // from the layout.
  if (const auto text = system_.ReadFile(suite::PathIn(install_dir_, kLogFile)))
    log = ParseLog(*text);
  uninstall_.emplace(system_, platform_.PlacesFor(install_dir_), platform_.WinVer(), log);
  view_.HidePage(Page::Confirm);
  view_.ShowPage(Page::Progress);
  view_.ShowProgress(uninstall_->state());
  step_ = 0;
  view_.StartTimer(SetupTimer::StartDelay);
}

void Setup::OnCancelUninstall() { view_.End(); }

void Setup::OnRunLabel() {
  view_.SetChecked(Page::Finish, FinishControl::RunBox,
                   !view_.Checked(Page::Finish, FinishControl::RunBox));
}

void Setup::OnFinish() {
  // The hub starts only after an install with the run box checked. The community site opens in
  // every case before the program ends.
  if (!uninstalling() && view_.Checked(Page::Finish, FinishControl::RunBox))
    platform_.OpenAsUser(suite::ProgramPath(install_dir_, suite::Program::Hub), install_dir_);
  std::u16string site(web::kCommunitySite);
  site += web::kHomePath;
  platform_.OpenAsUser(site, source_);
  view_.End();
}

}  // namespace norvella::setup
