#include "hub/global_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hub/texts.h"
#include "tests/unit/hub/fakes.h"

namespace norvella::hub {
namespace {

using testing::FailingStore;
using testing::FakeDesktop;
using testing::FakeFolderDialog;
using testing::FakeGlobalView;
using testing::FakeHost;
using testing::Middle;
using Button = GlobalSettings::Button;

constexpr char16_t kFolder[] = u"C:\\Program Files\\诺维 工具";
const std::u16string kPersonal = std::u16string(kFolder) + u"\\NorvellaA.exe";
const std::u16string kPractical = std::u16string(kFolder) + u"\\NorvellaB.exe";
const std::u16string kHub = std::u16string(kFolder) + u"\\NVGuide.exe";

struct World {
  using Stored = std::vector<std::pair<std::u16string, std::u16string>>;
  explicit World(const Stored& stored = {}, std::u16string_view file_name = u"NVGuide.exe")
      : page{view, {store, startup, folders, desktop, host, kFolder, std::u16string(file_name)}} {
    for (const auto& [key, value] : stored) {
      const std::size_t slash = key.find(u'/');
      store.inner.WriteSetting(key.substr(0, slash), key.substr(slash + 1), value);
    }
    store.inner.ClearWrites();
  }
  GlobalSettings& Open() {
    page.Load();
    return page;
  }
  void Click(Button b) {
    const TwipPoint p = Middle(page.buttons()[page.button(b)].place);
    page.OnPointerMove(p);
    page.OnButtonDown(p, MouseButton::Left);
    page.OnButtonUp(p, MouseButton::Left);
  }
  // The boxes that are ticked, by their names' numbers.
  std::string Ticked() const {
    static const char* names[kBoxes] = {"1", "2", "4", "9", "10", "5", "6", "11", "7", "12", "8"};
    std::string s;
    for (int b = 0; b < kBoxes; ++b) {
      if (!page.ticked(static_cast<Box>(b))) continue;
      if (view.boxes.at(static_cast<Box>(b)) != true) return "view differs";
      s += std::string(s.empty() ? "" : " ") + names[b];
    }
    return s;
  }

