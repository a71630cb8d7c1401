#pragma once
// The reminder window `Form2`: a captioned window whose client area holds its labels (child
// controls that hold their text), lists, the date option, "中止提醒" and the OK and Cancel
// pictures, and which owns the tray icon and receives its notifications.
#include <windows.h>

#include <functional>
#include <optional>

#include "common/image_button.h"
#include "common/win/control_set.h"
#include "common/win/handles.h"
#include "common/win/image_button_layer.h"
#include "common/win/tray_icon.h"
#include "common/win/window_base.h"
#include "personal_note/reminder.h"

namespace norvella::personal_note::win {

// The tray icon's notifications, and its identifier.
inline constexpr UINT kTrayMessage = WM_APP + 1;
inline constexpr UINT kTrayIconId = 1;

class ReminderWindow final : public norvella::win::WindowBase, public ReminderView {
 public:
  // `note`: the note window, which unloads this one when asked (kUnloadReminderMessage).
  ReminderWindow(ReminderServices services, ReminderFlags& flags, std::function<void()> show_note,
                 HWND note);
  ~ReminderWindow() override;

  bool Create();
  Reminder& model() { return model_; }
  // Tab, the arrows, Enter (OK) and Esc (Cancel) among the window's controls, as in a dialog;
  // true when the message was one of them.
  bool TakeDialogKey(MSG& msg);

  // ReminderView
  void StateChanged() override;
  void ShowWindow() override;
  void HideWindow() override;
  void StartTimer(ReminderTimer timer) override;
  void StopTimer(ReminderTimer timer) override;
  void ShowTrayIcon(std::u16string_view tip) override;
  void RemoveTrayIcon() override;
  void ShowMessage(std::u16string_view text, std::u16string_view caption,
                   MessageIcon icon) override;
  void Unload() override;

 private:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void Paint(HDC dc) const override;
  void OnPointer(UINT message, LPARAM lparam);

  Reminder model_;
  HWND note_;
  ImageButtonSet buttons_;
  norvella::win::ImageButtonLayer layer_{buttons_};
  ImageButtonSet::Id ok_ = 0;
  ImageButtonSet::Id cancel_ = 0;
  std::optional<norvella::win::TrayIcon> tray_;
  norvella::win::ControlSet controls_;
  HWND focused_ = nullptr;  // the control that had the focus when the window was left
  bool unloading_ = false;
};

}  // namespace norvella::personal_note::win
