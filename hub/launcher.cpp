/*
 * Builds the hub's home window on the skinned chrome and turns its button actions into page
 * changes, program starts, web pages and hand-overs to the host. The constructor adds every button
 * and area once. After that, pages differ only in which of them show. OnAction sends a release on
 * a left pair to ReleaseLeft, which sets the three page flags, shows that page's controls and
 * resets the other page buttons to their normal pictures. For the two settings pairs it calls the
 * host last. RestorePage rebuilds the column's pictures from the flags without changing them.
 */
#include "hub/launcher.h"

#include "common/suite_layout.h"
#include "common/web_addresses.h"
#include "hub/texts.h"

namespace norvella::hub {
namespace {

// Tops of the left column's pairs, by pair (pictures 0 and 1, 2 and 3, ...).
constexpr std::array<int, kLeftPictures / 2> kLeftTops = {840, 3000, 3720, 1560, 2280};
// Every left pair has this size at left 0. By their tops, the column runs home (pair 0), settings
// centre (pair 3), global settings (pair 4), help (pair 1) and version (pair 2), from the top
// down.
constexpr int kLeftWidth = 2250;
constexpr int kLeftHeight = 480;

struct TileDesign {
  TwipRect place;
  int shrink;
};
// tile() reads tiles_ by Tile value, and tiles_ is filled from these rows in turn, so the rows
// must stay in the enum's order. Wide tiles are 3750 twips across, square ones 1800.
constexpr std::array<TileDesign, kTiles> kTileDesigns = {{
    {{2460, 960, 3750, 1800}, 150},   // NVA
    {{6290, 960, 1800, 1800}, 100},   // ADV
    {{8160, 960, 1800, 1800}, 100},   // ABOUT
    {{2460, 2835, 1800, 1800}, 100},  // HLP
    {{4340, 2835, 3750, 1800}, 100},  // NVB
    {{8160, 2835, 1800, 1800}, 100},  // SETT
    {{2460, 4710, 3750, 1800}, 150},  // scrvlt
    {{6290, 4710, 1800, 1800}, 150},  // BYT
}};

// Used for the version page's two small buttons, which the constructor and ReleaseLeft keep hidden
// except on that page.
ImageButton SmallButton(TwipRect place, std::u16string_view tip) {
  ImageButton b;
  b.place = place;
  b.press = PressStyle::Offset;
  b.tool_tip = std::u16string(tip);
  b.hand_cursor = true;
  return b;
}

// A label that reacts by itself: the help link and the partner link.
ImageButton LinkLabel(TwipRect place, std::u16string_view tip) {
  ImageButton b;
  b.place = place;
  b.single = true;
  b.hand_cursor = true;
  b.tool_tip = std::u16string(tip);
  return b;
}

}  // namespace

// Adds the left pairs, then the tiles, the small buttons and the link labels, then the areas. The
// ids kept in the fields are what OnAction compares against.
Launcher::Launcher(ChromeView& view, LauncherServices services)
    : SkinnedChrome(view, {.buttons = StandardPair(15)}), services_(std::move(services)) {
  for (int pair = 0; pair < kLeftPictures / 2; ++pair) {
    ImageButton b;
    // For example, pair 3 spans tops 1560 to 2040.
    b.place = {0, kLeftTops[static_cast<size_t>(pair)], kLeftWidth, kLeftHeight};
    b.action_on = ActionOn::Release;
    left_[static_cast<size_t>(pair)] = buttons().Add(b);
  }
  for (int t = 0; t < kTiles; ++t) {
    ImageButton b;
    b.place = kTileDesigns[static_cast<size_t>(t)].place;
    b.press = PressStyle::OffsetAndShrink;
    b.shrink = kTileDesigns[static_cast<size_t>(t)].shrink;
    b.action_on = ActionOn::Release;
    tiles_[static_cast<size_t>(t)] = buttons().Add(b);
  }
  check_update_ = buttons().Add(SmallButton({7920, 1200, 1695, 720}, text::kTipCheckUpdate));
  maker_site_ = buttons().Add(SmallButton({7920, 2040, 1695, 720}, text::kTipMakerSite));
  help_link_ = buttons().Add(LinkLabel({8040, 5805, 1650, 255}, {}));
  partner_link_ = buttons().Add(LinkLabel({8640, 6360, 1500, 360}, web::kPartnerName));

  // This area is shown and hidden together with the tiles by SetTilesShown.
  all_ = buttons().AddArea({{2400, 480, 1650, 345}, true, false});
  // `Ver` lies on the logo's speech bubble: found before the logo, and a press on it does not
  // drag.
  ver_ = buttons().AddArea({{7160, 1140, 450, 315}, false, false});
  // help_text_ shows only on the help page, and logo_ and ver_ only on the version page, so their
  // overlapping rectangles never show together.
  help_text_ = buttons().AddArea({{2380, 440, 7500, 5700}, false, true});
  logo_ = buttons().AddArea({{2380, 400, 5250, 2250}, false, true});

  // At load: the home page, its page button selected.
  ShowLeft(1);
  // With picture 1 already on, hiding 0 leaves pair 0 showing only its selected picture, matching
  // the home_ default.
  HideLeft(0);
  // The version and help controls start hidden; the partner link is left shown.
  for (const Id small : {check_update_, maker_site_, help_link_}) buttons().Hide(small);
}

// With exactly one flag on, the order of the checks does not matter, and home is the fallback.
LauncherPage Launcher::page() const {
  if (help_) return LauncherPage::Help;
  if (version_) return LauncherPage::Version;
  return LauncherPage::Home;
}

// Even k reads the pair's normal picture and odd k its hot twin; for example, k = 5 reads pair 2's
// hot_visible.
bool Launcher::LeftShows(int k) const {
  const ImageButton& b = buttons()[left_pair(k)];
  return k % 2 == 0 ? b.normal_visible : b.hot_visible;
}

// ShowLeft and HideLeft only set a flag. Callers redraw once with PicturesChanged after a batch.
void Launcher::ShowLeft(int k) {
  ImageButton& b = buttons()[left_pair(k)];
  (k % 2 == 0 ? b.normal_visible : b.hot_visible) = true;
}

void Launcher::HideLeft(int k) {
  ImageButton& b = buttons()[left_pair(k)];
  (k % 2 == 0 ? b.normal_visible : b.hot_visible) = false;
}

// Showing sets only the normal picture's flag, while hiding goes through Hide.
void Launcher::SetTilesShown(bool shown) {
  for (const Id t : tiles_) {
    if (shown) {
      buttons()[t].normal_visible = true;
    } else {
      buttons().Hide(t);
    }
  }
  buttons().area(all_).visible = shown;
}

// Swaps a normal picture for its selected twin and redraws; for example, k = 2 shows 3 and hides
// 2. ReleaseLeft never shows the released pair's odd picture itself, so it relies on this swap.
void Launcher::HoverLeft(int k) {
  if (k % 2 != 0) return;  // a selected picture: nothing
  ShowLeft(k + 1);
  HideLeft(k);
  view().PicturesChanged();
}

// Even k, and odd k above 9, change nothing and skip the redraw. For 1, 3 and 5, exactly one flag
// is set and the other two page pairs go back to normal. For 7 and 9 the flags stay and all three
// page pairs go back to normal.
void Launcher::ReleaseLeft(int k) {
  if (k % 2 == 0) return;
  switch (k) {
    case 1:
      home_ = true, help_ = false, version_ = false;
      SetTilesShown(true);
      for (const Id small : {check_update_, maker_site_, help_link_}) buttons().Hide(small);
      buttons().area(help_text_).visible = false;
      buttons().area(logo_).visible = false;
      buttons().area(ver_).visible = false;
      ShowLeft(2), HideLeft(3), ShowLeft(4), HideLeft(5);
      break;
    case 3:
      home_ = false, help_ = true, version_ = false;
      SetTilesShown(false);
      for (const Id small : {check_update_, maker_site_}) buttons().Hide(small);
      buttons().area(help_text_).visible = true;
      buttons()[help_link_].normal_visible = true;
      buttons().area(logo_).visible = false;
      buttons().area(ver_).visible = false;
      ShowLeft(0), HideLeft(1), ShowLeft(4), HideLeft(5);
      break;
    case 5:
      home_ = false, help_ = false, version_ = true;
      SetTilesShown(false);
      buttons()[check_update_].normal_visible = true;
      buttons()[maker_site_].normal_visible = true;
      buttons().area(help_text_).visible = false;
      buttons().Hide(help_link_);
      buttons().area(logo_).visible = true;
      buttons().area(ver_).visible = true;
      ShowLeft(0), HideLeft(1), ShowLeft(2), HideLeft(3);
      break;
    case 7:
    case 9:
      ShowLeft(0), HideLeft(1), ShowLeft(2), HideLeft(3), ShowLeft(4), HideLeft(5);
      break;
    default:
      return;
  }
  // Every handled release puts both settings pairs back to their normal pictures, so neither stays
  // selected after its window opens.
  ShowLeft(6), ShowLeft(8), HideLeft(7), HideLeft(9);
  view().PicturesChanged();
  // Last: the hand-over hides this window.
  if (k == 7) services_.host.OpenSettingsCentre();
  if (k == 9) services_.host.OpenGlobalSettings();
}

// Selects the current page's pair and puts the other page pairs and both settings pairs back to
// normal.
void Launcher::RestorePage() {
  if (home_) {
    // Home shows the tiles through Show rather than SetTilesShown, so the all_ area is not touched
    // here.
    for (const Id t : tiles_) buttons().Show(t);
    ShowLeft(1);
    ShowLeft(2), HideLeft(3), ShowLeft(4), HideLeft(5);
  }
  if (help_) {
    ShowLeft(0), HideLeft(1);
    ShowLeft(3);
    ShowLeft(4), HideLeft(5);
  }
  if (version_) {
    ShowLeft(0), HideLeft(1), ShowLeft(2), HideLeft(3);
    ShowLeft(5);
    buttons().Show(check_update_);
    buttons().Show(maker_site_);
  }
  ShowLeft(6), HideLeft(7), ShowLeft(8), HideLeft(9);
}

// Left pairs are checked first, then tiles, then the link-like buttons. Each branch returns, so
// one action does one thing.
void Launcher::OnAction(Id id, MouseButton) {
  for (int pair = 0; pair < kLeftPictures / 2; ++pair) {
    // The release falls on the selected picture: hovering has swapped it in.
    if (id == left_[static_cast<size_t>(pair)]) return ReleaseLeft(2 * pair + 1);
  }
  // The three program tiles start a suite program from the hub's folder and leave the page
  // unchanged.
  if (id == tile(Tile::NVA)) return StartProgram(suite::FileName(suite::Program::PersonalNote));
  if (id == tile(Tile::NVB)) return StartProgram(suite::FileName(suite::Program::PracticalNote));
  if (id == tile(Tile::scrvlt)) return StartProgram(suite::FileName(suite::Program::TextTool));
  // These two tiles go straight to the host without ReleaseLeft, so the column's pictures are not
  // reset first.
  if (id == tile(Tile::ADV)) return services_.host.OpenGlobalSettings();
  if (id == tile(Tile::SETT)) return services_.host.OpenSettingsCentre();
  if (id == tile(Tile::ABOUT)) {
    // Hover comes before release: ReleaseLeft(5) never shows picture 5, so without HoverLeft(4)
    // the version page would open with its button unselected. The help tile below works the same
    // way with 2 and 3.
    HoverLeft(4);
    return ReleaseLeft(5);
  }
  if (id == tile(Tile::HLP)) {
    HoverLeft(2);
    return ReleaseLeft(3);
  }
  // At most one id matches. An id that matches none leaves the address empty, and nothing opens.
  std::u16string address;
  if (id == tile(Tile::BYT)) address = std::u16string(web::kCommunitySite) + u"/";
  if (id == check_update_) address = web::MakerPage(web::kNorvellaPath);
  if (id == maker_site_) address = web::MakerPage(web::kHomePath);
  if (id == help_link_) address = web::MakerPage(web::kNorvellaHelpPath);
  if (id == partner_link_) address = std::u16string(web::kPartnerSite) + u"/";
  if (!address.empty()) services_.shell.OpenAddress(address, services_.folder);
}

void Launcher::StartProgram(std::u16string_view file_name) {
  // A program that is missing or does not start: nothing to show, the hub stays as it was.
  services_.starter.Start(suite::PathIn(services_.folder, file_name));
}

// Closing the launcher ends the whole hub, unlike closing a settings window.
void Launcher::OnClose() { services_.host.EndHub(); }

}  // namespace norvella::hub
