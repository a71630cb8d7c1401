/*
 * Runs a skinned personal note window: it loads stored settings and texts, places the window where
 * its caption can be reached, and reacts to presses, keys and three timers. Presses go first to
 * the SkinnedChrome pictures, then to the menu bar and labels, then back to the chrome for
 * dragging. Labels switch with their editors through EnterEditing and LeaveField. The menu bar's
 * state lives in both menu_bar_shown_ and the window height. The ending paths share WriteOnEnd,
 * which writes to the store only once. Reminder firing and tray hiding go through the
 * ReminderFlags and ReminderHost shared with the reminder window.
 */
#include "personal_note/note.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "common/clipboard.h"
#include "common/clock.h"
#include "common/file_system.h"
#include "common/key_state.h"
#include "common/note_settings.h"
#include "common/process_starter.h"
#include "common/screen.h"
#include "common/suite_layout.h"
#include "common/user_text_file.h"
#include "personal_note/texts.h"

namespace norvella::personal_note {
namespace {

namespace key = personal_key;

// The pictures shown only while the menu bar is open, all hidden or all shown together by
// ShowMenuBarPictures.
constexpr NotePicture kMenuBarPictures[] = {NotePicture::QuickSave, NotePicture::Reminder,
                                            NotePicture::SaveTitle, NotePicture::Hub,
                                            NotePicture::Tray};

// Builds a single-picture button; `visible` false adds it hidden, as the menu bar icons start.
ImageButton Single(TwipRect place, std::u16string_view tip, bool hand, bool visible = true) {
  ImageButton b;
  b.place = place;
  b.single = true;
  b.tool_tip = std::u16string(tip);
  b.hand_cursor = hand;
  b.normal_visible = visible;
  return b;
}

// A 300 by 300 menu bar icon at the fixed icon top, with its left edge given by the caller.
TwipRect MenuIconPlace(int left) {
  return {left, kMenuIconTop, kMenuIconSize.width, kMenuIconSize.height};
}

// Length of the overlap of two half-open ranges, never negative: [0,10) and [5,20) give 5, [0,10)
// and [12,20) give 0.
int Overlap(int a_start, int a_end, int b_start, int b_end) {
  return std::max(0, std::min(a_end, b_end) - std::max(a_start, b_start));
}

// The distance from a rectangle to another, 0 when they overlap.
long long Distance(const TwipRect& a, const TwipRect& b) {
  // Gap on each axis, 0 when the ranges overlap; the result is the squared gap, which sorts
  // monitors just as the true distance would: gaps of 30 and 40 give 2500.
  const long long dx = std::max({0, b.left - a.Right(), a.left - b.Right()});
  const long long dy = std::max({0, b.top - a.Bottom(), a.top - b.Bottom()});
  return dx * dx + dy * dy;
}

// Writes an int in decimal as UTF-16 without a locale; the do-while makes 0 give "0".
std::u16string Decimal(int value) {
  std::u16string digits;
  const bool negative = value < 0;
  // Negating in unsigned arithmetic also handles INT_MIN, whose magnitude does not fit in an int.
  unsigned magnitude = negative ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  do {
    digits.insert(digits.begin(), static_cast<char16_t>(u'0' + magnitude % 10));
    magnitude /= 10;
  } while (magnitude > 0);
  if (negative) digits.insert(digits.begin(), u'-');
  return digits;
}

}  // namespace

std::u16string_view PictureName(NotePicture picture) {
  switch (picture) {
    case NotePicture::Close:
      return u"closeme";
    case NotePicture::NewLeft:
      return u"newb2";
    case NotePicture::NewRight:
      return u"newb";
    case NotePicture::Menu:
      return u"menu";
    case NotePicture::QuickSave:
      return u"quicksave";
    case NotePicture::Reminder:
      return u"reminder";
    case NotePicture::SaveTitle:
      return u"savetitle";
    case NotePicture::Hub:
      return u"hub";
    case NotePicture::Tray:
      return u"tray";
  }
  // Reached only for a value outside the enum; the caller gets an empty name.
  return {};
}

TwipPoint NewNotePosition(const TwipRect& bounds, Side side) {
  // With bounds left 1000 and width 3600, the right side gives 1000 + 3600 + 60 = 4660 and the
  // left side gives 1000 − 3600 + 60 = −2540.
  const int left = side == Side::Right ? bounds.left + bounds.width + kNewNoteGap
                                       : bounds.left - bounds.width + kNewNoteGap;
  return {left, bounds.top + kNewNoteDrop};
}

TwipPoint ReachablePosition(const TwipRect& stored, const std::vector<TwipRect>& monitors) {
  // Only the top 600 twips count, so a note whose body alone lies on a screen is still moved.
  const TwipRect band{stored.left, stored.top, stored.width, kCaptionBandHeight};
  for (const TwipRect& m : monitors) {
    if (Overlap(band.left, band.Right(), m.left, m.Right()) >= kReachableWidth &&
        Overlap(band.top, band.Bottom(), m.top, m.Bottom()) >= kReachableHeight)
      return stored.Origin();
  }
  // With no monitors to measure against, the stored place is kept.
  if (monitors.empty()) return stored.Origin();
  // The monitor the note is nearest to: the one it overlaps most, else the closest.
  const TwipRect* nearest = &monitors.front();
  // Starting below any real overlap (which is at least 0) makes the first monitor win unless a
  // later one beats it.
  long long best_overlap = -1;
  long long best_distance = LLONG_MAX;
  for (const TwipRect& m : monitors) {
    const long long overlap =
        static_cast<long long>(Overlap(stored.left, stored.Right(), m.left, m.Right())) *
        Overlap(stored.top, stored.Bottom(), m.top, m.Bottom());
    const long long distance = Distance(stored, m);
    // Larger area overlap wins; on equal overlap, often 0 for a note off every screen, the nearer
    // monitor wins.
    if (overlap > best_overlap || (overlap == best_overlap && distance < best_distance)) {
      nearest = &m;
      best_overlap = overlap;
      best_distance = distance;
    }
  }
  const TwipRect& m = *nearest;
  // Keeps at least 600 twips of the note's width on the monitor. On a monitor at 0, 19200 wide, a
  // 3600-wide note at −5000 is clamped to 0 − 3600 + 600 = −3000. The max keeps the upper bound
  // above the lower one on a very narrow monitor.
  const int left = std::clamp(stored.left, m.left - stored.width + kReachableWidth,
                              std::max(m.left, m.Right() - kReachableWidth));
  // Puts the whole caption band inside the monitor's height: a top of −2000 becomes the monitor
  // top.
  const int top = std::clamp(stored.top, m.top, std::max(m.top, m.Bottom() - kCaptionBandHeight));
  return {left, top};
}

std::u16string QuickSaveFileName(int number) {
  std::u16string name(text::kQuickSavePrefix);
  name += Decimal(number);
  name += text::kQuickSaveSuffix;
  return name;
}

std::u16string QuickSaveContent(std::u16string_view title, std::u16string_view body) {
  // Title "A" and body "B" give "A\r\n\r\nB\r\n\r\n".
  std::u16string content(title);
  content += u"\r\n\r\n";
  content += body;
  content += u"\r\n\r\n";
  return content;
}

ChromeDesign NoteDesign() {
  // The design carries only the close button; the other pictures are added by the PersonalNote
  // constructor.
  return {.size = kSkinSize,
          .key = kKeyColour,
          .buttons = CloseOnly({Single(kClosePlace, u"", true),
                                std::u16string(PictureName(NotePicture::Close)), u""}),
          .taskbar_button = false};
}

PersonalNote::PersonalNote(NoteView& view, ChromeView& chrome, NoteServices services,
                           ReminderFlags& flags, ReminderHost& host)
    : SkinnedChrome(chrome, NoteDesign()),
      view_(view),
      services_(std::move(services)),
      flags_(flags),
      host_(host) {
  // ids_ is indexed by the NotePicture order, and IdOf reads it back; the close button already
  // exists from the design.
  ids_[static_cast<int>(NotePicture::Close)] = close();
  ids_[static_cast<int>(NotePicture::NewLeft)] = buttons().Add(Single(kNewbLeftPlace, u"", true));
  ids_[static_cast<int>(NotePicture::NewRight)] = buttons().Add(Single(kNewbRightPlace, u"", true));
  // The menu button is the only added picture without the hand pointer.
  ids_[static_cast<int>(NotePicture::Menu)] = buttons().Add(Single(kMenuPlace, u"", false));
  // The five menu bar icons are placed 480 twips apart from 720 to 2640 and are added hidden.
  ids_[static_cast<int>(NotePicture::QuickSave)] =
      buttons().Add(Single(MenuIconPlace(720), text::kTipQuickSave, true, false));
  ids_[static_cast<int>(NotePicture::Reminder)] =
      buttons().Add(Single(MenuIconPlace(1200), text::kTipReminder, true, false));
  ids_[static_cast<int>(NotePicture::SaveTitle)] =
      buttons().Add(Single(MenuIconPlace(1680), text::kTipSaveTitle, true, false));
  ids_[static_cast<int>(NotePicture::Hub)] =
      buttons().Add(Single(MenuIconPlace(2160), text::kTipHub, true, false));
  ids_[static_cast<int>(NotePicture::Tray)] =
      buttons().Add(Single(MenuIconPlace(2640), text::kTipTray, true, false));
  move_me_ = buttons().AddArea({kMoveMeRect, true, true});
  // Labels start at their full rectangle heights until a body left empty shortens its own.
  title_.label_height = kTitleRect.height;
  body_.label_height = kBodyRect.height;
}

bool PersonalNote::Shows(NotePicture picture) const {
  return buttons()[IdOf(picture)].normal_visible;
}

bool PersonalNote::menu_open() const {
  // The window height is the menu bar's open state, so the bar counts as closed whenever the
  // window is set back to the skin height.
  return view_.Bounds().height == kSkinSize.height + kMenuBarExtra;
}

TwipRect PersonalNote::LabelRect(Field field) const {
  if (field == Field::Title) return kTitleRect;
  TwipRect r = kBodyRect;
  // The body label's clickable height follows its content; empty, it is only as high as its
  // placeholder.
  r.height = body_.label_height;
  return r;
}

void PersonalNote::Say(std::u16string_view message, std::u16string_view caption, MessageIcon icon) {
  // A shown note is hidden behind the modal message and shown again once the user closes it.
  const bool was_shown = shown_;
  if (was_shown) view_.Hide();
  view_.ShowMessage(message, caption, icon);
  if (was_shown) view_.ShowNote();
}

// --- start -----------------------------------------------------------------------------------

void PersonalNote::Start() {
  // Each start numbers quick saves afresh from 1, leaving any gaps to the existence check in
  // QuickSave.
  quick_save_counter_ = 0;
  const PersonalNoteSettings settings = ReadPersonalNoteSettings(services_.store);

  // Any other colour setting leaves the design colour.
  if (settings.title_colour == TitleColourSetting::Red) view_.SetTitleColour(kRedTitle);
  if (settings.title_colour == TitleColourSetting::Green) view_.SetTitleColour(kGreenTitle);

  ApplySkin(settings.skin, settings.user_image);

  view_.SetEditorText(Field::Title, settings.caption);
  // The editor keeps the real caption, possibly empty; only the label shows the placeholder.
  title_.label =
      settings.caption.empty() ? std::u16string(text::kTitlePlaceholder) : settings.caption;
  if (OnOnlyIfYes(settings.remember_text)) {
    view_.SetEditorText(Field::Body, settings.text);
    body_.label = settings.text.empty() ? std::u16string(text::kBodyPlaceholder) : settings.text;
  } else {
    body_.label.clear();
  }
  // From here on WriteOnEnd may write the texts back; an ending before this point leaves the
  // stored texts alone.
  texts_loaded_ = true;

  if (OffOnlyIfNo(settings.front)) view_.SetTopmost(true);
  const TwipRect stored{settings.left, settings.top, kSkinSize.width, kSkinSize.height};
  // Only the skin's size is measured, since the menu bar is closed at start.
  view_.MoveTo(ReachablePosition(stored, services_.screen.Monitors()));
  view_.SetHeight(kSkinSize.height);

  // Reset before the Rise timer starts so the animation runs its full five steps.
  rise_count_ = 0;
  view_.StartTimer(NoteTimer::Rise);
  view_.StartTimer(NoteTimer::Poll);
  view_.StartTimer(NoteTimer::Watch);
  flags_.tray_mode = false;
  view_.ControlsChanged();
  view_.ShowNote();
  shown_ = true;

  const StoredReminder reminder{settings.month, settings.day, settings.hour, settings.minute};
  // The notice is raised after shown_ is set, so Say hides and restores the note around it.
  if (const auto notice = StartNotice(reminder, services_.clock.Now()))
    Say(*notice, text::kReminderCaption, MessageIcon::Information);
}

// A user skin that cannot be shown leaves the built-in one, after its message: the note must stay
// visible and go on to load its texts.
void PersonalNote::ApplySkin(SkinSetting skin, std::u16string_view user_image) {
  // Only the user skin setting needs work; the built-in skin is already drawn.
  if (skin != SkinSetting::User) return;
  switch (view_.ShowUserSkin(user_image)) {
    case UserSkin::Shown:
      return;
    case UserSkin::LibraryFailed:
      Say(text::kGdiFailed, text::kNoteTitle, MessageIcon::Plain);
      return;
    case UserSkin::NoSurface:
    case UserSkin::DrawFailed:
      Say(text::kDrawFailed, text::kNoteTitle, MessageIcon::Plain);
      return;
  }
}

// --- timers ----------------------------------------------------------------------------------

void PersonalNote::OnTimer(NoteTimer timer) {
  switch (timer) {
    case NoteTimer::Rise:
      RiseTick();
      break;
    case NoteTimer::Poll:
      PollTick();
      break;
    case NoteTimer::Watch:
      WatchTick();
      break;
  }
}

void PersonalNote::RiseTick() {
  // On the sixth tick the timer stops, after at most 5 × 30 = 150 twips of rising.
  if (rise_count_ >= kRiseSteps) {
    view_.StopTimer(NoteTimer::Rise);
    return;
  }
  const TwipRect b = view_.Bounds();
  // A note nearer the top than one step does not move, but the step is still counted.
  if (b.top >= kRiseStep) view_.MoveTo({b.left, b.top - kRiseStep});
  ++rise_count_;
}

void PersonalNote::PollTick() {
  // Nothing to add (another program holds the clipboard, or it holds no text) leaves the body
  // alone: writing it again would move the caret of a body being written and forget its undo.
  const std::u16string added = services_.keys.DownOrPressedSinceLastQuery(kKeyF7)
                                   ? services_.clipboard.Text().value_or(u"")
                                   : std::u16string();
  if (!added.empty()) {
    // F7 appends the clipboard text to the body's current editor text, not to the label.
    std::u16string whole = view_.EditorText(Field::Body) + added;
    view_.SetEditorText(Field::Body, whole);
    // Shown whole, at the editor's height: after an empty body the label was only as high as
    // its placeholder.
    body_.label = whole;
    body_.label_height = kBodyEditorRect.height;
    view_.ControlsChanged();
  }
  // F2 shows the note again even while it is hidden in the tray, so shown_ must follow.
  if (services_.keys.DownOrPressedSinceLastQuery(kKeyF2)) {
    view_.BringToFront();
    shown_ = true;
  }
  const TwipRect b = view_.Bounds();
  // Keeps the window's top edge from going above the screen top at every poll, whatever moved it.
  if (b.top < 0) view_.MoveTo({b.left, 0});
}

// A stored reminder is watched every second whether the note shows, hides in the tray or was
// started again since the reminder was set.
void PersonalNote::WatchTick() {
  const LocalTime now = services_.clock.Now();
  // 14:05 gives 845; a reminder fires at most once within one minute of the day.
  const int minute_of_day = now.hour * 60 + now.minute;
  // The guard is released once the clock has left the minute it fired in.
  if (fired_minute_ && *fired_minute_ != minute_of_day) fired_minute_.reset();
  const auto hour = ReadKey(services_.store, key::kHour);
  // Without a stored hour there is no reminder to watch.
  if (!hour) return;
  const StoredReminder reminder{ReadKey(services_.store, key::kMonth),
                                ReadKey(services_.store, key::kDay), hour,
                                ReadKey(services_.store, key::kMinute)};
  if (!IsDue(reminder, now) || fired_minute_) return;
  fired_minute_ = minute_of_day;
  if (reminder.HasDate()) {
    // Month and day exist only for a dated reminder; removing the keys stops it from firing again.
    services_.store.RemoveSetting(key::kSection, key::kMonth.name);
    services_.store.RemoveSetting(key::kSection, key::kDay.name);
  }
  services_.store.RemoveSetting(key::kSection, key::kHour.name);
  services_.store.RemoveSetting(key::kSection, key::kMinute.name);
  // The shared flags are reset before the host is told, so the reminder window sees the reminder
  // as done and the tray icon as gone.
  flags_.armed = false;
  flags_.icon_shown = false;
  flags_.tray_mode = false;
  host_.ReminderFired();
  view_.BringToFront();
  shown_ = true;
}

// --- pointer ---------------------------------------------------------------------------------

void PersonalNote::OnPress(TwipPoint point, MouseButton button) {
  // A second press while a picture or a label is still held is ignored until the first one ends.
  if (buttons().pressed() || pressed_ != Pressed::None) return;
  // The pictures lie above the labels, the menu bar above the body label.
  if (buttons().HotAt(point)) {
    OnButtonDown(point, button);
    return;
  }
  // Only a bar that is shown catches presses; a closed bar's area belongs to the body label and
  // the skin.
  if (menu_bar_shown_ && kMenuBarRect.Contains(point)) {
    pressed_ = Pressed::MenuBar;
    return;
  }
  // A label hidden by its editor takes no press, since the editor lies there instead.
  if (!title_.editing && LabelRect(Field::Title).Contains(point)) {
    pressed_ = Pressed::TitleLabel;
    return;
  }
  if (!body_.editing && LabelRect(Field::Body).Contains(point)) {
    pressed_ = Pressed::BodyLabel;
    return;
  }
  // The skin, the user's picture or the drag handle: a left press moves the window; after the
  // move (or any other press) the menu bar closes and the editors go.
  OnButtonDown(point, button);
  if (menu_open()) CloseMenuBar();
  LeaveEditingTexts();
  view_.ControlsChanged();
}

void PersonalNote::OnRelease(TwipPoint point, MouseButton button) {
  // pressed_ is cleared before dispatch, so an early return still ends the press.
  const Pressed pressed = std::exchange(pressed_, Pressed::None);
  const bool click = button == MouseButton::Left;
  switch (pressed) {
    case Pressed::MenuBar:
      // A click needs the left button and a release inside the same rectangle the press started
      // in.
      if (click && kMenuBarRect.Contains(point)) CloseMenuBar();
      return;
    case Pressed::TitleLabel:
      if (click && LabelRect(Field::Title).Contains(point)) EnterEditing(Field::Title);
      return;
    case Pressed::BodyLabel:
      if (click && LabelRect(Field::Body).Contains(point)) EnterEditing(Field::Body);
      return;
    case Pressed::None:
      // Presses not kept by the note belong to the chrome, which finishes its picture click or
      // drag.
      OnButtonUp(point, button);
      return;
  }
}

void PersonalNote::OnPointerLost() {
  pressed_ = Pressed::None;
  OnPressLost();
}

Pointer PersonalNote::PointerAt(TwipPoint point) const {
  // Checks targets in the same order as OnPress, so the pointer matches what a press would do.
  if (buttons().HotAt(point)) return Pointer::Default;
  if (menu_bar_shown_ && kMenuBarRect.Contains(point)) return Pointer::Default;
  for (const Field f : {Field::Title, Field::Body}) {
    const TextControls& c = f == Field::Title ? title_ : body_;
    if (!c.editing && LabelRect(f).Contains(point)) return Pointer::Text;
  }
  // The move pointer shows only over the drag handle area, not over the whole skin.
  if (buttons().area(move_me_).Shows(point)) return Pointer::Move;
  return Pointer::Default;
}

// The close button is handled through OnClose, and the mouse button is not used here.
void PersonalNote::OnAction(Id id, MouseButton) {
  if (id == IdOf(NotePicture::Menu))
    OpenMenuBar();
  else if (id == IdOf(NotePicture::QuickSave))
    QuickSave();
  else if (id == IdOf(NotePicture::Reminder))
    OpenReminder();
  else if (id == IdOf(NotePicture::SaveTitle))
    SaveTitle();
  else if (id == IdOf(NotePicture::Hub))
    StartHub();
  else if (id == IdOf(NotePicture::Tray))
    HideToTray();
  else if (id == IdOf(NotePicture::NewLeft))
    NewNote(Side::Left);
  else if (id == IdOf(NotePicture::NewRight))
    NewNote(Side::Right);
}

// --- title and body --------------------------------------------------------------------------

void PersonalNote::EnterEditing(Field field) {
  // Only one editor is open at a time: the other field goes back to its label first.
  TextControls& c = field == Field::Title ? title_ : body_;
  LeaveField(field == Field::Title ? Field::Body : Field::Title);
  const std::u16string_view placeholder =
      field == Field::Title ? text::kTitlePlaceholder : text::kBodyPlaceholder;
  // A placeholder label is never copied into the editor; it is cleared so an empty editor follows.
  if (c.label != placeholder)
    view_.SetEditorText(field, c.label);
  else
    c.label.clear();
  c.editing = true;
  // Editing hides the menu bar icons and shows the menu button again.
  ShowMenuBarPictures(false);
  view_.ControlsChanged();
  // Focus goes to the editor only after ControlsChanged has shown it.
  view_.FocusEditor(field);
}

void PersonalNote::LeaveField(Field field) {
  TextControls& c = field == Field::Title ? title_ : body_;
  // A field already showing its label keeps its label and height.
  if (!c.editing) return;
  c.editing = false;
  const std::u16string current = view_.EditorText(field);
  if (field == Field::Title) {
    c.label = current.empty() ? std::u16string(text::kTitlePlaceholder) : current;
    return;
  }
  if (!current.empty()) {
    c.label = current;
    c.label_height = kBodyEditorRect.height;
  } else {
    c.label = std::u16string(text::kBodyPlaceholder);
    // The shorter label leaves the rest of the body area to the skin, so it can be dragged there.
    c.label_height = kEmptyBodyLabelHeight;  // below the placeholder the skin takes the clicks
  }
}

void PersonalNote::LeaveEditingTexts() {
  LeaveField(Field::Title);
  LeaveField(Field::Body);
}

void PersonalNote::LeaveEditing() {
  LeaveEditingTexts();
  ShowMenuBarPictures(false);
  view_.ControlsChanged();
}

void PersonalNote::OnEditorKeyUp(Field field, int virtual_key) {
  // Escape leaves either editor; Enter leaves only the title, since the body takes line breaks.
  const bool leaves =
      virtual_key == kKeyEscape || (field == Field::Title && virtual_key == kKeyEnter);
  if (!leaves) return;
  LeaveField(field);
  view_.ControlsChanged();
}

void PersonalNote::OnWindowKeyDown(int virtual_key) {
  if (virtual_key != kKeyEscape) return;
  // Escape first closes an open menu bar; a second Escape ends the program without saving the
  // position.
  if (menu_open())
    CloseMenuBar();
  else
    EscExit();
}

// --- menu bar --------------------------------------------------------------------------------

void PersonalNote::ShowMenuBarPictures(bool shown) {
  menu_bar_shown_ = shown;
  // The menu button and the bar icons are never shown together.
  if (shown)
    buttons().Hide(IdOf(NotePicture::Menu));
  else
    buttons().Show(IdOf(NotePicture::Menu));
  for (const NotePicture p : kMenuBarPictures) {
    if (shown)
      buttons().Show(IdOf(p));
    else
      buttons().Hide(IdOf(p));
  }
  view_.PicturesChanged();
}

void PersonalNote::OpenMenuBar() {
  // Growing the window is what makes menu_open() true, with a height of 4200 + 500 = 4700.
  view_.SetHeight(kSkinSize.height + kMenuBarExtra);
  ShowMenuBarPictures(true);
  LeaveEditingTexts();
  view_.ControlsChanged();
}

void PersonalNote::CloseMenuBar() {
  view_.SetHeight(kSkinSize.height);
  ShowMenuBarPictures(false);
  view_.ControlsChanged();
}

// --- ending ----------------------------------------------------------------------------------

void PersonalNote::WriteOnEnd(bool position) {
  // The ending paths can meet, such as Escape followed by an unload; only the first one writes.
  if (ended_) return;
  ended_ = true;
  SettingsStore& store = services_.store;
  if (position) {
    const TwipRect b = view_.Bounds();
    WriteKey(store, key::kLeft, b.left);
    WriteKey(store, key::kTop, b.top);
  }
  // Texts that were never loaded are never written: they would erase the stored ones.
  if (texts_loaded_ && OnOnlyIfYes(ReadKey(store, key::kRememberText))) {
    WriteKey(store, key::kText, view_.EditorText(Field::Body));
    WriteKey(store, key::kCaption, view_.EditorText(Field::Title));
  }
}

void PersonalNote::OnClose() {
  WriteOnEnd(true);
  view_.EndProgram();
}

void PersonalNote::Unload() {
  WriteOnEnd(true);
  view_.EndProgram();
}

void PersonalNote::EscExit() {
  // Escape keeps the stored position as it was.
  WriteOnEnd(false);
  view_.EndProgram();
}

void PersonalNote::ShowAgain() {
  view_.ShowNote();
  shown_ = true;
}

// --- menu bar actions ------------------------------------------------------------------------

void PersonalNote::SaveTitle() {
  view_.Hide();
  // The note hides while the question is open and shows again whatever the answer.
  const bool ok = view_.AskOkCancel(text::kAskSaveTitle, text::kSaveTitleCaption);
  view_.ShowNote();
  if (!ok) return;
  view_.Hide();
  // The caption is written even when texts are not remembered, and whether or not the title is
  // being edited.
  WriteKey(services_.store, key::kCaption, view_.EditorText(Field::Title));
  view_.ShowMessage(text::kTitleSaved, text::kNoticeCaption, MessageIcon::Information);
  LeaveEditing();
  view_.ShowNote();
}

void PersonalNote::NewNote(Side side) {
  // Checked first so no position is written for a note that cannot start.
  if (!services_.files.Exists(services_.program_path)) {
    Say(text::kOpenFailed, text::kErrorCaption, MessageIcon::Warning);
    return;
  }
  const TwipPoint at = NewNotePosition(view_.Bounds(), side);
  // Stores the new note's position under the keys Start reads; this note writes its own position
  // again when it closes with position saving.
  WriteKey(services_.store, key::kLeft, at.x);
  WriteKey(services_.store, key::kTop, at.y);
  LeaveEditing();
  if (!services_.starter.Start(services_.program_path))
    Say(text::kOpenFailed, text::kErrorCaption, MessageIcon::Warning);
}

void PersonalNote::StartHub() {
  // LeaveEditing runs whether or not the hub starts.
  if (!services_.starter.Start(suite::ProgramPath(services_.program_folder, suite::Program::Hub)))
    Say(text::kHubFailed, text::kErrorCaption, MessageIcon::Warning);
  LeaveEditing();
}

void PersonalNote::QuickSave() {
  const std::u16string body = view_.EditorText(Field::Body);
  // The body is checked in the editor, so a body shown only as its placeholder counts as empty.
  if (body.empty()) {
    Say(text::kNothingToSave, text::kNoticeCaption, MessageIcon::Information);
    LeaveEditing();
    return;
  }
  const std::u16string chosen = ReadKey(services_.store, key::kFastSavePath);
  // A chosen folder in the store wins; the desktop is asked for only when none is stored.
  const std::u16string folder = chosen.empty() ? services_.desktop_folder() : chosen;
  // The system could not name the desktop: a file name after a lone backslash would land in the
  // root of the current drive.
  if (folder.empty()) {
    Say(std::u16string(text::kQuickSaveFailed) + std::u16string(text::kDesktopName),
        text::kErrorCaption, MessageIcon::Warning);
    LeaveEditing();
    return;
  }
  std::u16string prefix = folder;
  // Appends a backslash only when the folder lacks one, so "C:\Notes" and "C:\Notes\" give the
  // same names.
  if (prefix.empty() || prefix.back() != u'\\') prefix += u'\\';
  const std::u16string content = QuickSaveContent(view_.EditorText(Field::Title), body);

  // The next free number; a name another note takes between the look and the write is skipped.
  int number = quick_save_counter_ + 1;
  FileSystem::CreateResult result = FileSystem::CreateResult::Failed;
  // With counter 0 and files 1 and 2 present, number 3 is tried; if another writer takes it first,
  // 4 follows. After 1000 takes, the save fails.
  for (int tries = 0; tries < 1000; ++tries) {
    while (services_.files.Exists(prefix + QuickSaveFileName(number))) ++number;
    result = CreateUserTextFile(services_.files, services_.codec,
                                prefix + QuickSaveFileName(number), content);
    if (result != FileSystem::CreateResult::Taken) break;
    ++number;
  }
  if (result == FileSystem::CreateResult::Created) {
    // Only a created file moves the counter, so the next save starts just after it.
    quick_save_counter_ = number;
    std::u16string message(text::kQuickSaved);
    message += chosen.empty() ? text::kToDesktop : text::kToChosenFolder;
    Say(message, text::kSavedCaption, MessageIcon::Information);
  } else {
    std::u16string message(text::kQuickSaveFailed);
    message += folder;
    Say(message, text::kErrorCaption, MessageIcon::Warning);
  }
  LeaveEditing();
}

void PersonalNote::HideToTray() {
  LeaveEditing();
  view_.Hide();
  shown_ = false;
  // tray_mode tells the reminder window to go to the tray as soon as it loads, instead of staying
  // open.
  flags_.tray_mode = true;
  host_.ShowReminderWindow();
}

void PersonalNote::OpenReminder() {
  LeaveEditing();
  view_.Hide();
  shown_ = false;
  // The same path as HideToTray, except that the reminder window stays open instead of going to
  // the tray.
  flags_.tray_mode = false;
  host_.ShowReminderWindow();
}

}  // namespace norvella::personal_note
