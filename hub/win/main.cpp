// NVGuide: the start hub. The launcher window is its home; the settings centre and the global
// settings are made afresh each time the launcher hands over to one of them, and go when they
// hand back, so every opening reads the store anew.
#include <windows.h>

#include <memory>

#include "common/win/folder_dialog.h"
#include "common/win/message_loop.h"
#include "common/win/registry_settings_store.h"
#include "common/win/start_trace.h"
#include "common/win/win32_desktop.h"
#include "common/win/win32_run_values.h"
#include "common/win/win32_services.h"
#include "hub/launcher.h"
#include "hub/win/global_settings_window.h"
#include "hub/win/hub_services.h"
#include "hub/win/launcher_window.h"
#include "hub/win/settings_centre_window.h"

namespace {

using namespace norvella;
using namespace norvella::hub;
using norvella::hub::win::GlobalSettingsWindow;
using norvella::hub::win::LauncherWindow;
using norvella::hub::win::SettingsCentreWindow;

class HubProgram final : public HubHost {
 public:
  // Members are built in declaration order, so the services and folder_ exist before the launcher
  // that takes them. launcher_window_ only keeps a reference to launcher_, which is built right
  // after it.
  HubProgram()
      : folder_(norvella::win::ProgramFolder()),
        launcher_window_(launcher_),
        launcher_(launcher_window_, {starter_, shell_, *this, folder_}) {}

  bool Start() {
    if (!launcher_window_.Create(launcher_)) return false;
    norvella::win::StartMark("launcher created");
    launcher_window_.Show();
    norvella::win::StartMark("launcher shown");
    ::UpdateWindow(launcher_window_.hwnd());
    norvella::win::EndStartTrace("launcher painted");
    return true;
  }

  // HubHost
  void OpenSettingsCentre() override {
    // Only one settings window exists at a time; a request made while one is open is ignored.
    if (centre_ || global_) return;
    centre_ = std::make_unique<SettingsCentreWindow>(SettingsCentreServices{
        store_, picture_files_, shell_, *this, folder_, norvella::win::UserDataFolder()});
    // A window that fails to create is dropped at once, leaving the launcher as it was.
    if (!centre_->Create()) {
      centre_.reset();
      return;
    }
    HandOver(launcher_window_, static_cast<SettingsCentreView&>(*centre_));
  }
  void OpenGlobalSettings() override {
    if (centre_ || global_) return;
    global_ = std::make_unique<GlobalSettingsWindow>(
        GlobalSettingsServices{store_, startup_, folder_dialog_, desktop_, *this, folder_,
                               norvella::win::ProgramFileName()});
    if (!global_->Create()) {
      global_.reset();
      return;
    }
    HandOver(launcher_window_, static_cast<GlobalSettingsView&>(*global_));
  }
  void BackToLauncher() override {
    if (centre_) HandOver(static_cast<SettingsCentreView&>(*centre_), launcher_window_);
    if (global_) HandOver(static_cast<GlobalSettingsView&>(*global_), launcher_window_);
    // The settings window is still handling the release that brought it here: it goes after.
    launcher_window_.Later([this] {
      // Both are reset because at most one is set. Clearing them also reopens the guard in the two
      // Open methods.
      centre_.reset();
      global_.reset();
    });
  }
  // Posts WM_QUIT with exit code 0 for the message loop.
  void EndHub() override { ::PostQuitMessage(0); }

 private:
  norvella::win::RegistrySettingsStore store_;
  norvella::win::Win32RunValues startup_;
  norvella::win::Win32ProcessStarter starter_;
  norvella::win::Win32Shell shell_;
  norvella::win::Win32FolderDialog folder_dialog_;
  norvella::hub::win::Win32PictureFiles picture_files_;
  norvella::hub::win::Win32DesktopFolder desktop_;
  std::u16string folder_;
  LauncherWindow launcher_window_;
  Launcher launcher_;
  // Declared last, so the settings windows are destroyed before the launcher and the services they
  // were given.
  std::unique_ptr<SettingsCentreWindow> centre_;
  std::unique_ptr<GlobalSettingsWindow> global_;
};

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  norvella::win::StartMark("wWinMain");
  HubProgram program;
  // Returns exit code 1 when the launcher window cannot be created.
  if (!program.Start()) return 1;
  return norvella::win::RunMessageLoop();
}
