#include "practical_note/note.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/clipboard.h"
#include "common/key_state.h"
#include "common/note_settings.h"
#include "common/process_starter.h"
#include "common/save_dialog.h"
#include "common/screen.h"
#include "common/settings_store.h"
#include "common/settings_values.h"
#include "common/user_text_file.h"
#include "practical_note/texts.h"
#include "practical_note/toast.h"

namespace norvella::practical_note {

int OpacityPercent(int opacity) {
  return static_cast<int>(std::lround(opacity * 100.0 / kMaxOpacity));
}

PracticalNote::PracticalNote(NoteView& view, NoteServices services, Toast& toast)
    : view_(view),
      services_(std::move(services)),
      toast_(toast),
      strip_(DesignStrip()),
      text_box_{kDesignTextBox} {}

bool PracticalNote::RememberText() const {
  return OnOnlyIfYes(ReadKey(services_.store, practical_key::kRememberText));
}

TwipPoint PracticalNote::StartPosition(const PracticalNoteSettings& settings,
                                       TwipPoint centred) const {
  if (!OnOnlyIfYes(settings.remember_location)) return centred;
  const TwipPoint stored{settings.left, settings.top};
  // A place on a monitor that is no longer there would open the note where nobody sees it.
  const TwipSize size = view_.Bounds().Size();
  if (!IsOnAnyMonitor({stored.x, stored.y, size.width, size.height}, services_.screen.Monitors()))
    return centred;
  return stored;
}

void PracticalNote::Start() {
  // The window still has its design size: a note without a stored place is centred at that size,
  // and the stored size comes only after the place.
  const TwipRect design = view_.Bounds();
  const TwipPoint centred = CentredOn(services_.screen.PrimarySize(), design.Size());
  const PracticalNoteSettings settings = ReadPracticalNoteSettings(services_.store, centred);
  view_.SetBackColour(kNoteBackColour);
  SetOpacity(OnOnlyIfYes(settings.remember_alpha) ? settings.alpha : kDefaultOpacity);
  const TwipPoint at = StartPosition(settings, centred);
  view_.SetBounds({at.x, at.y, design.width, design.height});
  if (OnOnlyIfYes(settings.remember_text)) {
    view_.SetText(settings.text);
    view_.PlaceCaretAtEnd();
  }
  // The text's look comes from the options, never from the stored text, which is plain.
  view_.SetTextFont({settings.font_name, settings.font_size, settings.font_bold,
                     settings.font_italic, settings.underline});
  ColourWholeText(settings.font_colour);
  view_.SetTextBackColour(settings.back_colour);
  // Each toggle that is on shows its on-mark; staying on top raises the window, and resizing
  // shows the grip.
  auto [chk1, chk2, chk3] = strip_.marks();
  if (settings.front) {
    view_.SetTopmost(true);
    toggles_.front = true;
    chk1.visible = true;
  }
  if (settings.form_move) {
    toggles_.may_move = true;
    chk2.visible = true;
  }
  if (settings.form_size) {
    strip_.grip().visible = true;
    chk3.visible = true;
    toggles_.may_size = true;
  }
  if (OnOnlyIfYes(settings.remember_size)) {
    const TwipRect now = view_.Bounds();
    view_.SetBounds({now.left, now.top, settings.width, settings.height});
  }
  OnResize();
  edge_keeping_ = OnOnlyIfYes(settings.auto_move);
  // The strip's toggle flips what it finds and writes the result back: a stored "Yes" ends
  // covered, anything else shown.
  if (!OnOnlyIfYes(settings.hide_tools_bar)) text_box_.top = kTextTopStripCovered;
  ToggleToolBar();
  view_.CreateEditMenu();
  takes_edit_commands_ = true;
  Start(NoteTimer::Save);
  Start(NoteTimer::Poll);
  // The loading strip fades out as the note appears.
  toast_.StartFadeOut();
  view_.ShowNote();
}

void PracticalNote::OnResize() {
  LayOutStrip(strip_, text_box_, view_.Bounds().Size(), toggles_);
  view_.PlaceTextBox(text_box_);
  view_.ControlsChanged();
}

void PracticalNote::ToggleToolBar() {
  const int height = view_.Bounds().height;
  if (text_box_.top != kTextTopStripCovered) {
    text_box_.top = kTextTopStripCovered;
    WriteKey(services_.store, practical_key::kHideToolsBar, YesNoSetting::Yes);
  } else {
    text_box_.top = kTextTopStripShown;
    WriteKey(services_.store, practical_key::kHideToolsBar, YesNoSetting::No);
  }
  text_box_.height = TextBoxHeight(text_box_.top, height);
  view_.PlaceTextBox(text_box_);
  // The text colour comes from the store again: a change made in the hub shows from here on.
  ColourWholeText(ReadKey(services_.store, practical_key::kFontColor));
}

void PracticalNote::ColourWholeText(Colour colour) {
  view_.SelectAll();
  view_.SetSelectionColour(colour);
  view_.PlaceCaretAtEnd();
}

void PracticalNote::ShowInfo(std::u16string_view message) {
  toast_.ShowInfo(message, view_.Bounds(), text_box_.top);
}

// --- pointer ---------------------------------------------------------------------------------

void PracticalNote::OnPointerMove(TwipPoint point, bool button_down) {
  if (grip_pressed_) {
    // The grip follows the pointer: the window grows by the pointer's distance from the grip's
    // top-left corner, each way, as long as the result stays above 500 twips.
    if (!button_down) return;
    const TwipRect r = view_.Bounds();
    const int x = point.x - strip_.grip().rect.left;
    const int y = point.y - strip_.grip().rect.top;
    TwipRect sized = r;
    if (r.width + x > 500) sized.width = r.width + x;
    if (r.height + y > 500) sized.height = r.height + y;
    if (sized != r) view_.SetBounds(sized);
    return;
  }
  if (strip_.buttons.pressed() || picture_pressed_) return;  // the pressed picture has the pointer
  if (strip_.buttons.HotAt(point)) return;
  if (strip_.buttons.OnPointerOverNormal(point)) {
    view_.ControlsChanged();
    return;
  }
  if (strip_.buttons.AreaAt(point)) return;  // an on-mark or the grip
  RestoreHotPictures();
}

void PracticalNote::RestoreHotPictures() {
  ImageButtonSet& b = strip_.buttons;
  if (view_.Bounds().width >= kFullStripWidth) {
    for (Button c :
         {Button::StartHub, Button::StartPersonalNote, Button::SaveToFile, Button::StayOnTop,
          Button::AllowResize, Button::AllowMove, Button::OpacityUp, Button::OpacityDown})
      b.Restore(Id(c));
  } else {
    b.Restore(Id(Button::FullWidth));
  }
  b.Restore(Id(Button::Close));
  b.Restore(Id(Button::NewNote));
  view_.ControlsChanged();
}

void PracticalNote::OnButtonDown(TwipPoint point, MouseButton button) {
  if (strip_.grip().Shows(point)) {
    grip_pressed_ = true;
    return;
  }
  if (const auto pressed = strip_.buttons.Press(point)) {
    if (*pressed == Id(Button::OpacityUp)) StartOpacitySteps(Direction::Up);
    if (*pressed == Id(Button::OpacityDown)) StartOpacitySteps(Direction::Down);
    view_.ControlsChanged();
    return;
  }
  if (strip_.buttons.NormalAt(point) || strip_.buttons.AreaAt(point)) {
    picture_pressed_ = true;
    return;
  }
  // The window's own background: a left drag moves the window; with moving locked it returns to
  // where it was when the button is released.
  if (button != MouseButton::Left) return;
  const TwipRect before = view_.Bounds();
  view_.StartWindowDrag();
  if (!toggles_.may_move) {
    const TwipRect after = view_.Bounds();
    view_.SetBounds({before.left, before.top, after.width, after.height});
  }
}

void PracticalNote::OnButtonUp(TwipPoint point, MouseButton button) {
  grip_pressed_ = false;
  picture_pressed_ = false;
  const ImageButtonSet::Release release = strip_.buttons.ReleaseAt(point);
  if (!release.button) return;
  const auto released = static_cast<Button>(*release.button);
  if (released == Button::OpacityUp || released == Button::OpacityDown) StopOpacitySteps();
  if (release.inside && button == MouseButton::Left) OnClick(released);
  view_.ControlsChanged();
}

void PracticalNote::OnPressLost() {
  // No release will come: the grip and the pictures let go, as a release away from them would,
  // so that a later move with some button held does not size the window.
  grip_pressed_ = false;
  picture_pressed_ = false;
  const std::optional<ImageButtonSet::Id> pressed = strip_.buttons.CancelPress();
  if (!pressed) return;
  const auto button = static_cast<Button>(*pressed);
  if (button == Button::OpacityUp || button == Button::OpacityDown) StopOpacitySteps();
  view_.ControlsChanged();
}

void PracticalNote::OnClick(Button button) {
  switch (button) {
    case Button::NewNote:
      NewNote();
      break;
    case Button::SaveToFile:
      SaveToFile();
      break;
    case Button::StartPersonalNote:
      StartProgram(suite::Program::PersonalNote);
      break;
    case Button::StartHub:
      StartProgram(suite::Program::Hub);
      break;
    case Button::StayOnTop:
      ToggleFront();
      break;
    case Button::AllowMove:
      ToggleMove();
      break;
    case Button::AllowResize:
      ToggleSize();
      break;
    case Button::Close:
      CloseNote();
      break;
    case Button::FullWidth: {
      const TwipRect r = view_.Bounds();
      strip_.buttons[Id(Button::FullWidth)].hot_visible = false;
      view_.SetBounds({r.left, r.top, kFullStripWidth, r.height});
      view_.ControlsChanged();
      break;
    }
    case Button::OpacityUp:
    case Button::OpacityDown:
      break;  // pressing and releasing them is the whole of their work
  }
}

// --- toggles ---------------------------------------------------------------------------------

bool PracticalNote::Toggle(bool& state, const Key<form::OneIsOn>& key, ChromeArea& mark) {
  state = !state;
  WriteKey(services_.store, key, state);
  mark.visible = state;
  view_.ControlsChanged();
  return state;
}

void PracticalNote::ToggleFront() {
  view_.SetTopmost(Toggle(toggles_.front, practical_key::kFront, strip_.mark(0)));
}

void PracticalNote::ToggleMove() {
  Toggle(toggles_.may_move, practical_key::kFormMove, strip_.mark(1));
}

void PracticalNote::ToggleSize() {
  strip_.grip().visible = Toggle(toggles_.may_size, practical_key::kFormSize, strip_.mark(2));
  view_.ControlsChanged();
}

// --- opacity steps ---------------------------------------------------------------------------

void PracticalNote::StartOpacitySteps(Direction direction) {
  direction_ = direction;
  // Keeping the key down repeats the press; the running timer must not be restarted by it, or
  // it would never tick.
  if (!Running(NoteTimer::Alpha)) Start(NoteTimer::Alpha);
}

void PracticalNote::StopOpacitySteps() {
  Stop(NoteTimer::Alpha);
  std::u16string message(text::kOpacityPrefix);
  message += FormatInteger(OpacityPercent(opacity_));
  message += u'%';
  ShowInfo(message);
}

void PracticalNote::AlphaTick() {
  int next = opacity_ + (direction_ == Direction::Up ? kOpacityStep : -kOpacityStep);
  if (next > kMaxOpacity || next < kMinOpacity) {
    next = std::clamp(next, kMinOpacity, kMaxOpacity);
    Stop(NoteTimer::Alpha);
  }
  SetOpacity(next);
}

void PracticalNote::SetOpacity(int alpha) {
  opacity_ = alpha;
  view_.SetOpacity(alpha);
}

// --- keys and the edit menu ------------------------------------------------------------------

bool PracticalNote::OnTextKeyDown(int virtual_key, KeyModifiers modifiers) {
  // Shift+Delete is the box's other cut key: with a selection it cuts as the menu does. Without
  // one it stays the box's.
  if (modifiers.ShiftAlone() && virtual_key == kKeyDelete && !view_.SelectedText().empty()) {
    RunEditCommand(kCmdCut);
    return true;
  }
  if (!modifiers.CtrlAlone()) {
    // Rich-text boxes give Ctrl+Shift+A (and Ctrl+Alt+A) meanings of their own, select all in
    // some versions and all capitals in others; on the note it does nothing.
    return modifiers.ctrl && virtual_key == 'A';
  }
  switch (virtual_key) {
    case 'A':
      view_.SelectAll();
      return true;
    case 'Q':
      CloseNote();
      return true;
    // The menu's cut, which deletes only what reached the clipboard; a rich-text box's own cut
    // may delete without a copy.
    case 'X':
      RunEditCommand(kCmdCut);
      return true;
    case kKeyPadPlus:
      StartOpacitySteps(Direction::Up);
      return true;
    case kKeyPadMinus:
      StartOpacitySteps(Direction::Down);
      return true;
    default:
      return false;
  }
}

void PracticalNote::OnTextKeyUp(int virtual_key) {
  if (virtual_key == kKeyPadPlus || virtual_key == kKeyPadMinus) StopOpacitySteps();
}

void PracticalNote::OnFocusLost() {
  if (Running(NoteTimer::Alpha)) StopOpacitySteps();
}

void PracticalNote::OnTextRightButtonUp() { view_.ShowEditMenu(); }

void PracticalNote::OnEditCommand(int id) {
  if (takes_edit_commands_) RunEditCommand(id);
}

void PracticalNote::RunEditCommand(int id) {
  switch (id) {
    case kCmdPaste: {
      // While another program holds the clipboard its text cannot be read: replacing the
      // selection with nothing would lose it.
      const std::optional<std::u16string> text = services_.clipboard.Text();
      if (!text) {
        ShowInfo(text::kPasteFailed);
        break;
      }
      view_.ReplaceSelection(*text);
      break;
    }
    case kCmdCopy:
      if (!services_.clipboard.SetText(view_.SelectedText())) ShowInfo(text::kCopyFailed);
      break;
    case kCmdCut:
      // The selection goes only once it is on the clipboard: while another program holds the
      // clipboard, cutting would lose it.
      if (!services_.clipboard.SetText(view_.SelectedText())) {
        ShowInfo(text::kCutFailed);
        break;
      }
      view_.ReplaceSelection(u"");
      break;
    case kCmdSelectAll:
      view_.SelectAll();
      break;
    case kCmdDelete:
      view_.ReplaceSelection(u"");
      break;
    case kCmdToolBar:
      ToggleToolBar();
      break;
    case kCmdExit:
      CloseNote();
      break;
    default:
      break;  // the separators
  }
}

// --- saving, new notes, other programs -------------------------------------------------------

void PracticalNote::SaveToFile() {
  SaveDialogOptions options;
  options.filters = ParseFilter(text::kSaveFilter);
  options.initial_folder = last_save_folder_.empty() ? services_.program_folder : last_save_folder_;
  options.title = std::u16string(text::kSaveTitle);
  const std::u16string path = CleanDialogPath(services_.save_dialog.Show(options));
  last_save_folder_ = FolderToRemember(path);
  if (path.empty()) return;
  if (!WriteUserTextFile(services_.files, services_.codec, path, view_.Text() + u"\r\n")) {
    // The earlier file, if any, is still whole; the user must not believe the text is saved.
    ShowInfo(text::kSaveFailed);
    return;
  }
  ShowInfo(text::kSaved);
}

void PracticalNote::NewNote() {
  // The new note opens 300 twips right of and below this one, with its size and opacity.
  const TwipRect r = view_.Bounds();
  WriteGeometryAndOpacity({r.left + 300, r.top + 300, r.width, r.height});
  if (!services_.starter.Start(services_.program_path)) ShowInfo(text::kNewNoteFailed);
}

void PracticalNote::StartProgram(suite::Program program) {
  if (!services_.starter.Start(suite::ProgramPath(services_.program_folder, program)))
    ShowInfo(text::kProgramFailed);
}

// --- timers and closing ----------------------------------------------------------------------

void PracticalNote::SaveText() {
  if (RememberText()) WriteKey(services_.store, practical_key::kText, view_.Text());
}

void PracticalNote::WriteGeometryAndOpacity(const TwipRect& r) {
  PracticalNoteSettings settings;
  settings.left = r.left;
  settings.top = r.top;
  settings.width = r.width;
  settings.height = r.height;
  settings.alpha = opacity_;
  using Field = PracticalField;
  WritePracticalNoteSettings(services_.store, settings,
                             {Field::Left, Field::Top, Field::Width, Field::Height, Field::Alpha});
}

void PracticalNote::CloseNote() {
  if (closing_) return;  // Ctrl+Q held down, or the menu and the button at once
  closing_ = true;
  WriteGeometryAndOpacity(view_.Bounds());
  takes_edit_commands_ = false;
  Start(NoteTimer::Close);
}

void PracticalNote::OnSessionEnding() {
  // The fade has written the geometry already; the text is always worth writing once more.
  if (!closing_) WriteGeometryAndOpacity(view_.Bounds());
  SaveText();
}

void PracticalNote::OnTimer(NoteTimer timer) {
  if (!Running(timer)) return;  // a tick already queued when the timer was stopped
  switch (timer) {
    case NoteTimer::Save:
      SaveText();
      break;
    case NoteTimer::Poll:
      PollTick();
      break;
    case NoteTimer::Close:
      CloseTick();
      break;
    case NoteTimer::Alpha:
      AlphaTick();
      break;
  }
}

void PracticalNote::PollTick() {
  // The window stays inside the left, top and right edges of the primary screen.
  if (edge_keeping_) {
    TwipRect r = view_.Bounds();
    const TwipRect before = r;
    if (r.left < 0) r.left = 0;
    if (r.top < 0) r.top = 0;
    const int screen_width = services_.screen.PrimarySize().width;
    if (r.left + r.width > screen_width) r.left = screen_width - r.width;
    if (r != before) view_.SetBounds(r);
  }
  // F7, wherever the focus is: the clipboard's text goes to the end of the note.
  if (services_.keys.DownOrPressedSinceLastQuery(kKeyF7)) {
    view_.AppendText(services_.clipboard.Text().value_or(u""));
    view_.BringToFront();
    view_.PlaceCaretAtEnd();
  }
  // The smallest size.
  TwipRect r = view_.Bounds();
  if (r.width < kNoteMinimumSize.width || r.height < kNoteMinimumSize.height) {
    r.width = std::max(r.width, kNoteMinimumSize.width);
    r.height = std::max(r.height, kNoteMinimumSize.height);
    view_.SetBounds(r);
  }
}

void PracticalNote::CloseTick() {
  const TwipRect r = view_.Bounds();
  if (r.top != 0) view_.SetBounds({r.left, r.top - 50, r.width, r.height});
  if (opacity_ > 0) {
    SetOpacity(std::max(opacity_ - kOpacityStep, 0));
    return;
  }
  Stop(NoteTimer::Close);
  SetOpacity(0);
  SaveTextAndEnd();
}

void PracticalNote::SaveTextAndEnd() {
  // The window cannot be seen any more and no timer would come back to it: whatever happens to
  // the last write, the program ends.
  Stop(NoteTimer::Save);
  Stop(NoteTimer::Poll);
  std::u16string text;
  bool saved = true;
  try {
    if (RememberText()) {
      text = view_.Text();
      saved = WriteKey(services_.store, practical_key::kText, text);
    }
  } catch (...) {
    saved = false;
  }
  if (!saved) {
    // The user's words do not go without a word: they go to the clipboard if they can.
    try {
      const bool on_clipboard = !text.empty() && services_.clipboard.SetText(text);
      view_.ShowMessage(on_clipboard ? text::kTextOnClipboard : text::kTextNotSaved,
                        text::kErrorCaption);
    } catch (...) {
    }
  }
  view_.EndProgram();
}

}  // namespace norvella::practical_note
