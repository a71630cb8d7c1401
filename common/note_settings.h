#pragma once
// The keys of the store's two sections, "NorvellaB" (the practical note) and "NorvellaA" (the
// personal note), and each section read into a plain struct and written from one. The notes and
// the hub's settings pages go through these and nothing else, so they cannot disagree about a
// key's name, default or form.
//
// A note reads its section once at start with Read...Settings and writes only what it owns, at
// its own moments (a toggle, a close), by key or by a selection of fields; the hub reads a
// section when a page opens and writes the fields of its page on OK. Keys that a note reads again
// later ("RememberText" on each save, "FontColor" at each toggle of the tool bar) are read by key.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "common/colour.h"
#include "common/geometry.h"
#include "common/settings_key.h"

namespace norvella {

// --- section "NorvellaB" ---------------------------------------------------------------------

namespace form {
// "Alpha": the opacity, 17 to 255. The note never writes anything else; a stored value outside is
// brought into range, and one that is no number reads as the default.
struct Opacity {
  using Value = int;
  static constexpr int kMin = 17;
  static constexpr int kMax = 255;
  static Value Parse(std::u16string_view text, std::u16string_view fallback);
  static std::optional<std::u16string> Format(Value value);
};
}  // namespace form

namespace practical_key {
inline constexpr std::u16string_view kSection = kPracticalNoteSection;
inline constexpr Key<form::Text> kText{kSection, u"Text", u""};
inline constexpr Key<form::YesNo> kRememberText{kSection, u"RememberText", u"Yes"};
inline constexpr Key<form::Opacity> kAlpha{kSection, u"Alpha", u"221"};
inline constexpr Key<form::YesNo> kRememberAlpha{kSection, u"RememberAlpha", u"Yes"};
// The note's default for "Left" and "Top" centres its window on the screen: it passes it.
inline constexpr Key<form::Twips> kLeft{kSection, u"Left", u""};
inline constexpr Key<form::Twips> kTop{kSection, u"Top", u""};
inline constexpr Key<form::YesNo> kRememberLocation{kSection, u"RememberLocation", u"Yes"};
inline constexpr Key<form::Twips> kWidth{kSection, u"Width", u"3800"};
inline constexpr Key<form::Twips> kHeight{kSection, u"Height", u"2000"};
inline constexpr Key<form::YesNo> kRememberSize{kSection, u"RememberSize", u"Yes"};
inline constexpr Key<form::YesNo> kAutoMove{kSection, u"AutoMove", u"Yes"};
inline constexpr Key<form::YesNo> kHideToolsBar{kSection, u"HideToolsBar", u"No"};
inline constexpr Key<form::OneIsOn> kFront{kSection, u"Front", u"1"};
inline constexpr Key<form::OneIsOn> kFormMove{kSection, u"FormMove", u"1"};
inline constexpr Key<form::OneIsOn> kFormSize{kSection, u"FormSize", u"1"};
inline constexpr Key<form::Text> kFontName{kSection, u"FontName", u"宋体"};
inline constexpr Key<form::Number> kFontSize{kSection, u"FontSize", u"9"};
// The hub writes "FontBold"; the note has always asked for "Fontbold".
inline constexpr Key<form::NotZeroIsOn> kFontBold{kSection, u"FontBold", u"0", u"Fontbold"};
inline constexpr Key<form::NotZeroIsOn> kFontItalic{kSection, u"FontItalic", u"0"};
inline constexpr Key<form::NotZeroIsOn> kUnderLine{kSection, u"UnderLine", u"0"};
inline constexpr Key<form::ColourNumber> kFontColor{kSection, u"FontColor", u"0"};
inline constexpr Key<form::ColourNumber> kBackColor{kSection, u"BackColor", u"12648447"};
}  // namespace practical_key

// Section "NorvellaB" as read. Each member starts as an empty store reads, except `left` and
// `top`, whose default the reader passes.
struct PracticalNoteSettings {
  std::u16string text;  // read only when `remember_text` is Yes, as both its readers do
  YesNoSetting remember_text = YesNoSetting::Yes;
  int alpha = 221;
  YesNoSetting remember_alpha = YesNoSetting::Yes;
  int left = 0;
  int top = 0;
  YesNoSetting remember_location = YesNoSetting::Yes;
  int width = 3800;
  int height = 2000;
  YesNoSetting remember_size = YesNoSetting::Yes;
  YesNoSetting auto_move = YesNoSetting::Yes;
  YesNoSetting hide_tools_bar = YesNoSetting::No;
  bool front = true;
  bool form_move = true;
  bool form_size = true;
  std::u16string font_name = u"宋体";
  double font_size = 9;
  bool font_bold = false;
  bool font_italic = false;
  bool underline = false;
  Colour font_colour{0};
  Colour back_colour{12648447};

