#pragma once
// The reminder window `Form2`: its load sequence, its lists and the date option, OK, Cancel,
// "中止提醒", the clock line, the step that takes it to the tray, and the tray icon's restore.
// Whether a stored reminder is due is the note's watch (PersonalNote); this window sets, shows
// and stops it.
#include <functional>
#include <string>
#include <string_view>

#include "personal_note/note_view.h"
#include "personal_note/reminder_rules.h"

namespace norvella {
class Clock;
class RunValues;
class SettingsStore;
}  // namespace norvella

namespace norvella::personal_note {

// Timer1 (the clock line, every second) and Timer2 (the tray step, 20 ms after a load).
enum class ReminderTimer { Clock, Tray };

constexpr int IntervalMs(ReminderTimer timer) { return timer == ReminderTimer::Clock ? 1000 : 20; }
constexpr std::optional<ReminderTimer> ReminderTimerOfId(std::uintptr_t id) {
  return TimerOfId<ReminderTimer, ReminderTimer::Tray>(id);
}

enum class ReminderList { Hour, Minute, Month, Day };  // Combo1, Combo2, Combo4, Combo3

struct ReminderState {
  std::u16string caption;
  std::u16string clock_line;
  int hour = 0;  // list positions
  int minute = 0;
  int month = 0;
  int day = 0;
  bool date_option = false;  // Check1
  bool locked = false;       // the lists and the date option are disabled: a reminder is set
  bool stop_shown = false;   // "中止提醒"
  bool TimeListsEnabled() const { return !locked; }
  bool DateListsEnabled() const { return !locked && date_option; }
};

class ReminderView {
 public:
  virtual ~ReminderView() = default;
  // The caption, the clock line, the lists and the labels changed.
  virtual void StateChanged() = 0;
  virtual void ShowWindow() = 0;
  virtual void HideWindow() = 0;
  virtual void StartTimer(ReminderTimer timer) = 0;
  virtual void StopTimer(ReminderTimer timer) = 0;
  // Adds the tray icon with `tip`, or changes its tip when it is there.
  virtual void ShowTrayIcon(std::u16string_view tip) = 0;
  virtual void RemoveTrayIcon() = 0;
  virtual void ShowMessage(std::u16string_view text, std::u16string_view caption,
                           MessageIcon icon) = 0;
  // Unloads the window once the current message is handled.
  virtual void Unload() = 0;
};

struct ReminderServices {
  SettingsStore& store;
  const Clock& clock;
  RunValues& run_values;
  std::u16string program_folder;  // without a trailing backslash
};

class Reminder {
 public:
  Reminder(ReminderView& view, ReminderServices services, ReminderFlags& flags,
           std::function<void()> show_note);

  // The load sequence.
  void Load();
  void OnTimer(ReminderTimer timer);
  void Select(ReminderList list, int position);
  void SetDateOption(bool ticked);
  void Ok();
  // Cancel, and the window's close box.
  void Cancel();
  // "中止提醒".
  void StopReminder();
  // Any notification of the tray icon.
  void OnTrayNotification();
  // The stored reminder fired (the note's watch): the icon goes and the window is unloaded.
  void Fired();

  const ReminderState& state() const { return state_; }

 private:
  StoredReminder ReadStored() const;
  // `ChkDate` and `ChkTime`: the lists from the store, or today and now where a key is missing.
  void RefreshLists();
  std::u16string ArmedTip() const;

  ReminderView& view_;
  ReminderServices services_;
  ReminderFlags& flags_;
  std::function<void()> show_note_;
  ReminderState state_;
};

}  // namespace norvella::personal_note
