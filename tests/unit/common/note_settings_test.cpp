// The two sections of the store read into their structs and written from them: defaults, value
// forms, the round trip, and writing only a selection.
#include "common/note_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/utf.h"
#include "tests/support/memory_settings_store.h"

namespace norvella {
namespace {

using testing::MemorySettingsStore;

std::string Narrow(std::u16string_view text) { return Utf16ToUtf8(text); }

// The memory store, with the names that readers ask for, spelled as they ask.
class ReadNamesStore final : public SettingsStore {
 public:
  std::u16string ReadSetting(std::u16string_view section, std::u16string_view key,
                             std::u16string_view fallback) const override {
    read_names.push_back(std::u16string(section) + u"/" + std::u16string(key));
    return store.ReadSetting(section, key, fallback);
  }
  bool WriteSetting(std::u16string_view section, std::u16string_view key,
                    std::u16string_view value) override {
    return store.WriteSetting(section, key, value);
  }
  bool RemoveSetting(std::u16string_view section, std::u16string_view key) override {
    return store.RemoveSetting(section, key);
  }
  bool RemoveAllSettings() override { return store.RemoveAllSettings(); }

  MemorySettingsStore store;
  mutable std::vector<std::u16string> read_names;
};

TEST(PracticalNoteSettings, AnEmptyStoreReadsAsTheDefaults) {
  const MemorySettingsStore empty;
  PracticalNoteSettings expected;
  expected.text = u"";
  expected.remember_text = YesNoSetting::Yes;
  expected.alpha = 221;
  expected.remember_alpha = YesNoSetting::Yes;
  expected.left = 1234;  // the centred place the reader passes
  expected.top = -56;
  expected.remember_location = YesNoSetting::Yes;
  expected.width = 3800;
  expected.height = 2000;
  expected.remember_size = YesNoSetting::Yes;
  expected.auto_move = YesNoSetting::Yes;
  expected.hide_tools_bar = YesNoSetting::No;
  expected.front = true;
  expected.form_move = true;
  expected.form_size = true;
  expected.font_name = u"宋体";
  expected.font_size = 9;
  expected.font_bold = false;
  expected.font_italic = false;
  expected.underline = false;
  expected.font_colour = Colour{0};
  expected.back_colour = Colour{12648447};
  EXPECT_EQ(ReadPracticalNoteSettings(empty, {1234, -56}), expected);
  // A default-made struct is what an empty store reads, so a caller that fills one in part
  // writes the defaults for the rest.
  EXPECT_EQ(ReadPracticalNoteSettings(empty, {0, 0}), PracticalNoteSettings{});
}

TEST(PersonalNoteSettings, AnEmptyStoreReadsAsTheDefaults) {
  const MemorySettingsStore empty;
  PersonalNoteSettings expected;
  expected.caption = u"";
  expected.text = u"";
  expected.remember_text = YesNoSetting::Yes;
  expected.front = YesNoSetting::Other;  // no default: on for readers that only turn it off on "No"
  expected.left = 0;
  expected.top = 0;
  expected.skin = SkinSetting::BuiltIn;
  expected.user_image = u"D:\\Norvella\\UserSkin";  // the hub's default, passed in
  expected.title_colour = TitleColourSetting::Other;
  expected.fast_save_path = u"";
  expected.month = expected.day = expected.hour = expected.minute = std::nullopt;
  EXPECT_EQ(ReadPersonalNoteSettings(empty, u"D:\\Norvella\\UserSkin"), expected);
  EXPECT_EQ(ReadPersonalNoteSettings(empty), PersonalNoteSettings{});
}

template <typename Settings>
struct ReadCase {
  std::u16string_view key;
  std::u16string_view stored;
  std::function<bool(const Settings&)> reads_as;
};

TEST(PracticalNoteSettings, StoredTextsReadInTheirKeysForms) {
  using S = PracticalNoteSettings;
  const ReadCase<S> cases[] = {
      // Yes/No: exact texts; anything else is neither, and each reader tests it its own way.
      {u"RememberAlpha", u"Yes", [](const S& s) { return s.remember_alpha == YesNoSetting::Yes; }},
      {u"RememberAlpha", u"No", [](const S& s) { return s.remember_alpha == YesNoSetting::No; }},
      {u"RememberLocation", u"yes",
       [](const S& s) { return s.remember_location == YesNoSetting::Other; }},
      {u"AutoMove", u"", [](const S& s) { return s.auto_move == YesNoSetting::Other; }},
      {u"HideToolsBar", u"Yes", [](const S& s) { return s.hide_tools_bar == YesNoSetting::Yes; }},
      // Opacity: into 17..255, the default when it is no number.
      {u"Alpha", u"153", [](const S& s) { return s.alpha == 153; }},
      {u"Alpha", u"300", [](const S& s) { return s.alpha == 255; }},
      {u"Alpha", u"0", [](const S& s) { return s.alpha == 17; }},
      {u"Alpha", u"100.5", [](const S& s) { return s.alpha == 100; }},
      {u"Alpha", u"abc", [](const S& s) { return s.alpha == 221; }},
      {u"Alpha", u"", [](const S& s) { return s.alpha == 221; }},
      // Twips: the leading number, halves to even; an empty text is 0, not the default.
      {u"Left", u"-300", [](const S& s) { return s.left == -300; }},
      {u"Top", u"", [](const S& s) { return s.top == 0; }},
      {u"Width", u"4500.5", [](const S& s) { return s.width == 4500; }},
      {u"Height", u"3000twips", [](const S& s) { return s.height == 3000; }},
      // 1/0 on when 1 ...
      {u"Front", u"0", [](const S& s) { return !s.front; }},
      {u"FormMove", u"1.0", [](const S& s) { return s.form_move; }},
      {u"FormSize", u"2", [](const S& s) { return !s.form_size; }},
      {u"Front", u"", [](const S& s) { return !s.front; }},
      // ... and 1/0 on when not 0.
      {u"FontBold", u"1", [](const S& s) { return s.font_bold; }},
      {u"FontItalic", u"2", [](const S& s) { return s.font_italic; }},
      {u"UnderLine", u"abc", [](const S& s) { return !s.underline; }},
      // Number and text.
      {u"FontSize", u"10.5", [](const S& s) { return s.font_size == 10.5; }},
      {u"FontSize", u"", [](const S& s) { return s.font_size == 0; }},
      {u"FontName", u"", [](const S& s) { return s.font_name.empty(); }},
      // Colours: a text that is no 24-bit colour reads as the key's default.
      {u"FontColor", u"255", [](const S& s) { return s.font_colour == Colour{255}; }},
      {u"FontColor", u"16777216", [](const S& s) { return s.font_colour == Colour{0}; }},
      {u"BackColor", u"abc", [](const S& s) { return s.back_colour == Colour{12648447}; }},
      {u"BackColor", u"0", [](const S& s) { return s.back_colour == Colour{0}; }},
  };
  for (const auto& c : cases) {
    MemorySettingsStore store;
    store.WriteSetting(u"NorvellaB", c.key, c.stored);
    EXPECT_TRUE(c.reads_as(ReadPracticalNoteSettings(store, {1234, 5678})))
        << Narrow(c.key) << "=\"" << Narrow(c.stored) << "\"";
  }
}

TEST(PersonalNoteSettings, StoredTextsReadInTheirKeysForms) {
  using S = PersonalNoteSettings;
  const ReadCase<S> cases[] = {
      {u"Front", u"No", [](const S& s) { return s.front == YesNoSetting::No; }},
      {u"Front", u"Yes", [](const S& s) { return s.front == YesNoSetting::Yes; }},
      {u"Front", u"", [](const S& s) { return s.front == YesNoSetting::Other; }},
      {u"Skin", u"1", [](const S& s) { return s.skin == SkinSetting::BuiltIn; }},
      {u"Skin", u"2", [](const S& s) { return s.skin == SkinSetting::User; }},
      {u"Skin", u"3", [](const S& s) { return s.skin == SkinSetting::Other; }},
      {u"Skin", u"", [](const S& s) { return s.skin == SkinSetting::Other; }},
      {u"Color", u"R", [](const S& s) { return s.title_colour == TitleColourSetting::Red; }},
      {u"Color", u"G", [](const S& s) { return s.title_colour == TitleColourSetting::Green; }},
      {u"Color", u"B", [](const S& s) { return s.title_colour == TitleColourSetting::Black; }},
      {u"Color", u"r", [](const S& s) { return s.title_colour == TitleColourSetting::Other; }},
      {u"UserImage", u"", [](const S& s) { return s.user_image.empty(); }},
      {u"FastSavePath", u"D:\\存档", [](const S& s) { return s.fast_save_path == u"D:\\存档"; }},
      {u"Left", u"-3540", [](const S& s) { return s.left == -3540; }},
      // Reminder positions: set when the key holds a text.
      {u"Month", u"11", [](const S& s) { return s.month == 11; }},
      {u"Day", u"0", [](const S& s) { return s.day == 0; }},
      {u"Hour", u"", [](const S& s) { return !s.hour; }},
      {u"Minute", u"30", [](const S& s) { return s.minute == 30 && !s.hour; }},
  };
  for (const auto& c : cases) {
    MemorySettingsStore store;
    store.WriteSetting(u"NorvellaA", c.key, c.stored);
    EXPECT_TRUE(c.reads_as(ReadPersonalNoteSettings(store, u"D:\\Norvella\\UserSkin")))
        << Narrow(c.key) << "=\"" << Narrow(c.stored) << "\"";
  }
}

TEST(NoteSettings, TheTextIsReadOnlyWhenItIsRemembered) {
  for (const auto remember : {u"Yes", u"No", u"yes"}) {
    MemorySettingsStore store;
    store.WriteSetting(u"NorvellaB", u"RememberText", remember);
    store.WriteSetting(u"NorvellaB", u"Text", u"实用");
    store.WriteSetting(u"NorvellaA", u"RememberText", remember);
    store.WriteSetting(u"NorvellaA", u"Text", u"个性");
    store.WriteSetting(u"NorvellaA", u"Caption", u"标题");
    const bool remembered = std::u16string_view(remember) == u"Yes";
    EXPECT_EQ(ReadPracticalNoteSettings(store, {}).text, remembered ? u"实用" : u"");
    const PersonalNoteSettings personal = ReadPersonalNoteSettings(store);
    EXPECT_EQ(personal.text, remembered ? u"个性" : u"");
    EXPECT_EQ(personal.caption, u"标题");  // read whatever "RememberText" says
  }
}

TEST(PracticalNoteSettings, AllFieldsWriteInTheirFormsAndReadBack) {
  PracticalNoteSettings s;
  s.text = u"第一行\r\n第二行";
  s.remember_text = YesNoSetting::Yes;
  s.alpha = 153;
  s.remember_alpha = YesNoSetting::No;
  s.left = -300;
  s.top = 900;
  s.remember_location = YesNoSetting::No;
  s.width = 4500;
  s.height = 3000;
  s.remember_size = YesNoSetting::No;
  s.auto_move = YesNoSetting::No;
  s.hide_tools_bar = YesNoSetting::Yes;
  s.front = false;
  s.form_move = false;
  s.form_size = false;
  s.font_name = u"微软雅黑";
  s.font_size = 10.5;
  s.font_bold = true;
  s.font_italic = true;
  s.underline = true;
  s.font_colour = Colour::FromRgb(255, 255, 255);
  s.back_colour = Colour::FromRgb(40, 45, 45);
  using F = PracticalField;
  MemorySettingsStore store;
  EXPECT_TRUE(WritePracticalNoteSettings(
      store, s, {F::Text,      F::RememberText,     F::Alpha,    F::RememberAlpha, F::Left,
                 F::Top,       F::RememberLocation, F::Width,    F::Height,        F::RememberSize,
                 F::AutoMove,  F::HideToolsBar,     F::Front,    F::FormMove,      F::FormSize,
                 F::FontName,  F::FontSize,         F::FontBold, F::FontItalic,    F::UnderLine,
                 F::FontColor, F::BackColor}));
  const std::vector<std::u16string> written = {
      u"NorvellaB/Text=第一行\r\n第二行",
      u"NorvellaB/RememberText=Yes",
      u"NorvellaB/Alpha=153",
      u"NorvellaB/RememberAlpha=No",
      u"NorvellaB/Left=-300",
      u"NorvellaB/Top=900",
      u"NorvellaB/RememberLocation=No",
      u"NorvellaB/Width=4500",
      u"NorvellaB/Height=3000",
      u"NorvellaB/RememberSize=No",
      u"NorvellaB/AutoMove=No",
      u"NorvellaB/HideToolsBar=Yes",
      u"NorvellaB/Front=0",
      u"NorvellaB/FormMove=0",
      u"NorvellaB/FormSize=0",
      u"NorvellaB/FontName=微软雅黑",
      u"NorvellaB/FontSize=10.5",
      u"NorvellaB/FontBold=1",
      u"NorvellaB/FontItalic=1",
      u"NorvellaB/UnderLine=1",
      u"NorvellaB/FontColor=16777215",
      u"NorvellaB/BackColor=2960680",
  };
  EXPECT_EQ(store.writes(), written);
  EXPECT_EQ(ReadPracticalNoteSettings(store, {0, 0}), s);
}

TEST(PersonalNoteSettings, AllFieldsWriteInTheirFormsAndReadBack) {
  PersonalNoteSettings s;
  s.caption = u"今天";
  s.text = u"　　正文\r\n第二行";
  s.remember_text = YesNoSetting::Yes;
  s.front = YesNoSetting::No;
  s.left = -3540;
  s.top = 160;
  s.skin = SkinSetting::User;
  s.user_image = u"C:\\Program Files\\Kelmora\\Norvella\\UserSkin";
  s.title_colour = TitleColourSetting::Green;
  s.fast_save_path = u"D:\\存档";
  s.month = 11;
  s.day = 30;
  s.hour = 8;
  s.minute = 0;
  using F = PersonalField;
  MemorySettingsStore store;
  EXPECT_TRUE(WritePersonalNoteSettings(
      store, s,
      {F::Caption, F::Text, F::RememberText, F::Front, F::Left, F::Top, F::Skin, F::UserImage,
       F::Color, F::FastSavePath, F::Month, F::Day, F::Hour, F::Minute}));
  const std::vector<std::u16string> written = {
      u"NorvellaA/Caption=今天",
      u"NorvellaA/Text=　　正文\r\n第二行",
      u"NorvellaA/RememberText=Yes",
      u"NorvellaA/Front=No",
      u"NorvellaA/Left=-3540",
      u"NorvellaA/Top=160",
      u"NorvellaA/Skin=2",
      u"NorvellaA/UserImage=C:\\Program Files\\Kelmora\\Norvella\\UserSkin",
      u"NorvellaA/Color=G",
      u"NorvellaA/FastSavePath=D:\\存档",
      u"NorvellaA/Month=11",
      u"NorvellaA/Day=30",
      u"NorvellaA/Hour=8",
      u"NorvellaA/Minute=0",
  };
  EXPECT_EQ(store.writes(), written);
  EXPECT_EQ(ReadPersonalNoteSettings(store), s);
}

TEST(NoteSettings, OnlyTheSelectedFieldsAreWrittenInTheGivenOrder) {
  PracticalNoteSettings practical;
  practical.left = 1800;
  practical.height = 2400;
  practical.font_size = 11;
  PersonalNoteSettings personal;
  personal.skin = SkinSetting::BuiltIn;
  personal.title_colour = TitleColourSetting::Red;
  MemorySettingsStore store;
  WritePracticalNoteSettings(store, practical, {PracticalField::Height, PracticalField::Left});
  WritePersonalNoteSettings(store, personal, {PersonalField::Color, PersonalField::Skin});
  EXPECT_EQ(store.writes(),
            (std::vector<std::u16string>{u"NorvellaB/Height=2400", u"NorvellaB/Left=1800",
                                         u"NorvellaA/Color=R", u"NorvellaA/Skin=1"}));
}

TEST(NoteSettings, ValuesTheSuiteNeverWritesLeaveTheirKeysAndAnUnsetReminderIsRemoved) {
  MemorySettingsStore store;
  store.WriteSetting(u"NorvellaB", u"AutoMove", u"yes");
  store.WriteSetting(u"NorvellaA", u"Front", u"");
  store.WriteSetting(u"NorvellaA", u"Skin", u"3");
  store.WriteSetting(u"NorvellaA", u"Color", u"X");
  for (const auto key : {u"Month", u"Day", u"Hour", u"Minute"})
    store.WriteSetting(u"NorvellaA", key, u"1");
  const PracticalNoteSettings practical = ReadPracticalNoteSettings(store, {});
  PersonalNoteSettings personal = ReadPersonalNoteSettings(store);
  personal.month = personal.day = personal.hour = personal.minute = std::nullopt;
  store.ClearWrites();

  EXPECT_TRUE(WritePracticalNoteSettings(store, practical, {PracticalField::AutoMove}));
  EXPECT_TRUE(WritePersonalNoteSettings(
      store, personal,
      {PersonalField::Front, PersonalField::Skin, PersonalField::Color, PersonalField::Month,
       PersonalField::Day, PersonalField::Hour, PersonalField::Minute}));

  EXPECT_TRUE(store.writes().empty());
  EXPECT_EQ(store.ReadSetting(u"NorvellaB", u"AutoMove", u"-"), u"yes");
  EXPECT_EQ(store.ReadSetting(u"NorvellaA", u"Front", u"-"), u"");
  EXPECT_EQ(store.ReadSetting(u"NorvellaA", u"Skin", u"-"), u"3");
  EXPECT_EQ(store.ReadSetting(u"NorvellaA", u"Color", u"-"), u"X");
  for (const auto key : {u"Month", u"Day", u"Hour", u"Minute"})
    EXPECT_FALSE(store.Has(u"NorvellaA", key)) << Narrow(key);
}

TEST(PracticalNoteSettings, TheNoteAsksForFontboldAndTheHubWritesFontBold) {
  ReadNamesStore store;
  const PracticalNoteSettings read = ReadPracticalNoteSettings(store, {});
  EXPECT_NE(std::find(store.read_names.begin(), store.read_names.end(), u"NorvellaB/Fontbold"),
            store.read_names.end());
  EXPECT_EQ(ReadKey(store, practical_key::kFontBold), read.font_bold);
  EXPECT_EQ(store.read_names.back(), u"NorvellaB/Fontbold");
  WriteKey(store, practical_key::kFontBold, true);
  EXPECT_EQ(store.store.writes(), std::vector<std::u16string>{u"NorvellaB/FontBold=1"});
}

}  // namespace
}  // namespace norvella
