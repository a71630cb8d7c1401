/*
 * Test doubles for the note's window (one object for NoteView and ChromeView) and for the reminder
 * window. They record each call in public fields and return answers the test sets beforehand, so a
 * test arranges its answers first and inspects the recorded state afterwards. Both views log their
 * messages as Message values.
 */
#pragma once
// Doubles of the personal note's window, of the program around it and of the reminder window.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "personal_note/note.h"
#include "personal_note/reminder.h"

namespace norvella::personal_note::testing {

struct Message {
  std::u16string text;
  std::u16string caption;
  MessageIcon icon;
  // This is copied from FakeNoteView::shown when the message is logged; the reminder view always
  // logs false.
  bool note_shown;  // whether the note showed while the message did
  friend bool operator==(const Message&, const Message&) = default;
};

// One object serves both interfaces, so a drag, ShowAt and MoveTo all move the same bounds.
class FakeNoteView final : public NoteView, public ChromeView {
 public:
  TwipRect bounds{5400, 3300, 3600, 4200};  // centred, as the window is made
  bool topmost = false;
  bool shown = false;
  bool ended = false;
  int drags = 0;
  int brought_to_front = 0;
  std::optional<Colour> title_colour;
  UserSkin user_skin_result = UserSkin::Shown;
  std::vector<std::u16string> user_skins;  // pictures asked for
  std::map<Field, std::u16string> editors;
  // Only SetEditorText counts here, so comparing this count before and after an action shows
  // whether an editor's text was rewritten.
  int editor_writes = 0;  // texts put into an editor (which resets its caret and its undo)
  std::optional<Field> focused;
  std::set<NoteTimer> timers;
  std::vector<Message> messages;
  // AskOkCancel returns this flag and logs its question with the Plain icon.
  bool answer_ok = true;
  // What a drag moves the window to, when set.
  std::optional<TwipPoint> drag_to;

  // ChromeView
  void StartWindowDrag() override {
    ++drags;
    // Without drag_to, a drag is only counted and the window does not move.
    if (drag_to) bounds.left = drag_to->x, bounds.top = drag_to->y;
  }
  void Minimise() override {}
  void PicturesChanged() override {}
  TwipPoint Position() const override { return bounds.Origin(); }
  void ShowAt(TwipPoint p) override {
    MoveTo(p);
    shown = true;
  }
  void Hide() override { shown = false; }

  // NoteView
  TwipRect Bounds() const override { return bounds; }
  void MoveTo(TwipPoint p) override { bounds.left = p.x, bounds.top = p.y; }
  void SetHeight(int twips) override { bounds.height = twips; }
  void SetTopmost(bool on) override { topmost = on; }
  void ShowNote() override { shown = true; }
  void BringToFront() override {
    shown = true;
    ++brought_to_front;
  }
  UserSkin ShowUserSkin(std::u16string_view path) override {
    // Every path asked for is recorded, and the result is whatever user_skin_result holds.
    user_skins.emplace_back(path);
    return user_skin_result;
  }
  void SetTitleColour(std::optional<Colour> colour) override { title_colour = colour; }
  void ControlsChanged() override {}
  std::u16string EditorText(Field f) const override {
    const auto it = editors.find(f);
    // A field that has never been written reads as empty.
    return it == editors.end() ? std::u16string() : it->second;
  }
  void SetEditorText(Field f, std::u16string_view t) override {
    editors[f] = std::u16string(t);
    ++editor_writes;
  }
  void FocusEditor(Field f) override { focused = f; }
  void ShowMessage(std::u16string_view text, std::u16string_view caption,
                   MessageIcon icon) override {
    messages.push_back({std::u16string(text), std::u16string(caption), icon, shown});
  }
  bool AskOkCancel(std::u16string_view text, std::u16string_view caption) override {
    messages.push_back({std::u16string(text), std::u16string(caption), MessageIcon::Plain, shown});
    return answer_ok;
  }
  // Timers form a set: starting one twice keeps a single entry, and stopping one that was never
  // started changes nothing.
  void StartTimer(NoteTimer t) override { timers.insert(t); }
  void StopTimer(NoteTimer t) override { timers.erase(t); }
  void EndProgram() override { ended = true; }
};

class FakeReminderView final : public ReminderView {
 public:
  bool shown = false;
  bool unloaded = false;
  // An empty optional means there is no tray icon.
  std::optional<std::u16string> tray_tip;  // the icon's tip while it is there
  std::set<ReminderTimer> timers;
  std::vector<Message> messages;

  void StateChanged() override {}
  void ShowWindow() override { shown = true; }
  void HideWindow() override { shown = false; }
  void StartTimer(ReminderTimer t) override { timers.insert(t); }
  void StopTimer(ReminderTimer t) override { timers.erase(t); }
  void ShowTrayIcon(std::u16string_view tip) override { tray_tip = std::u16string(tip); }
  void RemoveTrayIcon() override { tray_tip.reset(); }
  void ShowMessage(std::u16string_view text, std::u16string_view caption,
                   MessageIcon icon) override {
    messages.push_back({std::u16string(text), std::u16string(caption), icon, false});
  }
  void Unload() override {
    unloaded = true;
    // Unloading also stops every running timer.
    timers.clear();
  }
};

}  // namespace norvella::personal_note::testing
