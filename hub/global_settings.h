#pragma once
// The global settings' model: which programs start with Windows (the per-user Run values), the
// personal note's quick-save folder, what the notes remember, whether the personal note stays on
// top and the practical note keeps to the screen's edges, and clearing the whole configuration.
// Nothing is written until OK.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/folder_chooser.h"
#include "common/run_values.h"
#include "common/settings_store.h"
#include "common/skinned_chrome.h"
#include "hub/desktop_folder.h"
#include "hub/hub_host.h"

namespace norvella::hub {

// The check boxes, in their order on the page.
enum class Box { Check1, Check2, Check4, Check9, Check10, Check5, Check6, Check11, Check7, Check12,
                 Check8, Count };
inline constexpr int kBoxes = static_cast<int>(Box::Count);

struct BoxDesign {
  Box box;
  std::u16string_view caption;
  TwipRect place;
};
inline constexpr int kBoxHeight = 375;
inline constexpr std::array<BoxDesign, kBoxes> kBoxDesigns = {{
    {Box::Check1, u"个性版Norvella随系统启动", {3120, 1200, 3600, kBoxHeight}},
    {Box::Check2, u"普通版Norvella随系统启动", {3120, 1560, 3600, kBoxHeight}},
    {Box::Check4, u"Norvella启动向导随系统启动", {3120, 1920, 3600, kBoxHeight}},
    {Box::Check9, u"记忆便利贴中的文字", {3120, 3000, 2040, kBoxHeight}},
    {Box::Check10, u"保持窗体最前", {5280, 3000, 2040, kBoxHeight}},
    {Box::Check5, u"自定义快速保存路径：", {3120, 3480, 3600, kBoxHeight}},
    {Box::Check6, u"记忆便利贴大小", {3120, 4800, 2040, kBoxHeight}},
    {Box::Check11, u"记忆便利贴透明度", {5280, 4800, 2040, kBoxHeight}},
    {Box::Check7, u"记忆便利贴位置", {3120, 5160, 2040, kBoxHeight}},
    {Box::Check12, u"自动吸附桌面边缘", {5280, 5160, 2040, kBoxHeight}},
    {Box::Check8, u"记忆便利贴中的文字", {3120, 5520, 2040, kBoxHeight}},
}};
// `Text1`, the quick-save folder: a borderless text box.
inline constexpr TwipRect kQuickSaveBox{3120, 3960, 4095, 270};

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
  StartupValues& startup;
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
