#pragma once
// The window the personal note's model drives: `Form1` over its skin, with the title and body
// labels `Label1` and `Label2`, their editors `Text1` and `Text2`, and the pictures of its
// control table. The model decides; an implementation only applies what it is told.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/colour.h"
#include "common/geometry.h"
#include "common/skinned_chrome.h"
#include "common/timer_set.h"

namespace norvella::personal_note {

// Timer1 (hot keys and the top edge), Timer2 (rising), and the watch of a stored reminder.
enum class NoteTimer { Poll, Rise, Watch };

constexpr int IntervalMs(NoteTimer timer) {
  switch (timer) {
    case NoteTimer::Poll:
      return 100;
    case NoteTimer::Rise:
      return 20;
    case NoteTimer::Watch:
      return 1000;
  }
  return 0;
}
constexpr std::optional<NoteTimer> NoteTimerOfId(std::uintptr_t id) {
  return TimerOfId<NoteTimer, NoteTimer::Watch>(id);
}

// The title (`Label1`/`Text1`) or the body (`Label2`/`Text2`).
enum class Field { Title, Body };

enum class MessageIcon { Plain, Information, Warning };

// What became of the user's skin picture.
enum class UserSkin {
  Shown,
  LibraryFailed,  // the graphics library did not start
  NoSurface,      // no drawing surface could be made
  DrawFailed,     // the picture could not be read or drawn
};

// The window's chrome (the drag, the pictures) is the SkinnedChrome's ChromeView; this is the rest.
class NoteView {
 public:
  virtual ~NoteView() = default;
  virtual void Hide() = 0;
  // Pictures were shown or hidden: paint them again.
  virtual void PicturesChanged() = 0;
  // The window's outer rectangle in screen twips.
  virtual TwipRect Bounds() const = 0;
  virtual void MoveTo(TwipPoint top_left) = 0;
  virtual void SetHeight(int twips) = 0;
  virtual void SetTopmost(bool topmost) = 0;
  // Shows the window where it is, without taking the focus from another program.
  virtual void ShowNote() = 0;
  // Shows the window and brings it in front of the others.
  virtual void BringToFront() = 0;

  // Draws the picture file at the canvas origin at its own size, cut at the window's size, in
  // place of the built-in skin; on failure the built-in skin stays.
  virtual UserSkin ShowUserSkin(std::u16string_view path) = 0;
  // The title's text colour; nothing: the design colour.
  virtual void SetTitleColour(std::optional<Colour> colour) = 0;

  // The labels, editors and pictures changed: show them as the model has them.
  virtual void ControlsChanged() = 0;
  // The text of an editor (a line break in the body is CR LF); editors hold it shown or not. A
  // text set puts the caret at its end.
  virtual std::u16string EditorText(Field field) const = 0;
  virtual void SetEditorText(Field field, std::u16string_view text) = 0;
  virtual void FocusEditor(Field field) = 0;

  // A message box in front of the other windows; returns when the user has closed it.
  virtual void ShowMessage(std::u16string_view text, std::u16string_view caption,
                           MessageIcon icon) = 0;
  // A question with OK and Cancel; true for OK.
  virtual bool AskOkCancel(std::u16string_view text, std::u16string_view caption) = 0;

  virtual void StartTimer(NoteTimer timer) = 0;
  virtual void StopTimer(NoteTimer timer) = 0;
  virtual void EndProgram() = 0;
};

// What the note asks of the program around it: the reminder window `Form2` and its tray icon.
class ReminderHost {
 public:
  virtual ~ReminderHost() = default;
  // Shows the reminder window, loading it first when it is not loaded.
  virtual void ShowReminderWindow() = 0;
  // A stored reminder fired: the tray icon goes and the reminder window is unloaded.
  virtual void ReminderFired() = 0;
};

// The flags the note and the reminder window share.
struct ReminderFlags {
  bool armed = false;       // the reminder window watches a stored reminder
  bool icon_shown = false;  // the tray icon is there
  bool tray_mode = false;   // the reminder window goes to the tray as soon as it has loaded
};

}  // namespace norvella::personal_note
