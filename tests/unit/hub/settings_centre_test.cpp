/*
 * Tests drive SettingsCentre through World, which wires the centre to fakes: a store seeded from
 * "Section/Key" pairs, picture files, a shell, a host and a view. Each test opens the centre with
 * Load, clicks buttons by hovering over, pressing and releasing at their middle, and then checks
 * the ticks, labels, sample look, message and the ordered list of store writes. The expected write
 * lists show the save order: skin keys, then the colour key, then the seven sample keys.
 * FontDialogStartHeight is checked on its own as a plain function.
 */
#include "hub/settings_centre.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/web_addresses.h"
#include "hub/texts.h"
#include "tests/support/fake_shell.h"
#include "tests/unit/hub/fakes.h"

namespace norvella::hub {
namespace {

using testing::FailingStore;
using testing::FakeCentreView;
using testing::FakeHost;
using testing::FakePictureFiles;
using testing::Middle;
using Button = SettingsCentre::Button;

constexpr char16_t kFolder[] = u"C:\\Program Files\\诺维 工具";
constexpr char16_t kUserData[] = u"C:\\Users\\林\\AppData\\Roaming\\Kelmora\\Norvella";
// These are the two places a picked picture is copied to: the hub's folder is tried first, and the
// user data folder is used when the hub's folder is read-only.
const std::u16string kHubSkin = std::u16string(kFolder) + u"\\UserSkin";
const std::u16string kUserSkin = std::u16string(kUserData) + u"\\UserSkin";

// The centre is declared last, so every fake it takes by reference is constructed before it.
struct World {
  using Stored = std::vector<std::pair<std::u16string, std::u16string>>;
  explicit World(const Stored& stored = {}) {
    for (const auto& [key, value] : stored) {
      // The key is split at its first slash, so "NorvellaB/FontSize" becomes section "NorvellaB"
      // and name "FontSize"; a key with no slash gives npos, and both parts become the whole key.
      const std::size_t slash = key.find(u'/');
      store.inner.WriteSetting(key.substr(0, slash), key.substr(slash + 1), value);
    }
    // The seeding writes are cleared, so writes() holds only what the centre writes itself.
    store.inner.ClearWrites();
  }
  // Tests that set files.existing or view.pictures for stored values do so before Open, so that
  // Load sees them.
  SettingsCentre& Open() {
    centre.Load();
    return centre;
  }
  void Click(Button b) {
    const ImageButton& button = centre.buttons()[centre.button(b)];
    // Move, down and up all use the same point, so hover, press and release all land on the one
    // button.
    const TwipPoint p = Middle(button.place);
    centre.OnPointerMove(p);
    centre.OnButtonDown(p, MouseButton::Left);
    centre.OnButtonUp(p, MouseButton::Left);
  }
  // Each entry has the form "Section/Key=value", which is the form the expected lists use.
  const std::vector<std::u16string>& writes() const { return store.inner.writes(); }

