#pragma once
// The personal note's window: a SkinnedWindow of the note's design over the built-in or the
// user's skin, with the title and body labels (child controls that hold their text; the window
// draws them, under the pictures that lie above them) and their two edit boxes.
#include <windows.h>

#include <functional>
#include <optional>

#include "common/win/handles.h"
#include "common/win/label_window.h"
#include "common/win/picture.h"
#include "common/win/skinned_window.h"
#include "personal_note/note.h"
#include "personal_note/win/user_skin.h"

namespace norvella::personal_note::win {

// Posted to the note window to unload the reminder window once its own message is handled.
inline constexpr UINT kUnloadReminderMessage = WM_APP + 10;

class NoteWindow final : public norvella::win::SkinnedWindow, public NoteView {
 public:
  NoteWindow(NoteServices services, ReminderFlags& flags, ReminderHost& host);

  bool Create();
  PersonalNote& model() { return model_; }
  // What the note window does when asked to unload the reminder window.
  void set_unload_reminder(std::function<void()> unload) { unload_reminder_ = std::move(unload); }

  // NoteView (Hide and PicturesChanged are the chrome's too)
  void Hide() override { SkinnedWindow::Hide(); }
  void PicturesChanged() override;
  TwipRect Bounds() const override;
  void MoveTo(TwipPoint top_left) override;
  void SetHeight(int twips) override;
  void SetTopmost(bool topmost) override;
  void ShowNote() override;
  void BringToFront() override;
  UserSkin ShowUserSkin(std::u16string_view path) override;
  void SetTitleColour(std::optional<Colour> colour) override;
  void ControlsChanged() override;
  std::u16string EditorText(Field field) const override;
  void SetEditorText(Field field, std::u16string_view text) override;
  void FocusEditor(Field field) override;
  void ShowMessage(std::u16string_view text, std::u16string_view caption,
                   MessageIcon icon) override;
  bool AskOkCancel(std::u16string_view text, std::u16string_view caption) override;
  void StartTimer(NoteTimer timer) override;
  void StopTimer(NoteTimer timer) override;
  void EndProgram() override;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void PaintBackground(HDC dc, const RECT& client) const override;

 private:
  static LRESULT CALLBACK EditorProcedure(HWND, UINT, WPARAM, LPARAM);
  // Paints the window but where an editor shows: the window does not clip its children, since
  // the labels' windows leave their pixels to it.
  void PaintAroundEditors();
  HWND Editor(Field field) const { return field == Field::Title ? title_editor_ : body_editor_; }
  // The editor, made when it is first shown: an edit box brings the common controls' library
  // (the manifest's version 6), which a note that is only read need not load. Until then its
  // text is kept here.
  HWND MakeEditor(Field field);
  HWND Label(Field field) const {
    return field == Field::Title ? title_label_.hwnd() : body_label_.hwnd();
  }
  void PlaceChild(HWND child, const TwipRect& r) const;
  void DrawLabel(HDC dc, Field field) const;
  // The body editor leaves the menu's picture uncovered while that shows.
  void ClipBodyEditor();
  void PaintMenuOverBodyEditor();

  PersonalNote model_;
  std::optional<norvella::win::Picture> skin_;
  mutable std::optional<norvella::win::Picture> menu_bar_;  // loaded when the bar first shows
  std::optional<UserSkinBitmap> user_skin_;
  norvella::win::UniqueFont title_font_;
  norvella::win::UniqueFont body_font_;
  norvella::win::UniqueBrush editor_brush_;
  Colour title_colour_ = Colour::FromRgb(0, 0, 0);
  // The labels hold their texts for screen readers; the note draws them and takes their clicks.
  norvella::win::LabelWindow title_label_;
  norvella::win::LabelWindow body_label_;
  HWND title_editor_ = nullptr;
  HWND body_editor_ = nullptr;
  std::u16string unmade_text_[2];  // the editors' texts before they are made
  WNDPROC edit_procedure_ = nullptr;
  bool body_clipped_ = false;
  bool releasing_ = false;  // the window lets its capture go itself
  std::function<void()> unload_reminder_;
};

}  // namespace norvella::personal_note::win
