#include "hub/launcher.h"

#include <gtest/gtest.h>

#include <string>

#include "common/web_addresses.h"
#include "tests/support/desktop_fakes.h"
#include "tests/support/fake_shell.h"
#include "tests/unit/hub/fakes.h"

namespace norvella::hub {
namespace {

using testing::FakeChrome;
using testing::FakeHost;
using testing::Middle;

constexpr char16_t kFolder[] = u"C:\\Program Files\\诺维 工具";

constexpr const char* kTileNames[kTiles] = {"NVA", "ADV",  "ABOUT",  "HLP",
                                            "NVB", "SETT", "scrvlt", "BYT"};

// What the window shows: the left column's pictures by number, then the page's pictures by name
// (a hot twin with its "2", or the small buttons' own hot names).
std::string Shown(const Launcher& l) {
  std::string s;
  for (int k = 0; k < kLeftPictures; ++k)
    if (l.LeftShows(k)) s += std::to_string(k) + " ";
  s += "|";
  for (int t = 0; t < kTiles; ++t) {
    const ImageButton& b = l.buttons()[l.tile(static_cast<Tile>(t))];
    if (b.normal_visible) s += std::string(" ") + kTileNames[t];
    if (b.hot_visible) s += std::string(" ") + kTileNames[t] + "2";
  }
  const ImageButton& update = l.buttons()[l.check_update()];
  const ImageButton& site = l.buttons()[l.maker_site()];
  if (update.normal_visible) s += " Image6";
  if (update.hot_visible) s += " Image5";
  if (site.normal_visible) s += " Image7";
  if (site.hot_visible) s += " Image8";
  if (l.buttons()[l.help_link()].normal_visible) s += " HelpLink";
  if (l.buttons().area(l.all()).visible) s += " All";
  if (l.buttons().area(l.help_text()).visible) s += " HelpText";
  if (l.buttons().area(l.logo()).visible) s += " Logo";
  if (l.buttons().area(l.ver()).visible) s += " Ver";
  return s;
}

constexpr char kHomeContent[] = "| NVA ADV ABOUT HLP NVB SETT scrvlt BYT All";
constexpr char kHelpContent[] = "| HelpLink HelpText";
constexpr char kVersionContent[] = "| Image6 Image7 Logo Ver";

constexpr TwipPoint kBackground{1000, 6300};

// The launcher with its fake window and services, and the pointer's ways to it.
struct World {
  TwipPoint LeftPoint(int k) const {
    return Middle(launcher.buttons()[launcher.left_pair(k)].place);
  }
  TwipPoint TilePoint(Tile t) const { return Middle(launcher.buttons()[launcher.tile(t)].place); }
  // The pointer onto a picture, a press and a release there.
  void ClickAt(TwipPoint p, MouseButton button = MouseButton::Left) {
    launcher.OnPointerMove(p);
    launcher.OnButtonDown(p, button);
    launcher.OnButtonUp(p, button);
  }
  void GoTo(LauncherPage page) {
    const int k = page == LauncherPage::Home ? 1 : page == LauncherPage::Help ? 3 : 5;
    launcher.OnPointerMove(kBackground);
    ClickAt(LeftPoint(k - 1));
    launcher.OnPointerMove(kBackground);
    host.calls.clear();
  }