  // Keys put into store.failing make their writes fail, and a failed write is missing from
  // writes(): one failing key out of ten leaves nine.
  FailingStore store;
  FakePictureFiles files;
  norvella::testing::FakeShell shell;
  FakeHost host;
  FakeCentreView view;
  SettingsCentre centre{view, {store, files, shell, host, kFolder, kUserData}};
};

// Italic, bold and underline are fixed at 0, so this list only fits sample looks with all three
// off.
std::vector<std::u16string> SampleWrites(const std::u16string& font, const std::u16string& size,
                                         const std::u16string& colour, const std::u16string& back) {
  return {u"NorvellaB/FontName=" + font, u"NorvellaB/FontSize=" + size,
          u"NorvellaB/FontItalic=0",     u"NorvellaB/FontColor=" + colour,
          u"NorvellaB/FontBold=0",       u"NorvellaB/BackColor=" + back,
          u"NorvellaB/UnderLine=0"};
}

// a is taken by value, extended with b and returned, which puts the skin-side writes ahead of the
// sample ones.
std::vector<std::u16string> Join(std::vector<std::u16string> a,
                                 const std::vector<std::u16string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(SettingsCentreTest, EmptyStoreShowsTheDefaults) {
  World w;
  const SettingsCentre& c = w.Open();
  EXPECT_EQ(c.skin_tick(), SkinTick::BuiltIn);
  EXPECT_EQ(c.skin_label(), text::kSkinBuiltIn);
  EXPECT_EQ(c.buttons().area(c.chk()).rect.left, 2760 + 1000);
  EXPECT_EQ(c.title_label(), text::kTitleBlack);
  EXPECT_EQ(c.buttons().area(c.chk2()).rect.left, 5400 + 120);
  // With nothing stored, the sample equals a default-constructed SampleLook.
  EXPECT_EQ(c.sample(), SampleLook{});
  EXPECT_FALSE(c.user_picture_enabled());
  EXPECT_TRUE(c.message().empty());
}

// Stored text is parsed by type: "10.5" becomes a fractional size, "1" flags become true and
// colours are plain integers.
TEST(SettingsCentreTest, LoadsTheStoredLooks) {
  World w(World::Stored{{u"NorvellaA/Skin", u"2"},
                        {u"NorvellaA/UserImage", kUserSkin},
                        {u"NorvellaA/Color", u"G"},
                        {u"NorvellaB/FontName", u"黑体"},
                        {u"NorvellaB/FontSize", u"10.5"},
                        {u"NorvellaB/FontBold", u"1"},
                        {u"NorvellaB/UnderLine", u"1"},
                        {u"NorvellaB/FontColor", u"255"},
                        {u"NorvellaB/BackColor", u"16777215"}});
  // The stored picture must exist among the files and be showable by the view for it to be enabled
  // and drawn as the thumbnail.
  w.files.existing = {kUserSkin};
  w.view.pictures = {kUserSkin};
  const SettingsCentre& c = w.Open();
  EXPECT_EQ(c.skin_tick(), SkinTick::User);
  EXPECT_EQ(c.skin_label(), text::kSkinUser);
  EXPECT_EQ(c.buttons().area(c.chk()).rect.left, 4080 + 1000);
  EXPECT_TRUE(c.user_picture_enabled());
  EXPECT_EQ(w.view.thumbnail, kUserSkin);
  EXPECT_EQ(c.title_label(), text::kTitleGreen);
  EXPECT_EQ(c.buttons().area(c.chk2()).rect.left, 5040 + 120);
  EXPECT_EQ(c.sample().font_name, u"黑体");
  EXPECT_EQ(c.sample().size, 10.5);
  EXPECT_TRUE(c.sample().bold);
  EXPECT_TRUE(c.sample().underline);
  EXPECT_EQ(c.sample().text, Colour{255});
  EXPECT_EQ(c.sample().back, Colour{16777215});
}

// Only the last three letters of the path count, compared without case: .JPG and .Gif are taken,
// .jpeg ends in "peg" and is refused, and a ".jpg" folder name does not count. A PNG is taken even
// though the view cannot show it, while a jpg that cannot be shown is dropped.
TEST(SettingsCentreTest, PickedPictureByTheLastThreeLettersOfItsName) {
  struct Row {
    std::u16string path;
    bool shows;  // whether the file can be shown as a picture
    std::u16string_view label;
    bool taken;
  };
  const Row rows[] = {
      {u"D:\\图片\\海.png", false, text::kSkinUserPng, true},
      {u"D:\\图片\\海.JPG", true, text::kSkinUserJpg, true},
      {u"D:\\图片\\海.Gif", true, text::kSkinUserGif, true},
      {u"D:\\图片\\海.bmp", true, text::kSkinUserBmp, true},
      {u"D:\\图片\\海.jpeg", true, text::kSkinBuiltIn, false},
      {u"D:\\图片.jpg\\海", true, text::kSkinBuiltIn, false},
      {u"D:\\图片\\坏.jpg", false, text::kSkinBuiltIn, false},  // cannot be shown: dropped
  };
  for (const Row& row : rows) {
    World w;
    w.Open();
    w.view.picked = row.path;
    if (row.shows) w.view.pictures = {row.path};
    w.Click(Button::imgchoose);
    // The picker always opens in the hub's folder.
    EXPECT_EQ(w.view.picked_from, kFolder);
    EXPECT_EQ(w.centre.skin_label(), row.label) << std::string(row.path.begin(), row.path.end());
    EXPECT_EQ(w.centre.skin_tick(), row.taken ? SkinTick::User : SkinTick::BuiltIn);
    EXPECT_EQ(w.centre.picked_path(), row.taken ? row.path : u"");
    EXPECT_EQ(w.centre.user_picture_enabled(), row.taken);
    // Only a picture that shows replaces the thumbnail; a PNG leaves it as it was.
    EXPECT_EQ(w.view.thumbnail, row.taken && row.shows ? row.path : u"");
  }
}

// A picked PNG is copied to the hub's UserSkin at OK. Then Skin=2, the copied path and the default
// colour B are written ahead of the seven default sample values.
TEST(SettingsCentreTest, OkWithAPngCopiesItBesideTheHubAndWritesInOrder) {
  World w;
  w.Open();
  const std::u16string png = u"D:\\图片\\海.png";
  w.files.existing = {png};
  w.view.picked = png;
  w.Click(Button::imgchoose);
  w.Click(Button::OK);
  EXPECT_EQ(w.files.copies,
            (std::vector<std::pair<std::u16string, std::u16string>>{{png, kHubSkin}}));
  EXPECT_EQ(w.writes(),
            Join({u"NorvellaA/Skin=2", u"NorvellaA/UserImage=" + kHubSkin, u"NorvellaA/Color=B"},
                 SampleWrites(u"宋体", u"9", u"0", u"12648447")));
  EXPECT_EQ(w.centre.message(), text::kSaved);
  // The window stays; the back button takes the place of cancel, also after a restore.
  w.centre.OnPointerMove({1000, 6300});
  EXPECT_TRUE(w.centre.buttons()[w.centre.button(Button::CBack)].normal_visible);
  EXPECT_FALSE(w.centre.buttons()[w.centre.button(Button::CANCEL)].normal_visible);
  EXPECT_TRUE(w.host.calls.empty());
}

TEST(SettingsCentreTest, PictureGoesToTheUsersFolderWhenTheHubsCannotBeWritten) {
  World w;
  w.Open();
  const std::u16string jpg = u"D:\\图片\\海.jpg";
  w.files.existing = {jpg};
  // With the hub's folder read-only, the copy goes to kUserSkin after the user data folder has
  // been made.
  w.files.read_only_folders = {kFolder};
  w.view.pictures = {jpg};
  w.view.picked = jpg;
  w.Click(Button::imgchoose);
  w.Click(Button::OK);
  EXPECT_EQ(w.files.copies,
            (std::vector<std::pair<std::u16string, std::u16string>>{{jpg, kUserSkin}}));
  EXPECT_TRUE(w.files.made_folders.count(kUserData));
  EXPECT_TRUE(w.store.inner.ReadSetting(u"NorvellaA", u"UserImage", u"") == kUserSkin);
  EXPECT_EQ(w.centre.message(), text::kSaved);
}

// OK with the user picture ticked and nothing picked in this opening: no copy; a stored picture
// that exists stays where it is, one that is gone points at the hub's folder again.
TEST(SettingsCentreTest, OkWithTheStoredPictureAndNothingPicked) {
  struct Row {
    bool exists;
    std::u16string written;
  };
  // Two rows. If the stored picture exists, UserImage keeps kUserSkin. If it is gone, Load
  // disables the picture but keeps the User tick, and OK writes kHubSkin instead.
  for (const Row& row : {Row{true, kUserSkin}, Row{false, kHubSkin}}) {
    World w(World::Stored{{u"NorvellaA/Skin", u"2"}, {u"NorvellaA/UserImage", kUserSkin}});
    if (row.exists) w.files.existing = {kUserSkin};
    w.Open();
    if (!row.exists) {
      EXPECT_FALSE(w.centre.user_picture_enabled());
      EXPECT_EQ(w.centre.skin_tick(), SkinTick::User);
    }
    w.Click(Button::OK);
    EXPECT_TRUE(w.files.copies.empty());
    EXPECT_EQ(
        std::vector<std::u16string>(w.writes().begin(), w.writes().begin() + 2),
        (std::vector<std::u16string>{u"NorvellaA/Skin=2", u"NorvellaA/UserImage=" + row.written}));
  }
}

// Skin "3" gives no tick and a hidden chk, and OK skips both skin keys. The writes start with
// Color=B, and the stored "3" is left in place.
TEST(SettingsCentreTest, SkinThatIsNeitherOneNorTwoIsLeftUnmarkedAndUnwritten) {
  World w(World::Stored{{u"NorvellaA/Skin", u"3"}});
  w.Open();
  EXPECT_EQ(w.centre.skin_tick(), SkinTick::None);
  EXPECT_FALSE(w.centre.buttons().area(w.centre.chk()).visible);
  w.Click(Button::OK);
  EXPECT_EQ(w.writes(),
            Join({u"NorvellaA/Color=B"}, SampleWrites(u"宋体", u"9", u"0", u"12648447")));
  EXPECT_EQ(w.store.inner.ReadSetting(u"NorvellaA", u"Skin", u""), u"3");
}

// A full save makes ten writes, three from the A section and seven from B. Each failing key
// removes one write: 9 for one key and 8 for two. The message names each failed group. A picture
// that fits nowhere drops Skin and UserImage, which also gives 8.
TEST(SettingsCentreTest, FailedStepsAreReportedAndTheRestIsSaved) {
  struct Row {
    std::vector<std::u16string> failing_keys;
    bool folders_writable;
    std::u16string message;
    std::size_t writes;
  };
  const Row rows[] = {
      {{u"NorvellaB/FontSize"}, true, u"部分设置未能保存：实用版设置", 9},
      {{u"NorvellaA/Color", u"NorvellaB/BackColor"},
       true,
       u"部分设置未能保存：个性版设置、实用版设置",
       8},
      // The picture cannot be put anywhere: the skin keys stay as they were.
      {{}, false, u"部分设置未能保存：皮肤图片", 8},
  };
  for (const Row& row : rows) {
    World w;
    w.Open();
    for (const auto& key : row.failing_keys) w.store.failing.insert(key);
    const std::u16string png = u"D:\\图片\\海.png";
    w.files.existing = {png};
    if (!row.folders_writable) w.files.read_only_folders = {kFolder, kUserData};
    w.view.picked = png;
    w.Click(Button::imgchoose);
    w.Click(Button::OK);
    EXPECT_EQ(w.centre.message(), row.message);
    EXPECT_EQ(w.writes().size(), row.writes);
  }
}

// A style replaces only the back colour, font name, size and text colour. Bold, italic and weight
// 700 stay as loaded from the stored flags.
TEST(SettingsCentreTest, StylesSetOnlyTheirFourValues) {
  World w(World::Stored{{u"NorvellaB/FontBold", u"1"}, {u"NorvellaB/FontItalic", u"1"}});
  w.Open();
  w.Click(Button::LeftPractical);
  w.Click(Button::ST3);
  SampleLook expected;
  expected.bold = true;
  expected.weight = 700;
  expected.italic = true;
  expected.back = Colour::FromRgb(40, 45, 45);
  expected.font_name = u"微软雅黑";
  expected.size = 11;
  expected.text = Colour::FromRgb(255, 255, 255);
  EXPECT_EQ(w.centre.sample(), expected);
  w.Click(Button::ST2);
  w.Click(Button::OK);
  // The first two writes are skipped. ST2 then sets the font name to 新宋体, the size to 10, the text
  // colour to 0 and the back colour to 16777215, while italic and bold stay at 1.
  EXPECT_EQ(std::vector<std::u16string>(w.writes().begin() + 2, w.writes().end()),
            (std::vector<std::u16string>{u"NorvellaB/FontName=新宋体", u"NorvellaB/FontSize=10",
                                         u"NorvellaB/FontItalic=1", u"NorvellaB/FontColor=0",
                                         u"NorvellaB/FontBold=1", u"NorvellaB/BackColor=16777215",
                                         u"NorvellaB/UnderLine=0"}));
}

// While view.colour and view.font are unset, each dialog leaves the sample as it was; once they
// are set, clicking the dialog button applies them.
TEST(SettingsCentreTest, DialogsChangeTheSampleOnlyWhenConfirmed) {
  World w;
  w.Open();
  w.Click(Button::LeftPractical);
  const SampleLook before = w.centre.sample();
  for (const Button b : {Button::Color1, Button::Color2, Button::txtfont}) w.Click(b);
  EXPECT_EQ(w.centre.sample(), before);

  w.view.colour = Colour::FromRgb(1, 2, 3);
  w.Click(Button::Color1);
  EXPECT_EQ(w.centre.sample().back, Colour::FromRgb(1, 2, 3));
  w.view.font = FontChoice{u"楷体", 14, 700, true, false, true, 134, Colour::FromRgb(9, 9, 9)};
  w.Click(Button::txtfont);
  EXPECT_EQ(w.centre.sample().font_name, u"楷体");
  EXPECT_EQ(w.centre.sample().size, 14);
  EXPECT_TRUE(w.centre.sample().bold && w.centre.sample().italic && w.centre.sample().strikeout);
  EXPECT_EQ(w.centre.sample().text, Colour::FromRgb(9, 9, 9));
}

// Cancel, BK and Close each make one "back" call to the host and write nothing, even after RED has
// changed the look.
TEST(SettingsCentreTest, BackAndCancelWriteNothing) {
  for (const Button b : {Button::CANCEL, Button::BK}) {
    World w;
    w.Open();
    w.Click(Button::RED);
    w.Click(b);
    EXPECT_TRUE(w.writes().empty());
    EXPECT_EQ(w.host.calls, std::vector<std::string>{"back"});
  }
  World w;
  w.Open();
  w.centre.Close();  // Alt+F4
  EXPECT_EQ(w.host.calls, std::vector<std::string>{"back"});
}

TEST(SettingsCentreTest, PageButtonsSwitchThePages) {
  World w;
  w.Open();
  // A button counts as shown when its reactive part is visible.
  auto shows = [&w](Button b) { return w.centre.buttons()[w.centre.button(b)].ReactiveVisible(); };
  EXPECT_TRUE(shows(Button::SK1));
  EXPECT_FALSE(shows(Button::ST1));
  w.Click(Button::LeftPractical);
  EXPECT_FALSE(w.centre.personal());
  EXPECT_FALSE(shows(Button::SK1));
  EXPECT_FALSE(w.centre.buttons().area(w.centre.chk()).visible);
  EXPECT_TRUE(shows(Button::ST1));
  EXPECT_TRUE(w.centre.buttons().area(w.centre.yulan()).visible);
  w.centre.OnPointerMove({1000, 6300});
  EXPECT_TRUE(w.centre.buttons()[w.centre.button(Button::LeftPractical)].hot_visible);
  EXPECT_FALSE(w.centre.buttons()[w.centre.button(Button::LeftPersonal)].hot_visible);
  w.Click(Button::LeftPersonal);
  EXPECT_TRUE(w.centre.personal());
  EXPECT_TRUE(shows(Button::SK1));
  w.Click(Button::SkinCentre);
  // SkinCentre opens the maker's skin page through the shell.
  EXPECT_EQ(w.shell.opened, std::vector<std::u16string>{web::MakerPage(u"/soft/skincenter.htm")});
}

// The size is first rounded to whole points, with halves going to the even neighbour (10.5 to 10,
// 11.5 to 12). The height is then minus points times dpi over 72: 10*96/72 = 13.33 gives -13, and
// 9*120/72 gives -15.
TEST(SettingsCentreTest, FontDialogStartsFromWholePoints) {
  EXPECT_EQ(FontDialogStartHeight(9, 96), -12);
  EXPECT_EQ(FontDialogStartHeight(10.5, 96), -13);  // 10 points
  EXPECT_EQ(FontDialogStartHeight(11.5, 96), -16);  // 12 points
  EXPECT_EQ(FontDialogStartHeight(9, 120), -15);
}

}  // namespace
}  // namespace norvella::hub