  FailingStore store;
  norvella::testing::FakeRunValues startup;
  FakeFolderDialog folders;
  FakeDesktop desktop;
  FakeHost host;
  FakeGlobalView view;
  GlobalSettings page;
};

TEST(GlobalSettingsTest, EmptyStoreTicksWhatTheNotesDoByDefault) {
  World w;
  w.Open();
  EXPECT_EQ(w.Ticked(), "9 10 6 11 7 12 8");
  EXPECT_EQ(w.view.folder_text, w.desktop.path);
  EXPECT_FALSE(w.view.folder_enabled);
  EXPECT_FALSE(w.page.buttons()[w.page.button(Button::browse)].enabled);
}

TEST(GlobalSettingsTest, RememberBoxesReadTheirOwnTests) {
  // "yes" is no "Yes": off for the keys ticked only on "Yes"; "no" is no "No": on for the others.
  World w(World::Stored{{u"NorvellaA/RememberText", u"yes"},
                        {u"NorvellaA/Front", u"No"},
                        {u"NorvellaB/RememberSize", u""},
                        {u"NorvellaB/RememberAlpha", u"no"},
                        {u"NorvellaB/AutoMove", u"No"}});
  w.Open();
  EXPECT_EQ(w.Ticked(), "11 7 8");
}

// Each row: the stored value "Norvella" (or none), whether the box shows ticked, and what OK with
// the box left as loaded leaves there.
TEST(GlobalSettingsTest, RunValueOfThisInstallationWhateverItsQuotesAndLetterCase) {
  struct Row {
    std::optional<std::u16string> stored;
    bool ticked;
    std::optional<std::u16string> after_ok;
  };
  const std::u16string quoted = u"\"" + kHub + u"\"";
  const std::u16string other = u"D:\\Old Norvella\\NVGuide.exe";
  const Row rows[] = {
      {std::nullopt, false, std::nullopt},
      {quoted, true, quoted},
      {kHub, true, quoted},  // as an older hub wrote it: quoted from now on
      {u"\"c:\\program files\\诺维 工具\\nvguide.EXE\"", true, quoted},
      {other, false, other},  // another installation's: left alone
      {u"\"" + other + u"\"", false, u"\"" + other + u"\""},
  };
  for (const Row& row : rows) {
    World w;
    if (row.stored) w.startup.Write(u"Norvella", *row.stored);
    w.Open();
    EXPECT_EQ(w.page.ticked(Box::Check4), row.ticked);
    w.Click(Button::OK);
    EXPECT_EQ(w.startup.Read(u"Norvella"), row.after_ok);
  }
}

TEST(GlobalSettingsTest, OnlyPracticalNoteStartsWithWindows) {
  World w;
  w.startup.Write(u"NorvellaB", u"\"" + kPractical + u"\"");
  w.Open();
  EXPECT_EQ(w.Ticked(), "2 9 10 6 11 7 12 8");
  w.Click(Button::OK);
  EXPECT_EQ(w.startup.Read(u"NorvellaB"), u"\"" + kPractical + u"\"");
  EXPECT_EQ(w.startup.Read(u"NorvellaA"), std::nullopt);

  // Ticked now: each value names its own program file, this one the hub as it is named.
  World renamed({}, u"Hub.EXE");
  renamed.Open();
  renamed.page.SetTicked(Box::Check1, true);
  renamed.page.SetTicked(Box::Check4, true);
  renamed.page.SetTicked(Box::Check2, false);
  renamed.Click(Button::OK);
  EXPECT_EQ(renamed.startup.Read(u"NorvellaA"), u"\"" + kPersonal + u"\"");
  EXPECT_EQ(renamed.startup.Read(u"Norvella"), u"\"" + std::u16string(kFolder) + u"\\Hub.exe\"");
}

TEST(GlobalSettingsTest, OkWritesTheRunValuesThenTheKeysInOrder) {
  World w(World::Stored{{u"NorvellaA/FastSavePath", u"E:\\便签"}, {u"NorvellaB/AutoMove", u"No"}});
  w.Open();
  EXPECT_EQ(w.view.folder_text, u"E:\\便签");
  EXPECT_TRUE(w.view.folder_enabled);
  w.page.SetTicked(Box::Check7, false);
  w.Click(Button::OK);
  EXPECT_EQ(w.store.inner.writes(),
            (std::vector<std::u16string>{
                u"NorvellaA/FastSavePath=E:\\便签", u"NorvellaB/RememberSize=Yes",
                u"NorvellaB/RememberLocation=No", u"NorvellaB/RememberText=Yes",
                u"NorvellaA/RememberText=Yes", u"NorvellaA/Front=Yes",
                u"NorvellaB/RememberAlpha=Yes", u"NorvellaB/AutoMove=No"}));
  EXPECT_EQ(w.page.message(), text::kSaved);
  w.page.OnPointerMove({1000, 6300});
  EXPECT_TRUE(w.page.buttons()[w.page.button(Button::CBack)].normal_visible);
  EXPECT_FALSE(w.page.buttons()[w.page.button(Button::CANCEL)].normal_visible);
}

TEST(GlobalSettingsTest, QuickSaveBoxAndTheFolderChooser) {
  struct Row {
    std::optional<std::u16string> chosen;
    std::u16string text;
  };
  const Row rows[] = {
      {u"D:\\", u"D:"}, {u"D:\\笔记\\快 存", u"D:\\笔记\\快 存"}, {std::nullopt, u""},  // cancelled
  };
  for (const Row& row : rows) {
    World w;
    w.Open();
    w.page.SetTicked(Box::Check5, true);
    EXPECT_TRUE(w.view.folder_enabled);
    w.folders.answer = row.chosen;
    w.Click(Button::browse);
    EXPECT_EQ(w.folders.title, u"快速保存到...");
    EXPECT_EQ(w.folders.flags, 0u);
    EXPECT_EQ(w.folders.owner, 0x1234u);
    EXPECT_EQ(w.view.folder_text, row.text);
    EXPECT_EQ(w.view.focused, 1);
    w.Click(Button::OK);
    EXPECT_EQ(w.store.inner.ReadSetting(u"NorvellaA", u"FastSavePath", u"?"), row.text);
  }
  // Cleared: back to the desktop, and OK stores the empty text.
  World w(World::Stored{{u"NorvellaA/FastSavePath", u"E:\\便签"}});
  w.Open();
  w.page.SetTicked(Box::Check5, false);
  EXPECT_EQ(w.view.folder_text, w.desktop.path);
  EXPECT_FALSE(w.view.folder_enabled);
  w.Click(Button::OK);
  EXPECT_EQ(w.store.inner.ReadSetting(u"NorvellaA", u"FastSavePath", u"?"), u"");
}

TEST(GlobalSettingsTest, FailedStepsAreReportedAndTheRestIsSaved) {
  World w;
  w.startup.refusing = {u"NorvellaB"};
  w.store.failing = {u"NorvellaA/Front"};
  w.Open();
  w.page.SetTicked(Box::Check2, true);
  w.page.SetTicked(Box::Check1, true);
  w.Click(Button::OK);
  EXPECT_EQ(w.page.message(), u"部分设置未能保存：随系统启动、个性版设置");
  EXPECT_EQ(w.startup.Read(u"NorvellaA"), u"\"" + kPersonal + u"\"");
  EXPECT_EQ(w.store.inner.writes().size(), 7u);
}

TEST(GlobalSettingsTest, ClearConfigurationRemovesOnlyTheStore) {
  struct Row {
    bool answer_ok;
    bool remove_fails;
    bool store_left;
    std::vector<std::string> calls;
    std::u16string message;
  };
  const Row rows[] = {
      {false, false, true, {}, u""},
      {true, false, false, {"back"}, u""},
      {true, true, true, {}, std::u16string(text::kClearFailed)},
  };
  for (const Row& row : rows) {
    World w(World::Stored{{u"NorvellaB/Text", u"便签"}, {u"NorvellaA/Caption", u"标题"}});
    w.startup.Write(u"NorvellaA", u"\"" + kPersonal + u"\"");
    w.store.fail_remove_all = row.remove_fails;
    w.view.answer_ok = row.answer_ok;
    w.Open();
    w.Click(Button::Cleaner);
    EXPECT_EQ(w.view.questions, 1);
    EXPECT_EQ(w.store.inner.Has(u"NorvellaB", u"Text"), row.store_left);
    EXPECT_EQ(w.host.calls, row.calls);
    EXPECT_EQ(w.page.message(), row.message);
    EXPECT_EQ(w.startup.Read(u"NorvellaA"), u"\"" + kPersonal + u"\"");
  }
}

TEST(GlobalSettingsTest, BackWaysWriteNothing) {
  for (const Button b : {Button::CANCEL, Button::BK}) {
    World w;
    w.Open();
    w.page.SetTicked(Box::Check1, true);
    w.Click(b);
    EXPECT_TRUE(w.store.inner.writes().empty());
    EXPECT_FALSE(w.startup.Read(u"NorvellaA"));
    EXPECT_EQ(w.host.calls, std::vector<std::string>{"back"});
  }
}

}  // namespace
}  // namespace norvella::hub