  FakeChrome<> view;
  norvella::testing::FakeProcessStarter starter;
  norvella::testing::FakeShell shell;
  FakeHost host;
  Launcher launcher{view, {starter, shell, host, kFolder}};
};

TEST(LauncherTest, LoadsOnTheHomePageWithItsButtonSelected) {
  World w;
  EXPECT_EQ(w.launcher.page(), LauncherPage::Home);
  EXPECT_EQ(Shown(w.launcher), std::string("1 2 4 6 8 ") + kHomeContent);
}

// Each row: the page it starts on, the left column's release k (the pointer first over its
// normal picture k - 1, as a user's release comes), the page, what shows, the hand-over.
TEST(LauncherTest, ReleaseOnTheLeftColumnFollowsItsTable) {
  struct Row {
    LauncherPage from;
    int k;
    LauncherPage page;
    std::string shown;
    std::vector<std::string> calls;
  };
  const Row rows[] = {
      {LauncherPage::Help, 1, LauncherPage::Home, std::string("1 2 4 6 8 ") + kHomeContent, {}},
      {LauncherPage::Version, 1, LauncherPage::Home, std::string("1 2 4 6 8 ") + kHomeContent, {}},
      {LauncherPage::Home, 3, LauncherPage::Help, std::string("0 3 4 6 8 ") + kHelpContent, {}},
      {LauncherPage::Version, 3, LauncherPage::Help, std::string("0 3 4 6 8 ") + kHelpContent, {}},
      {LauncherPage::Home,
       5,
       LauncherPage::Version,
       std::string("0 2 5 6 8 ") + kVersionContent,
       {}},
      {LauncherPage::Help,
       5,
       LauncherPage::Version,
       std::string("0 2 5 6 8 ") + kVersionContent,
       {}},
      // The settings windows: every page button shows normal, the page stays.
      {LauncherPage::Home,
       7,
       LauncherPage::Home,
       std::string("0 2 4 6 8 ") + kHomeContent,
       {"centre"}},
      {LauncherPage::Help,
       7,
       LauncherPage::Help,
       std::string("0 2 4 6 8 ") + kHelpContent,
       {"centre"}},
      {LauncherPage::Version,
       9,
       LauncherPage::Version,
       std::string("0 2 4 6 8 ") + kVersionContent,
       {"global"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.k);
    World w;
    w.GoTo(row.from);
    w.ClickAt(w.LeftPoint(row.k - 1));
    EXPECT_EQ(w.launcher.page(), row.page);
    EXPECT_EQ(Shown(w.launcher), row.shown);
    EXPECT_EQ(w.host.calls, row.calls);
  }
}

TEST(LauncherTest, ReleaseHandlersOfNormalPicturesDoNothing) {
  World w;
  w.GoTo(LauncherPage::Help);
  const std::string before = Shown(w.launcher);
  for (const int k : {0, 2, 4, 6, 8}) w.launcher.ReleaseLeft(k);
  EXPECT_EQ(Shown(w.launcher), before);
  EXPECT_EQ(w.launcher.page(), LauncherPage::Help);
  EXPECT_TRUE(w.host.calls.empty());
}

// The pointer over normal pictures swaps in their selected twins; over the background the page's
// restore step sets the column back as its page wants it.
TEST(LauncherTest, RestoreStepPerPage) {
  struct Row {
    LauncherPage page;
    std::vector<int> hovered;  // left pictures, normal ones
    std::string shown;
  };
  const Row rows[] = {
      {LauncherPage::Home, {2, 4, 6, 8}, std::string("1 2 4 6 8 ") + kHomeContent},
      {LauncherPage::Help, {0, 4, 6, 8}, std::string("0 3 4 6 8 ") + kHelpContent},
      {LauncherPage::Version, {0, 2, 6, 8}, std::string("0 2 5 6 8 ") + kVersionContent},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.page));
    World w;
    w.GoTo(row.page);
    for (const int k : row.hovered) w.launcher.OnPointerMove(w.LeftPoint(k));
    if (row.page == LauncherPage::Home) w.launcher.OnPointerMove(w.TilePoint(Tile::NVB));
    if (row.page == LauncherPage::Version)
      w.launcher.OnPointerMove(Middle(w.launcher.buttons()[w.launcher.check_update()].place));
    EXPECT_NE(Shown(w.launcher), row.shown);
    w.launcher.OnPointerMove(kBackground);
    EXPECT_EQ(Shown(w.launcher), row.shown);
  }
}

TEST(LauncherTest, VersionTileAndVersionButtonLeaveTheSameState) {
  World w;
  w.ClickAt(w.TilePoint(Tile::ABOUT));
  const std::string by_tile = Shown(w.launcher);
  EXPECT_EQ(w.launcher.page(), LauncherPage::Version);

  FakeChrome<> other_view;
  Launcher other{other_view, {w.starter, w.shell, w.host, kFolder}};
  const TwipPoint version = Middle(other.buttons()[other.left_pair(4)].place);
  other.OnPointerMove(version);
  other.OnButtonDown(version, MouseButton::Left);
  other.OnButtonUp(version, MouseButton::Left);
  EXPECT_EQ(Shown(other), by_tile);

  w.GoTo(LauncherPage::Home);
  w.ClickAt(w.TilePoint(Tile::HLP));
  EXPECT_EQ(w.launcher.page(), LauncherPage::Help);
  EXPECT_EQ(Shown(w.launcher), std::string("0 3 4 6 8 ") + kHelpContent);
}

TEST(LauncherTest, TilesStartTheProgramsFromTheHubsFolder) {
  World w;
  const std::u16string folder(kFolder);
  w.starter.existing = {folder + u"\\NorvellaA.exe", folder + u"\\NorvellaB.exe"};  // no Scrivlet
  const std::string before = Shown(w.launcher);
  w.ClickAt(w.TilePoint(Tile::NVA));
  w.ClickAt(w.TilePoint(Tile::NVB));
  w.ClickAt(w.TilePoint(Tile::scrvlt));
  EXPECT_EQ(w.starter.started, (std::vector<std::u16string>{folder + u"\\NorvellaA.exe",
                                                            folder + u"\\NorvellaB.exe"}));
  w.launcher.OnPointerMove(kBackground);
  EXPECT_EQ(Shown(w.launcher), before);
  EXPECT_TRUE(w.host.calls.empty());
}

// The tile holds the pointer from press to release: released away from it, with any button, it
// comes back to its place once and still acts.
TEST(LauncherTest, TileActsWhereverAndWithWhateverButtonItIsReleased) {
  World w;
  const std::u16string personal = std::u16string(kFolder) + u"\\NorvellaA.exe";
  w.starter.existing = {personal};
  const Launcher::Id tile = w.launcher.tile(Tile::NVA);
  for (const MouseButton button : {MouseButton::Left, MouseButton::Right}) {
    w.launcher.OnPointerMove(w.TilePoint(Tile::NVA));
    w.launcher.OnButtonDown(w.TilePoint(Tile::NVA), button);
    const TwipRect pressed = w.launcher.buttons()[tile].HotRect();
    EXPECT_EQ(pressed, (TwipRect{2510, 1010, 3600, 1650}));
    w.launcher.OnPointerMove({9000, 6500});
    w.launcher.OnButtonUp({11000, 7000}, button);  // outside the window
    EXPECT_EQ(w.launcher.buttons()[tile].HotRect(), w.launcher.buttons()[tile].place);
  }
  EXPECT_EQ(w.starter.started, (std::vector<std::u16string>{personal, personal}));
}

TEST(LauncherTest, SettingsTilesHandOverAndKeepThePage) {
  World w;
  w.GoTo(LauncherPage::Home);
  w.ClickAt(w.TilePoint(Tile::SETT));
  w.ClickAt(w.TilePoint(Tile::ADV));
  EXPECT_EQ(w.host.calls, (std::vector<std::string>{"centre", "global"}));
  EXPECT_EQ(w.launcher.page(), LauncherPage::Home);
  w.launcher.OnPointerMove(kBackground);  // back from the settings window
  EXPECT_EQ(Shown(w.launcher), std::string("1 2 4 6 8 ") + kHomeContent);
}

TEST(LauncherTest, LinksOpenTheirAddressesFromTheHubsFolder) {
  World w;
  w.ClickAt(w.TilePoint(Tile::BYT));
  w.GoTo(LauncherPage::Version);
  w.ClickAt(Middle(w.launcher.buttons()[w.launcher.check_update()].place));
  w.ClickAt(Middle(w.launcher.buttons()[w.launcher.maker_site()].place));
  w.GoTo(LauncherPage::Help);
  w.ClickAt(Middle(w.launcher.buttons()[w.launcher.help_link()].place));
  w.ClickAt(Middle(w.launcher.buttons()[w.launcher.partner_link()].place));
  EXPECT_EQ(w.shell.opened, (std::vector<std::u16string>{
                                std::u16string(web::kCommunitySite) + u"/",
                                web::MakerPage(u"/soft/norvella.htm"),
                                web::MakerPage(u"/"),
                                web::MakerPage(u"/soft/norvella-help.htm"),
                                std::u16string(web::kPartnerSite) + u"/",
                            }));
  EXPECT_EQ(w.shell.last_folder, kFolder);
}

TEST(LauncherTest, LeftPressesOnTheBackgroundHelpTextAndLogoDrag) {
  struct Row {
    LauncherPage page;
    TwipPoint at;
    MouseButton button;
    int drags;
  };
  const Row rows[] = {
      {LauncherPage::Home, kBackground, MouseButton::Left, 1},
      {LauncherPage::Home, kBackground, MouseButton::Right, 0},
      {LauncherPage::Home, {3000, 700}, MouseButton::Left, 0},   // `All`
      {LauncherPage::Help, {5000, 3000}, MouseButton::Left, 1},  // `HelpText`
      {LauncherPage::Help, {5000, 3000}, MouseButton::Middle, 0},
      {LauncherPage::Version, {3000, 2000}, MouseButton::Left, 1},  // `Logo`
      {LauncherPage::Version, {7250, 1250}, MouseButton::Left, 0},  // `Ver`, on the logo
  };
  for (const Row& row : rows) {
    World w;
    w.GoTo(row.page);
    w.view.drags = 0;
    w.launcher.OnButtonDown(row.at, row.button);
    w.launcher.OnButtonUp(row.at, row.button);
    EXPECT_EQ(w.view.drags, row.drags) << row.at.x << "," << row.at.y;
  }
}

TEST(LauncherTest, CloseEndsTheHub) {
  World w;
  const TwipPoint close = Middle(w.launcher.buttons()[w.launcher.close()].place);
  EXPECT_EQ(close.y, 15 + 315 / 2);
  w.ClickAt(close);
  EXPECT_EQ(w.host.calls, std::vector<std::string>{"end"});
}

}  // namespace
}  // namespace norvella::hub
