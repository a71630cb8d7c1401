/*
 * Drives the reminder window without touching Win32: Load reads the four stored keys through
 * ReadStored, fills ReminderState from them or from the clock, and sets the ReminderFlags it
 * shares with the note. Every change the window must show ends in view_.StateChanged(). Ok checks
 * the chosen date, writes hour and minute (and, with the date option, month, day and a run
 * command), then shows the tray icon; StopReminder removes the keys again. The Clock timer redraws
 * the clock line each tick, and the Tray timer hides the window into the tray once after a load
 * when tray_mode is set. Cancel, a tray notification and Fired each end in view_.Unload().
 */
#include "personal_note/reminder.h"

#include <algorithm>

#include "common/clock.h"
#include "common/note_settings.h"
#include "common/run_values.h"
#include "common/suite_layout.h"
#include "personal_note/texts.h"

namespace norvella::personal_note {
namespace {

namespace key = personal_key;

// Pulls a list position into 0..count-1: Clamp(31, kDays) gives 30 and Clamp(-1, kMonths) gives 0.
// std::clamp needs count to be at least 1; every caller here passes a positive constant.
int Clamp(int position, int count) { return std::clamp(position, 0, count - 1); }

// The name of the run value that Ok writes when the date option is ticked.
constexpr std::u16string_view kRunValueName = u"NorvellaA";

}  // namespace

Reminder::Reminder(ReminderView& view, ReminderServices services, ReminderFlags& flags,
                   std::function<void()> show_note)
    : view_(view),
      services_(std::move(services)),
      flags_(flags),
      show_note_(std::move(show_note)) {}

// Each key is read on its own, so a missing key leaves only its optional empty: a stored hour and
// minute with no month reads as HasTime but not HasDate.
StoredReminder Reminder::ReadStored() const {
  return {ReadKey(services_.store, key::kMonth), ReadKey(services_.store, key::kDay),
          ReadKey(services_.store, key::kHour), ReadKey(services_.store, key::kMinute)};
}

void Reminder::Load() {
  // Cleared first so that a store with no reminder keys leaves the reminder disarmed and no icon
  // recorded.
  flags_.armed = false;
  flags_.icon_shown = false;
  const LocalTime now = services_.clock.Now();
  state_ = {};
  state_.caption = std::u16string(text::kReminderCaption);
  state_.clock_line = std::u16string(text::kClockPrefix) + services_.clock.DateTimeText(now);
  // The clock's month and day start at 1 and list positions at 0: on 5 March, month 3 and day 5
  // give positions 2 and 4.
  state_.month = Clamp(now.month - 1, kMonths);
  state_.day = Clamp(now.day - 1, kDays);
  const StoredReminder stored = ReadStored();
  // A stored date takes over the caption and the date positions and locks the lists; changing them
  // needs StopReminder first.
  if (stored.HasDate()) {
    state_.caption = CaptionWithDate(*stored.month, *stored.day);
    state_.month = Clamp(*stored.month, kMonths);
    state_.day = Clamp(*stored.day, kDays);
    flags_.armed = true;
    state_.stop_shown = true;
    state_.locked = true;
  }
  // Hour and minute positions equal their values, so at 14:07 with no stored time the positions
  // are 14 and 7.
  state_.hour = Clamp(stored.hour.value_or(now.hour), kHours);
  state_.minute = Clamp(stored.minute.value_or(now.minute), kMinutes);
  // A time with no date is due at that hour and minute on any day (IsDue), so a stored time arms
  // the reminder by itself.
  if (stored.HasTime()) {
    flags_.armed = true;
    state_.stop_shown = true;
    state_.locked = true;
  }
  view_.StateChanged();
  // The Tray timer is stopped on its first tick in OnTimer, so each load runs the tray step once.
  view_.StartTimer(ReminderTimer::Clock);
  view_.StartTimer(ReminderTimer::Tray);
}

// Used only while armed, so the lists show the stored reminder rather than whatever the user last
// picked; missing keys fall back to today and now, as in Load.
void Reminder::RefreshLists() {
  const LocalTime now = services_.clock.Now();
  const StoredReminder stored = ReadStored();
  state_.month = Clamp(stored.HasDate() ? *stored.month : now.month - 1, kMonths);
  state_.day = Clamp(stored.HasDate() ? *stored.day : now.day - 1, kDays);
  state_.hour = Clamp(stored.hour.value_or(now.hour), kHours);
  state_.minute = Clamp(stored.minute.value_or(now.minute), kMinutes);
}

std::u16string Reminder::ArmedTip() const {
  // Asks the store, not date_option: Load resets the state, so after a reload date_option is false
  // even when a date is stored.
  if (ReadStored().HasDate())
    return DateReminderTip(state_.month, state_.day, state_.hour, state_.minute);
  return TimeReminderTip(state_.hour, state_.minute);
}

void Reminder::OnTimer(ReminderTimer timer) {
  if (timer == ReminderTimer::Tray) {
    view_.StopTimer(ReminderTimer::Tray);
    // The timer is already stopped, so with tray_mode clear the window simply stays shown.
    if (!flags_.tray_mode) return;
    view_.HideWindow();
    std::u16string tip = NotArmedTip();
    if (flags_.armed) {
      RefreshLists();
      tip = ArmedTip();
    }
    view_.StateChanged();
    view_.ShowTrayIcon(tip);
    flags_.icon_shown = true;
    view_.ShowMessage(text::kHiddenToTray, text::kHiddenCaption, MessageIcon::Information);
    return;
  }
  // Any timer other than Tray is the one-second clock tick.
  state_.clock_line =
      std::u16string(text::kClockPrefix) + services_.clock.DateTimeText(services_.clock.Now());
  if (flags_.armed) RefreshLists();
  view_.StateChanged();
}

// No StateChanged: the list already shows the pick. An out-of-range position, such as -1, is
// pulled to the nearest end.
void Reminder::Select(ReminderList list, int position) {
  switch (list) {
    case ReminderList::Hour:
      state_.hour = Clamp(position, kHours);
      break;
    case ReminderList::Minute:
      state_.minute = Clamp(position, kMinutes);
      break;
    case ReminderList::Month:
      state_.month = Clamp(position, kMonths);
      break;
    case ReminderList::Day:
      state_.day = Clamp(position, kDays);
      break;
  }
}

void Reminder::SetDateOption(bool ticked) {
  state_.date_option = ticked;
  // Redrawn so the month and day lists follow DateListsEnabled.
  view_.StateChanged();
}

void Reminder::Ok() {
  // A date that no year has would never fire: say so now, while the user can choose again.
  if (state_.date_option && !DayExistsInSomeYear(state_.month + 1, state_.day + 1)) {
    view_.ShowMessage(text::kNoSuchDate, text::kReminderCaption, MessageIcon::Warning);
    return;
  }
  // Nothing is stored unless the date check passed: positions month 1 and day 29 ask for 2/30,
  // which no year has, so the method returns after the warning.
  flags_.armed = true;
  view_.HideWindow();
  SettingsStore& store = services_.store;
  WriteKey(store, key::kHour, std::optional<int>(state_.hour));
  WriteKey(store, key::kMinute, std::optional<int>(state_.minute));
  std::u16string tip;
  if (state_.date_option) {
    const std::u16string program =
        suite::ProgramPath(services_.program_folder, suite::Program::PersonalNote);
    // The run command lets the program start with the system, so the note's watch is running on
    // the stored date.
    services_.run_values.Write(kRunValueName, RunCommandFor(program));
    WriteKey(store, key::kMonth, std::optional<int>(state_.month));
    WriteKey(store, key::kDay, std::optional<int>(state_.day));
    tip = DateReminderTip(state_.month, state_.day, state_.hour, state_.minute);
  } else {
    tip = TimeReminderTip(state_.hour, state_.minute);
  }
  view_.ShowTrayIcon(tip);
  flags_.icon_shown = true;
  view_.ShowMessage(ReminderSetMessage(state_.hour, state_.minute), text::kReminderCaption,
                    MessageIcon::Information);
}

void Reminder::Cancel() {
  view_.HideWindow();
  // The note is shown again before the reminder window goes.
  show_note_();
  view_.Unload();
}

void Reminder::StopReminder() {
  // All four keys go, so the next ReadStored has neither a date nor a time.
  for (const auto* k : {&key::kMonth, &key::kDay, &key::kHour, &key::kMinute})
    services_.store.RemoveSetting(key::kSection, k->name);
  flags_.armed = false;
  state_.locked = false;
  view_.StateChanged();
}

void Reminder::OnTrayNotification() {
  // Notifications before the icon was added are ignored.
  if (!flags_.icon_shown) return;
  view_.RemoveTrayIcon();
  flags_.icon_shown = false;
  // Cleared so that a later ShowReminderWindow shows the window instead of sending it straight to
  // the tray.
  flags_.tray_mode = false;
  show_note_();
  view_.Unload();
}

void Reminder::Fired() {
  view_.RemoveTrayIcon();
  flags_.armed = false;
  flags_.icon_shown = false;
  // The clock timer stops before the unload, so no further tick reaches this object.
  view_.StopTimer(ReminderTimer::Clock);
  view_.Unload();
}

}  // namespace norvella::personal_note