  friend bool operator==(const PracticalNoteSettings&, const PracticalNoteSettings&) = default;
};

// The fields of PracticalNoteSettings, one per key, for writing a selection of them.
enum class PracticalField {
  Text,
  RememberText,
  Alpha,
  RememberAlpha,
  Left,
  Top,
  RememberLocation,
  Width,
  Height,
  RememberSize,
  AutoMove,
  HideToolsBar,
  Front,
  FormMove,
  FormSize,
  FontName,
  FontSize,
  FontBold,
  FontItalic,
  UnderLine,
  FontColor,
  BackColor
};

// `centred`: where "Left" and "Top" read when they are missing, the place that centres the note's
// window on the screen (the hub, which does not read them, passes any).
PracticalNoteSettings ReadPracticalNoteSettings(const SettingsStore& store, TwipPoint centred);
// Writes the selected fields, in the order given. Returns false when the store refused one; the
// others are written all the same.
bool WritePracticalNoteSettings(SettingsStore& store, const PracticalNoteSettings& settings,
                                std::initializer_list<PracticalField> fields);

// --- section "NorvellaA" ---------------------------------------------------------------------

// "Skin": "1" the built-in picture, "2" the user's picture; the suite writes nothing else.
enum class SkinSetting { BuiltIn, User, Other };
// "Color", the title colour: "R" red, "G" green, "B" black; the suite writes nothing else.
enum class TitleColourSetting { Red, Green, Black, Other };

namespace form {
struct Skin {
  using Value = SkinSetting;
  static Value Parse(std::u16string_view text, std::u16string_view fallback);
  static std::optional<std::u16string> Format(Value value);
};
struct TitleColour {
  using Value = TitleColourSetting;
  static Value Parse(std::u16string_view text, std::u16string_view fallback);
  static std::optional<std::u16string> Format(Value value);
};
// The reminder's list positions ("Month", "Day", "Hour", "Minute"): a Number, or not set when the
// key is missing or empty. A position not set is written by removing the key.
struct ListPosition {
  using Value = std::optional<int>;
  static constexpr bool kRemoveWhenUnset = true;
  static Value Parse(std::u16string_view text, std::u16string_view fallback);
  static std::optional<std::u16string> Format(Value value);
};
}  // namespace form

namespace personal_key {
inline constexpr std::u16string_view kSection = kPersonalNoteSection;
inline constexpr Key<form::Text> kCaption{kSection, u"Caption", u""};
inline constexpr Key<form::Text> kText{kSection, u"Text", u""};
inline constexpr Key<form::YesNo> kRememberText{kSection, u"RememberText", u"Yes"};
// No default: a missing key is on for both of its readers, which turn it off only for "No".
inline constexpr Key<form::YesNo> kFront{kSection, u"Front", u""};
inline constexpr Key<form::Twips> kLeft{kSection, u"Left", u""};
inline constexpr Key<form::Twips> kTop{kSection, u"Top", u""};
inline constexpr Key<form::Skin> kSkin{kSection, u"Skin", u"1"};
// The note passes no default; the hub passes its folder followed by "\UserSkin".
inline constexpr Key<form::Text> kUserImage{kSection, u"UserImage", u""};
inline constexpr Key<form::TitleColour> kColor{kSection, u"Color", u""};
inline constexpr Key<form::Text> kFastSavePath{kSection, u"FastSavePath", u""};
inline constexpr Key<form::ListPosition> kMonth{kSection, u"Month", u""};
inline constexpr Key<form::ListPosition> kDay{kSection, u"Day", u""};
inline constexpr Key<form::ListPosition> kHour{kSection, u"Hour", u""};
inline constexpr Key<form::ListPosition> kMinute{kSection, u"Minute", u""};
}  // namespace personal_key

// Section "NorvellaA" as read. Each member starts as an empty store reads, except `user_image`,
// whose default the reader passes.
struct PersonalNoteSettings {
  std::u16string caption;
  std::u16string text;  // read only when `remember_text` is Yes, as the note does
  YesNoSetting remember_text = YesNoSetting::Yes;
  YesNoSetting front = YesNoSetting::Other;
  int left = 0;
  int top = 0;
  SkinSetting skin = SkinSetting::BuiltIn;
  std::u16string user_image;
  TitleColourSetting title_colour = TitleColourSetting::Other;
  std::u16string fast_save_path;  // empty: the desktop
  std::optional<int> month;       // 0 is January
  std::optional<int> day;         // 0 is the 1st
  std::optional<int> hour;
  std::optional<int> minute;

  friend bool operator==(const PersonalNoteSettings&, const PersonalNoteSettings&) = default;
};

enum class PersonalField {
  Caption,
  Text,
  RememberText,
  Front,
  Left,
  Top,
  Skin,
  UserImage,
  Color,
  FastSavePath,
  Month,
  Day,
  Hour,
  Minute
};

// `user_image_fallback`: what "UserImage" reads as when it is missing.
PersonalNoteSettings ReadPersonalNoteSettings(const SettingsStore& store,
                                              std::u16string_view user_image_fallback = u"");
// Writes the selected fields, in the order given; a reminder position that is not set removes
// its key. Returns false when the store refused one; the others are written all the same.
bool WritePersonalNoteSettings(SettingsStore& store, const PersonalNoteSettings& settings,
                               std::initializer_list<PersonalField> fields);

}  // namespace norvella
