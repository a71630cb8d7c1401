// NorvellaA: the personal-edition sticky note. The note window comes first; the reminder window
// is loaded when the note asks for it and unloaded when the reminder says so.
#include <windows.h>
#include <shlobj.h>

#include <memory>

#include "common/win/library.h"
#include "common/win/message_loop.h"
#include "common/win/registry_settings_store.h"
#include "common/win/start_trace.h"
#include "common/win/wide.h"
#include "common/win/win32_clock.h"
#include "common/win/win32_desktop.h"
#include "common/win/win32_file_system.h"
#include "common/win/win32_run_values.h"
#include "common/win/win32_services.h"
#include "personal_note/win/note_window.h"
#include "personal_note/win/reminder_window.h"

namespace {

using norvella::personal_note::ReminderFlags;
using norvella::personal_note::ReminderHost;
using norvella::personal_note::win::NoteWindow;
using norvella::personal_note::win::ReminderWindow;

// The user's desktop folder; shell32 is loaded only when a quick save goes there.
std::u16string DesktopFolder() {
  using Function = HRESULT(WINAPI*)(HWND, int, HANDLE, DWORD, LPWSTR);
  static const auto get =
      norvella::win::LibraryFunction<Function>(L"shell32.dll", "SHGetFolderPathW");
  wchar_t folder[MAX_PATH] = {};
  if (!get || FAILED(get(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, SHGFP_TYPE_CURRENT, folder)))
    return {};
  return norvella::win::FromWide(folder);
}

class NoteProgram final : public ReminderHost {
 public:
  bool Start() {
    const std::u16string folder = norvella::win::ProgramFolder();
    norvella::personal_note::NoteServices services{
        store_,       screen_,
        clipboard_,   keys_,
        starter_,     files_,
        codec_,       clock_,
        folder,       folder + u"\\" + norvella::win::ProgramFileName(),
        DesktopFolder};
    note_ = std::make_unique<NoteWindow>(std::move(services), flags_, *this);
    if (!note_->Create()) return false;
    norvella::win::StartMark("note window created");
    clipboard_.set_owner(note_->hwnd());
    note_->set_unload_reminder([this] { reminder_.reset(); });
    note_->model().Start();
    norvella::win::StartMark("note started");
    return true;
  }

  void ShowReminderWindow() override {
    if (!reminder_) {
      reminder_ = std::make_unique<ReminderWindow>(
          norvella::personal_note::ReminderServices{store_, clock_, run_values_,
                                                    norvella::win::ProgramFolder()},
          flags_, [this] { note_->model().ShowAgain(); }, note_->hwnd());
      if (!reminder_->Create()) {
        reminder_.reset();
        note_->model().ShowAgain();
        return;
      }
      reminder_->model().Load();
    }
    // Going to the tray, the window hides again 20 ms after its load: it is not shown at all.
    if (!flags_.tray_mode) reminder_->ShowWindow();
  }

  // The reminder window's dialog keys, while it is loaded.
  norvella::win::MessageLoopHooks Hooks() {
    return {.window = note_->hwnd(),
            .accelerators = nullptr,
            .key_rules = [this](MSG& msg) { return reminder_ && reminder_->TakeDialogKey(msg); },
            .dialog_keys = false};
  }

  void ReminderFired() override {
    if (reminder_) reminder_->model().Fired();
  }

 private:
  norvella::win::RegistrySettingsStore store_;
  norvella::win::Win32Screen screen_;
  norvella::win::Win32Clipboard clipboard_;
  norvella::win::Win32KeyState keys_;
  norvella::win::Win32ProcessStarter starter_;
  norvella::win::Win32FileSystem files_;
  norvella::win::Win32NarrowCodec codec_;
  norvella::win::Win32Clock clock_;
  norvella::win::Win32RunValues run_values_;
  ReminderFlags flags_;
  std::unique_ptr<NoteWindow> note_;
  std::unique_ptr<ReminderWindow> reminder_;
};

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  norvella::win::StartMark("wWinMain");
  NoteProgram program;
  if (!program.Start()) return 1;
  return norvella::win::RunMessageLoop(program.Hooks());
}
