#pragma once
// The personal note `Form1`: its start sequence, skin and title colour, the title and body with
// their display and edit states, the menu bar, the rising animation, the hot keys, the close
// paths, saving the title, further notes, the hub, quick save, hiding to the tray, opening the
// reminder window and watching a stored reminder. Driven by the window's events and timer ticks;
// drives a NoteView.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/geometry.h"
#include "common/image_button.h"
#include "common/note_settings.h"
#include "common/skinned_chrome.h"
#include "personal_note/note_view.h"
#include "personal_note/reminder_rules.h"

namespace norvella {
class Clipboard;
class Clock;
class FileSystem;
class KeyState;
class NarrowCodec;
class ProcessStarter;
class Screen;
class SettingsStore;
}  // namespace norvella

namespace norvella::personal_note {

// The control table, in twips.
inline constexpr TwipSize kSkinSize{3600, 4200};
inline constexpr int kMenuBarExtra = 500;  // the window grows by this while the menu bar is open
inline constexpr TwipRect kTitleRect{480, 120, 2655, 375};
inline constexpr TwipRect kBodyRect{120, 600, 3350, 3360};
inline constexpr TwipRect kBodyEditorRect{130, 600, 3350, 3360};
inline constexpr int kEmptyBodyLabelHeight = 1010;
inline constexpr TwipRect kMoveMeRect{90, 80, 180, 180};
inline constexpr TwipRect kClosePlace{3240, 0, 345, 315};
inline constexpr TwipRect kNewbLeftPlace{0, 2040, 180, 360};
inline constexpr TwipRect kNewbRightPlace{3440, 2040, 180, 360};
inline constexpr TwipRect kMenuPlace{130, 3620, 345, 345};
inline constexpr TwipRect kMenuBarRect{0, 3640, 3600, 570};
inline constexpr int kMenuIconTop = 3840;
inline constexpr TwipSize kMenuIconSize{300, 300};
inline constexpr int kTitleMaxLength = 18;
inline constexpr int kBodyMaxLength = 16384;
inline constexpr Colour kRedTitle = Colour::FromRgb(255, 0, 0);
inline constexpr Colour kGreenTitle = Colour::FromRgb(0, 192, 0);
inline constexpr Colour kKeyColour{14737632};  // red, green and blue 224
inline constexpr int kRiseStep = 30;
inline constexpr int kRiseSteps = 5;
inline constexpr int kNewNoteGap = 60;
inline constexpr int kNewNoteDrop = 160;
inline constexpr int kKeyF2 = 113;
inline constexpr int kKeyF7 = 118;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeyEnter = 13;

// The pictures of the note, in the order they are added (the close button comes first, from
// the design): the names the asset build gives them.
enum class NotePicture {
  Close,
  NewLeft,
  NewRight,
  Menu,
  QuickSave,
  Reminder,
  SaveTitle,
  Hub,
  Tray
};
inline constexpr int kPictureCount = 9;
std::u16string_view PictureName(NotePicture picture);
inline constexpr std::u16string_view kSkinPicture = u"skin1";
inline constexpr std::u16string_view kMenuBarPicture = u"bar";
inline constexpr std::u16string_view kMoveMePicture = u"moveme";

// The pointer the window shows over a point.
enum class Pointer { Default, Text, Move };

enum class Side { Left, Right };
// Where a new note beside `bounds` is placed: to the right, Left + Width + 60; to the left,
// Left − Width + 60 (it overlaps this one by 60 twips); Top + 160 either way.
TwipPoint NewNotePosition(const TwipRect& bounds, Side side);

// Where a note stored at `stored` starts: there, when at least a part of its caption band (the
// top 600 twips, with the title, the drag handle and the close button) 600 twips wide and 300
// high lies on a monitor; otherwise moved the least way that brings that much of it onto the
// monitor it is nearest to.
inline constexpr int kCaptionBandHeight = 600;
inline constexpr int kReachableWidth = 600;
inline constexpr int kReachableHeight = 300;
TwipPoint ReachablePosition(const TwipRect& stored, const std::vector<TwipRect>& monitors);

// "快速保存(3).txt".
std::u16string QuickSaveFileName(int number);
// The file's content: the title, an empty line, the body, an empty line, CR LF line ends.
std::u16string QuickSaveContent(std::u16string_view title, std::u16string_view body);

// What the note needs of the system besides its window.
struct NoteServices {
  SettingsStore& store;
  const Screen& screen;
  Clipboard& clipboard;
  KeyState& keys;
  ProcessStarter& starter;
  FileSystem& files;
  const NarrowCodec& codec;
  const Clock& clock;
  std::u16string program_folder;  // without a trailing backslash
  std::u16string program_path;    // this program's own file, started for a new note
  // The user's desktop folder; asked only when a quick save goes there.
  std::function<std::u16string()> desktop_folder;
};

// A label and its editor.
struct TextControls {
  std::u16string label;  // what the label shows
  bool editing = false;  // the editor shows instead of the label
  int label_height = 0;
};

ChromeDesign NoteDesign();

class PersonalNote final : public SkinnedChrome {
 public:
  // `chrome` is the same window as `view`, as its SkinnedChrome sees it.
  PersonalNote(NoteView& view, ChromeView& chrome, NoteServices services, ReminderFlags& flags,
               ReminderHost& host);

