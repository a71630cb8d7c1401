#pragma once
// The global settings' model: which programs start with Windows (the per-user Run values), the
// personal note's quick-save folder, what the notes remember, whether the personal note stays on
// top and the practical note keeps to the screen's edges, and clearing the whole configuration.
// Nothing is written until OK.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/control_table.h"
#include "common/folder_chooser.h"
#include "common/run_values.h"
#include "common/settings_store.h"
#include "common/skinned_chrome.h"
#include "hub/desktop_folder.h"
#include "hub/hub_host.h"

namespace norvella::hub {

// The check boxes, in their order on the page.
enum class Box {
  Check1,
  Check2,
  Check4,
  Check9,
  Check10,
  Check5,
  Check6,
  Check11,
  Check7,
  Check12,
  Check8,
  Count
};
inline constexpr int kBoxes = static_cast<int>(Box::Count);

// The page's standard controls as a table, indexed by `Box` and then `Text1`, the quick-save
// folder (a borderless text box).
inline constexpr int kQuickSaveBox = kBoxes;
std::span<const ControlRecord> GlobalSettingsControls();
// A box's caption, as the table has it.
std::u16string_view BoxCaption(Box box);

class GlobalSettingsView : public ChromeView {
 public:
  virtual void SetBox(Box box, bool ticked) = 0;
  // `Text1` with its text, and whether it and `browse` take input.
  virtual void SetQuickSaveFolder(std::u16string_view text, bool enabled) = 0;
  // `Text1` takes the focus with the caret at the end of its text.
  virtual void FocusQuickSaveFolder() = 0;
  // The clear-configuration question; true when the user answers OK.
  virtual bool ConfirmClear() = 0;
  // The window, as the owner of the folder chooser.
  virtual std::uintptr_t owner() const = 0;
};

struct GlobalSettingsServices {
  SettingsStore& store;
  RunValues& startup;
  FolderDialog& folders;
  const DesktopFolder& desktop;
  HubHost& host;
  std::u16string folder;     // the hub's own folder, without a trailing backslash
  std::u16string file_name;  // the hub's own file name ("NVGuide.exe")
};

class GlobalSettings final : public SkinnedChrome {
 public:
  GlobalSettings(GlobalSettingsView& view, GlobalSettingsServices services);

  // Reads the Run values and the store into the page (the window's load).
  void Load();

  bool ticked(Box box) const { return boxes_[static_cast<size_t>(box)]; }
  const std::u16string& quick_save_folder() const { return quick_save_; }  // `Text1`
  const std::u16string& message() const { return message_; }               // `Label6`

  enum class Button { BK, Cleaner, OK, CANCEL, CBack, browse, Count };
  Id button(Button b) const { return ids_[static_cast<size_t>(b)]; }

  // The program file a Run value starts, in this installation.
  std::u16string RunTarget(std::u16string_view value_name) const;

  // The user's changes and the buttons' handlers.
  void SetTicked(Box box, bool ticked);
  void EditQuickSaveFolder(std::u16string_view text);
  void Browse();
  void Save();
  void ClearConfiguration();

 protected:
  void RestorePage() override;
  void OnAction(Id id, MouseButton button) override;
  void OnClose() override;

 private:
  GlobalSettingsView& settings_view() { return static_cast<GlobalSettingsView&>(view()); }
  void QuickSaveBoxChanged();

  GlobalSettingsServices services_;
  std::array<bool, kBoxes> boxes_{};
  std::u16string quick_save_;
  std::u16string message_;
  bool saved_ = false;
  std::array<Id, static_cast<size_t>(Button::Count)> ids_{};
};

}  // namespace norvella::hub
