#include "common/note_settings.h"

#include <algorithm>

#include "common/settings_values.h"

namespace norvella {

namespace form {

Opacity::Value Opacity::Parse(std::u16string_view text, std::u16string_view fallback) {
  std::optional<double> number = LeadingNumber(text);
  if (!number) number = LeadingNumber(fallback);
  return number ? std::clamp(RoundHalfEven(*number), kMin, kMax) : kMax;
}

std::optional<std::u16string> Opacity::Format(Value value) { return FormatInteger(value); }

Skin::Value Skin::Parse(std::u16string_view text, std::u16string_view) {
  if (text == u"1") return SkinSetting::BuiltIn;
  if (text == u"2") return SkinSetting::User;
  return SkinSetting::Other;
}

std::optional<std::u16string> Skin::Format(Value value) {
  switch (value) {
    case SkinSetting::BuiltIn:
      return u"1";
    case SkinSetting::User:
      return u"2";
    case SkinSetting::Other:
      break;
  }
  return std::nullopt;
}

TitleColour::Value TitleColour::Parse(std::u16string_view text, std::u16string_view) {
  if (text == u"R") return TitleColourSetting::Red;
  if (text == u"G") return TitleColourSetting::Green;
  if (text == u"B") return TitleColourSetting::Black;
  return TitleColourSetting::Other;
}

std::optional<std::u16string> TitleColour::Format(Value value) {
  switch (value) {
    case TitleColourSetting::Red:
      return u"R";
    case TitleColourSetting::Green:
      return u"G";
    case TitleColourSetting::Black:
      return u"B";
    case TitleColourSetting::Other:
      break;
  }
  return std::nullopt;
}

ListPosition::Value ListPosition::Parse(std::u16string_view text, std::u16string_view) {
  if (text.empty()) return std::nullopt;
  return TwipsValue(text);  // a whole number, as the lists' positions are
}

std::optional<std::u16string> ListPosition::Format(Value value) {
  if (!value) return std::nullopt;
  return FormatInteger(*value);
}

}  // namespace form

PracticalNoteSettings ReadPracticalNoteSettings(const SettingsStore& store, TwipPoint centred) {
  namespace key = practical_key;
  PracticalNoteSettings s;
  s.remember_text = ReadKey(store, key::kRememberText);
  if (OnOnlyIfYes(s.remember_text)) s.text = ReadKey(store, key::kText);
  s.alpha = ReadKey(store, key::kAlpha);
  s.remember_alpha = ReadKey(store, key::kRememberAlpha);
  s.left = ReadKey(store, key::kLeft, FormatInteger(centred.x));
  s.top = ReadKey(store, key::kTop, FormatInteger(centred.y));
  s.remember_location = ReadKey(store, key::kRememberLocation);
  s.width = ReadKey(store, key::kWidth);
  s.height = ReadKey(store, key::kHeight);
  s.remember_size = ReadKey(store, key::kRememberSize);
  s.auto_move = ReadKey(store, key::kAutoMove);
  s.hide_tools_bar = ReadKey(store, key::kHideToolsBar);
  s.front = ReadKey(store, key::kFront);
  s.form_move = ReadKey(store, key::kFormMove);
  s.form_size = ReadKey(store, key::kFormSize);
  s.font_name = ReadKey(store, key::kFontName);
  s.font_size = ReadKey(store, key::kFontSize);
  s.font_bold = ReadKey(store, key::kFontBold);
  s.font_italic = ReadKey(store, key::kFontItalic);
  s.underline = ReadKey(store, key::kUnderLine);
  s.font_colour = ReadKey(store, key::kFontColor);
  s.back_colour = ReadKey(store, key::kBackColor);
  return s;
}

namespace {

bool WriteField(SettingsStore& store, const PracticalNoteSettings& s, PracticalField field) {
  namespace key = practical_key;
  switch (field) {
    case PracticalField::Text:
      return WriteKey(store, key::kText, s.text);
    case PracticalField::RememberText:
      return WriteKey(store, key::kRememberText, s.remember_text);
    case PracticalField::Alpha:
      return WriteKey(store, key::kAlpha, s.alpha);
    case PracticalField::RememberAlpha:
      return WriteKey(store, key::kRememberAlpha, s.remember_alpha);
    case PracticalField::Left:
      return WriteKey(store, key::kLeft, s.left);
    case PracticalField::Top:
      return WriteKey(store, key::kTop, s.top);
    case PracticalField::RememberLocation:
      return WriteKey(store, key::kRememberLocation, s.remember_location);
    case PracticalField::Width:
      return WriteKey(store, key::kWidth, s.width);
    case PracticalField::Height:
      return WriteKey(store, key::kHeight, s.height);
    case PracticalField::RememberSize:
      return WriteKey(store, key::kRememberSize, s.remember_size);
    case PracticalField::AutoMove:
      return WriteKey(store, key::kAutoMove, s.auto_move);
    case PracticalField::HideToolsBar:
      return WriteKey(store, key::kHideToolsBar, s.hide_tools_bar);
    case PracticalField::Front:
      return WriteKey(store, key::kFront, s.front);
    case PracticalField::FormMove:
      return WriteKey(store, key::kFormMove, s.form_move);
    case PracticalField::FormSize:
      return WriteKey(store, key::kFormSize, s.form_size);
    case PracticalField::FontName:
      return WriteKey(store, key::kFontName, s.font_name);
    case PracticalField::FontSize:
      return WriteKey(store, key::kFontSize, s.font_size);
    case PracticalField::FontBold:
      return WriteKey(store, key::kFontBold, s.font_bold);
    case PracticalField::FontItalic:
      return WriteKey(store, key::kFontItalic, s.font_italic);
    case PracticalField::UnderLine:
      return WriteKey(store, key::kUnderLine, s.underline);
    case PracticalField::FontColor:
      return WriteKey(store, key::kFontColor, s.font_colour);
    case PracticalField::BackColor:
      return WriteKey(store, key::kBackColor, s.back_colour);
  }
  return false;
}

bool WriteField(SettingsStore& store, const PersonalNoteSettings& s, PersonalField field) {
  namespace key = personal_key;
  switch (field) {
    case PersonalField::Caption:
      return WriteKey(store, key::kCaption, s.caption);
    case PersonalField::Text:
      return WriteKey(store, key::kText, s.text);
    case PersonalField::RememberText:
      return WriteKey(store, key::kRememberText, s.remember_text);
    case PersonalField::Front:
      return WriteKey(store, key::kFront, s.front);
    case PersonalField::Left:
      return WriteKey(store, key::kLeft, s.left);
    case PersonalField::Top:
      return WriteKey(store, key::kTop, s.top);
    case PersonalField::Skin:
      return WriteKey(store, key::kSkin, s.skin);
    case PersonalField::UserImage:
      return WriteKey(store, key::kUserImage, s.user_image);
    case PersonalField::Color:
      return WriteKey(store, key::kColor, s.title_colour);
    case PersonalField::FastSavePath:
      return WriteKey(store, key::kFastSavePath, s.fast_save_path);
    case PersonalField::Month:
      return WriteKey(store, key::kMonth, s.month);
    case PersonalField::Day:
      return WriteKey(store, key::kDay, s.day);
    case PersonalField::Hour:
      return WriteKey(store, key::kHour, s.hour);
    case PersonalField::Minute:
      return WriteKey(store, key::kMinute, s.minute);
  }
  return false;
}

template <typename Settings, typename Field>
bool WriteFields(SettingsStore& store, const Settings& settings,
                 std::initializer_list<Field> fields) {
  bool all = true;
  for (const Field field : fields) all = WriteField(store, settings, field) && all;
  return all;
}

}  // namespace

bool WritePracticalNoteSettings(SettingsStore& store, const PracticalNoteSettings& settings,
                                std::initializer_list<PracticalField> fields) {
  return WriteFields(store, settings, fields);
}

PersonalNoteSettings ReadPersonalNoteSettings(const SettingsStore& store,
                                              std::u16string_view user_image_fallback) {
  namespace key = personal_key;
  PersonalNoteSettings s;
  s.caption = ReadKey(store, key::kCaption);
  s.remember_text = ReadKey(store, key::kRememberText);
  if (OnOnlyIfYes(s.remember_text)) s.text = ReadKey(store, key::kText);
  s.front = ReadKey(store, key::kFront);
  s.left = ReadKey(store, key::kLeft);
  s.top = ReadKey(store, key::kTop);
  s.skin = ReadKey(store, key::kSkin);
  s.user_image = ReadKey(store, key::kUserImage, user_image_fallback);
  s.title_colour = ReadKey(store, key::kColor);
  s.fast_save_path = ReadKey(store, key::kFastSavePath);
  s.month = ReadKey(store, key::kMonth);
  s.day = ReadKey(store, key::kDay);
  s.hour = ReadKey(store, key::kHour);
  s.minute = ReadKey(store, key::kMinute);
  return s;
}

bool WritePersonalNoteSettings(SettingsStore& store, const PersonalNoteSettings& settings,
                               std::initializer_list<PersonalField> fields) {
  return WriteFields(store, settings, fields);
}

}  // namespace norvella
