// NV_Setup: the installer and uninstaller. Four skinned windows over one model; the uninstaller,
// when it runs from the installation folder, hands over to a copy of itself in the temporary
// folder so that nothing of the suite holds the folder open.
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include <array>
#include <memory>

#include "common/folder_chooser.h"
#include "common/suite_layout.h"
#include "common/utf.h"
#include "common/win/folder_dialog.h"
#include "common/win/message_loop.h"
#include "common/win/view_helpers.h"
#include "common/win/wide.h"
#include "common/win/win32_services.h"
#include "common/win/window_text.h"
#include "setup/controls.h"
#include "setup/setup.h"
#include "setup/win/setup_window.h"
#include "setup/win/win32_setup.h"

namespace norvella::setup::win {
namespace {

using norvella::win::FromWide;
using norvella::win::ToWide;

// The copy of the uninstaller that runs from the temporary folder.
constexpr std::u16string_view kTemporaryUninstaller = u"Norvella_Uninstall.exe";

// The buffer holds twice MAX_PATH characters; GetModuleFileNameW returns the count it copied, and
// 0 on failure gives an empty path, which then matches neither the copy nor the installed
// uninstaller.
std::u16string OwnPath() {
  wchar_t path[MAX_PATH * 2] = {};
  const DWORD n = ::GetModuleFileNameW(nullptr, path, MAX_PATH * 2);
  return n == 0 ? std::u16string() : FromWide(std::wstring_view(path, n));
}

// GetTempPathW returns the length written, or the size it needs when the buffer is too small (more
// than MAX_PATH), so both 0 and an oversized result give an empty folder.
std::u16string TemporaryFolder() {
  wchar_t temp[MAX_PATH + 1] = {};
  const DWORD n = ::GetTempPathW(MAX_PATH + 1, temp);
  std::u16string folder = n == 0 || n > MAX_PATH ? std::u16string() : FromWide(temp);
  while (!folder.empty() && folder.back() == u'\\') folder.pop_back();
  return folder;
}

// Started as the installed "Uninstall.exe" with this version installed: starts a copy of itself
// from the temporary folder and says so, so that this process can end and free its file.
bool HandedToTemporaryCopy() {
  // Only the uninstall mode hands over; when DecideMode chooses any other mode, this process runs
  // the installer itself.
  const ModeDecision decision =
      DecideMode(ReadEntryValue(u"DisplayVersion"), ReadEntryValue(u"DisplayIcon"));
  if (decision.mode != Mode::Uninstall) return false;
  const std::u16string own = OwnPath();
  const std::u16string folder = FolderFromUninstallString(ReadEntryValue(u"UninstallString"));
  const std::u16string temp = TemporaryFolder();
  // Without a recorded folder or a temporary folder there is nowhere to compare against or copy
  // to, so the uninstaller runs where it is.
  if (folder.empty() || temp.empty()) return false;
  const std::u16string copy = suite::PathIn(temp, kTemporaryUninstaller);
  // The letter case is ignored, since Windows paths can differ in case and still name the same
  // file.
  if (EqualsIgnoreAsciiCase(own, copy)) {
    // This is the copy: it goes at the next restart, as a file in use cannot go sooner.
    ::MoveFileExW(ToWide(copy).c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
    return false;
  }
  // Only the uninstaller file inside the recorded installation folder hands over; a copy started
  // from anywhere else runs in place.
  if (!EqualsIgnoreAsciiCase(own, suite::PathIn(folder, suite::kUninstallerFile))) return false;
  // FALSE lets the copy overwrite one left in the temporary folder by an earlier run.
  if (!::CopyFileW(ToWide(own).c_str(), ToWide(copy).c_str(), FALSE)) return false;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // The command line is the quoted path alone, held in a writable string because CreateProcessW
  // may modify the buffer it is given.
  std::wstring command = L"\"" + ToWide(copy) + L"\"";
  const std::wstring temp_w = ToWide(temp);
  // The temporary folder is the new process's working folder, so the new process does not hold the
  // installation folder as its current directory either.
  if (!::CreateProcessW(ToWide(copy).c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        temp_w.c_str(), &startup, &process))
    return false;
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  // The handles are closed without waiting, and wWinMain then returns at once, releasing the
  // installed file.
  return true;
}

// Implements SetupView over four SetupWindows, one per Page, and routes their clicks and timer
// ticks into the Setup model.
class SetupApp final : public SetupView {
 public:
  // Members are built in declaration order, so system_ and platform_ exist before setup_ takes
  // references to them, and setup_ exists before the windows that take it.
  SetupApp()
      : setup_(*this, platform_, system_, norvella::win::ProgramFolder()),
        windows_{std::make_unique<SetupWindow>(setup_, Page::Wizard),
                 std::make_unique<SetupWindow>(setup_, Page::Progress),
                 std::make_unique<SetupWindow>(setup_, Page::Confirm),
                 std::make_unique<SetupWindow>(setup_, Page::Finish)} {}

  // Each page gets only the handlers it needs: the wizard its clicks, the progress window its
  // timer ticks, the confirmation none, and the finish page its run label and timer; && stops at
  // the first window that cannot be made.
  bool Create() {
    const auto timer = [this](SetupTimer t) { setup_.OnTimer(t); };
    SetupWindow::Handlers wizard;
    wizard.control_clicked = [this](ControlIndex i) {
      setup_.OnWizardControl(i.As<WizardControl>());
    };
    SetupWindow::Handlers progress;
    progress.timer = timer;
    SetupWindow::Handlers finish;
    finish.control_clicked = [this](ControlIndex i) {
      if (i == FinishControl::RunLabel) setup_.OnRunLabel();
    };
    finish.timer = timer;
    const bool made = Window(Page::Wizard).Create(kWizardControls, u"wizardpage", wizard) &&
                      Window(Page::Progress).Create(kProgressControls, u"progresspage", progress) &&
                      Window(Page::Confirm).Create(kConfirmControls, u"confirmpage", {}) &&
                      Window(Page::Finish).Create(kFinishControls, u"finishpage", finish);
    if (!made) return false;
    // Each button gets a normal and a hot picture; the browse button has no hot one.
    // PicturesChanged then runs once per window, after all pictures are set.
    Window(Page::Wizard).SetButtonPictures(PageButton::Main, u"install", u"install2");
    Window(Page::Wizard).SetButtonPictures(PageButton::Browse, u"browse", {});
    Window(Page::Progress).SetButtonPictures(PageButton::Main, u"cancel", u"cancel2");
    Window(Page::Confirm).SetButtonPictures(PageButton::Main, u"uninstall", u"uninstall2");
    Window(Page::Confirm).SetButtonPictures(PageButton::Second, u"back", u"back2");
    Window(Page::Finish).SetButtonPictures(PageButton::Main, u"finish", u"finish2");
    for (auto& window : windows_) window->PicturesChanged();
    return true;
  }

  Setup& setup() { return setup_; }
  // Null until a page has been shown, which leaves message boxes without an owner.
  HWND Shown() const { return shown_ ? shown_->hwnd() : nullptr; }
  HWND FirstWindow() const { return Window(Page::Wizard).hwnd(); }

  // SetupView
  void ShowPage(Page page) override {
    SetupWindow& window = Window(page);
    // A newly shown page takes the place of the visible page shown last, so a window the user
    // moved keeps its spot across pages; otherwise the page appears at its own position.
    if (shown_ && shown_ != &window && ::IsWindowVisible(shown_->hwnd()))
      window.ShowAt(shown_->Position());
    else
      window.Show();
    shown_ = &window;
  }
  void HidePage(Page page) override { Window(page).Hide(); }
  std::u16string Text(Page page, ControlIndex control) const override {
    return Window(page).controls().Text(control);
  }
  void SetText(Page page, ControlIndex control, std::u16string_view text) override {
    Window(page).controls().SetText(control, text);
  }
  void SetVisible(Page page, ControlIndex control, bool visible) override {
    Window(page).controls().SetVisible(control, visible);
  }
  bool Checked(Page page, ControlIndex control) const override {
    return Window(page).controls().Checked(control);
  }
  void SetChecked(Page page, ControlIndex control, bool checked) override {
    Window(page).controls().SetChecked(control, checked);
  }
  void FocusAtEnd(Page page, ControlIndex control) override {
    const HWND box = Window(page).controls()[control];
    if (!box) return;
    ::SetFocus(box);
    // EM_SETSEL with both ends at the text length puts the caret after the last character with
    // nothing selected.
    const int end = ::GetWindowTextLengthW(box);
    ::SendMessageW(box, EM_SETSEL, end, end);
  }
  void SetInstallEnabled(bool enabled) override {
    SetupWindow& window = Window(Page::Wizard);
    window.page().buttons().SetEnabled(window.page().button(PageButton::Main), enabled);
    // A picture does not grey itself: the disabled button has a grey picture of its own.
    window.SetButtonPictures(PageButton::Main, enabled ? u"install" : u"installoff", u"install2");
    window.PicturesChanged();
  }
  void SetBrowseVisible(bool visible) override {
    SetupWindow& window = Window(Page::Wizard);
    const auto id = window.page().button(PageButton::Browse);
    if (visible)
      window.page().buttons().Show(id);
    else
      window.page().buttons().Hide(id);
    window.PicturesChanged();
  }
  void ShowProgress(const ProgressState& state) override {
    Window(Page::Progress).ShowProgress(state);
  }
  void CoverInvitation() override { Window(Page::Finish).CoverInvitation(); }
  void StartTimer(SetupTimer timer) override { TimerWindow(timer).StartTimer(timer); }
  void StopTimer(SetupTimer timer) override { TimerWindow(timer).StopTimer(timer); }
  void ShowInformation(std::u16string_view title, std::u16string_view text) override {
    norvella::win::ShowMessageBox(Shown(), text, title, MB_OK | MB_ICONINFORMATION);
  }
  bool AskYesNo(std::u16string_view title, std::u16string_view text) override {
    return norvella::win::ShowMessageBox(Shown(), text, title, MB_YESNO | MB_ICONQUESTION) == IDYES;
  }
  std::u16string ChooseFolder(std::u16string_view caption) override {
    ChooseDir chooser(folder_dialog_);
    chooser.caption = caption;
    chooser.flags = 0;
    // The chooser's owner is a plain integer, so the window handle is cast to one.
    chooser.owner = reinterpret_cast<std::uintptr_t>(Shown());
    chooser.GetFolder();
    return chooser.folder;
  }
  // PostQuitMessage makes RunMessageLoop return, after the message being handled now.
  void End() override { ::PostQuitMessage(0); }

 private:
  // Indexing by the enum's value relies on Page's order (Wizard, Progress, Confirm, Finish)
  // matching the order windows_ is built in.
  SetupWindow& Window(Page page) const { return *windows_[static_cast<std::size_t>(page)]; }
  // The finish page hides the progress window on its own clock; the steps run on the progress
  // window's.
  SetupWindow& TimerWindow(SetupTimer timer) const {
    return Window(timer == SetupTimer::HideProgress ? Page::Finish : Page::Progress);
  }

  norvella::win::Win32FolderDialog folder_dialog_;
  Win32SetupSystem system_;
  Win32SetupPlatform platform_;
  Setup setup_;
  std::array<std::unique_ptr<SetupWindow>, 4> windows_;
  SetupWindow* shown_ = nullptr;
};

}  // namespace
}  // namespace norvella::setup::win

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  using namespace norvella::setup::win;
  // The handover comes before any window or COM setup, so a process that hands over ends having
  // created nothing.
  if (HandedToTemporaryCopy()) return 0;
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  ::InitCommonControlsEx(&controls);
  ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  // Stays 1 when a window cannot be created; otherwise it becomes the loop's result.
  int exit_code = 1;
  {
    // The inner block destroys the app and its windows before CoUninitialize.
    SetupApp app;
    if (app.Create()) {
      app.setup().Start();
      // The page shown answers Tab, Shift+Tab and Space between its boxes as a dialog does.
      norvella::win::MessageLoopHooks hooks;
      hooks.window = app.FirstWindow();
      hooks.key_rules = [&app](MSG& msg) {
        const HWND shown = app.Shown();
        // IsDialogMessageW returns nonzero when it handled the key itself, in which case the loop
        // does not dispatch the message again.
        return shown && ::IsDialogMessageW(shown, &msg) != FALSE;
      };
      exit_code = norvella::win::RunMessageLoop(hooks);
    }
  }
  ::CoUninitialize();
  return exit_code;
}