  // The start sequence.
  void Start();
  void OnTimer(NoteTimer timer);

  // The pointer over the window (not over a shown editor), in window twips.
  void OnPress(TwipPoint point, MouseButton button);
  void OnRelease(TwipPoint point, MouseButton button);
  // The press ended without its release (the window lost the mouse capture): no click.
  void OnPointerLost();
  Pointer PointerAt(TwipPoint point) const;

  // A key released in an editor; a key pressed on the window itself.
  void OnEditorKeyUp(Field field, int virtual_key);
  void OnWindowKeyDown(int virtual_key);

  // The window is unloaded other than by its close button (the system ends the session).
  void Unload();
  // The reminder window or the tray brings the note back.
  void ShowAgain();

  // `LeaveEditing`: title and body back to their labels, the menu bar's pictures hidden.
  void LeaveEditing();

  const TextControls& title() const { return title_; }
  const TextControls& body() const { return body_; }
  TwipRect LabelRect(Field field) const;
  bool menu_open() const;  // the window is the skin's height plus the bar's
  bool menu_bar_shown() const { return menu_bar_shown_; }
  bool Shows(NotePicture picture) const;
  Id IdOf(NotePicture picture) const { return ids_[static_cast<int>(picture)]; }
  int move_me_area() const { return move_me_; }
  int quick_save_counter() const { return quick_save_counter_; }
  bool shown() const { return shown_; }

 private:
  void OnAction(Id id, MouseButton button) override;
  void OnClose() override;

  void Say(std::u16string_view text, std::u16string_view caption, MessageIcon icon);
  void ApplySkin(SkinSetting skin, std::u16string_view user_image);
  void EnterEditing(Field field);
  void LeaveField(Field field);
  void LeaveEditingTexts();
  void ShowMenuBarPictures(bool shown);
  void OpenMenuBar();
  void CloseMenuBar();
  void RiseTick();
  void PollTick();
  void WatchTick();
  // "Left"/"Top" when `position`, then the texts when they are to be remembered; once.
  void WriteOnEnd(bool position);
  void EscExit();
  void SaveTitle();
  void NewNote(Side side);
  void StartHub();
  void QuickSave();
  void HideToTray();
  void OpenReminder();

  NoteView& view_;
  NoteServices services_;
  ReminderFlags& flags_;
  ReminderHost& host_;
  Id ids_[kPictureCount] = {};
  int move_me_ = 0;  // the drag handle's area

  TextControls title_;
  TextControls body_;
  bool menu_bar_shown_ = false;
  int rise_count_ = 0;
  int quick_save_counter_ = 0;
  bool texts_loaded_ = false;
  bool ended_ = false;
  bool shown_ = false;
  // A press on a label or the menu bar, to be a click on its release.
  enum class Pressed { None, TitleLabel, BodyLabel, MenuBar };
  Pressed pressed_ = Pressed::None;
  // The minute a reminder last fired, so a key that cannot be removed fires it only once.
  std::optional<int> fired_minute_;
};

}  // namespace norvella::personal_note
