/*
 * Builds the launcher's skinned window by giving each launcher button and area its pictures by
 * name, and paints the two texts that sit above those pictures. It also defers work through a
 * private posted message: Later stores one step and posts kRunLater, and HandleMessage runs that
 * step when the message comes round.
 */
#include "hub/win/launcher_window.h"

#include <string>

#include "common/win/wide.h"
#include "hub/texts.h"
#include "hub/win/paint_text.h"

namespace norvella::hub::win {
namespace {

constexpr UINT kRunLater = WM_APP + 1;

}  // namespace

bool LauncherWindow::Create(Launcher& launcher) {
  if (!SkinnedWindow::Create(launcher, text::kLauncherCaption, u"launcher")) return false;
  for (int pair = 0; pair < kLeftPictures / 2; ++pair) {
    // Pairs are named by digit: pair 0 uses Nav0 and Nav1 for left_pair(0), and pair 1 uses Nav2
    // and Nav3 for left_pair(2).
    const std::u16string normal{u'N', u'a', u'v', static_cast<char16_t>(u'0' + 2 * pair)};
    const std::u16string selected{u'N', u'a', u'v', static_cast<char16_t>(u'0' + 2 * pair + 1)};
    layer().SetPictures(launcher.left_pair(2 * pair), normal, selected);
  }
  // The order must follow Tile, because entry t names the pictures of Tile t. The hot picture
  // appends 2, as in NVA and NVA2.
  static constexpr const char16_t* kTileNames[kTiles] = {u"NVA", u"ADV",  u"ABOUT",  u"HLP",
                                                         u"NVB", u"SETT", u"scrvlt", u"BYT"};
  for (int t = 0; t < kTiles; ++t) {
    const std::u16string name = kTileNames[t];
    layer().SetPictures(launcher.tile(static_cast<Tile>(t)), name, name + u"2");
  }
  layer().SetPictures(launcher.check_update(), u"Image6", u"Image5");
  layer().SetPictures(launcher.maker_site(), u"Image7", u"Image8");
  layer().SetAreaPicture(launcher.all(), u"All");
  layer().SetAreaPicture(launcher.help_text(), u"HelpText");
  layer().SetAreaPicture(launcher.logo(), u"Logo");
  PicturesChanged();
  return true;
}

void LauncherWindow::Later(std::function<void()> step) {
  // Only one step is held. A second call before the message arrives replaces the first, and the
  // extra posted message then finds nothing to run.
  later_ = std::move(step);
  ::PostMessageW(hwnd(), kRunLater, 0, 0);
}

LRESULT LauncherWindow::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == kRunLater) {
    // The step is taken out before it runs, so it can call Later again without the new step being
    // cleared.
    if (auto step = std::exchange(later_, nullptr)) step();
    return 0;
  }
  return SkinnedWindow::HandleMessage(message, wparam, lparam);
}

void LauncherWindow::PaintPage(HDC dc) const {
  // The help link lies on the help text, which is painted above the buttons: it is painted here.
  const ImageButton& link = launcher_.buttons()[launcher_.help_link()];
  if (link.normal_visible)
    PaintLabel(dc, text::kHelpLink, link.place.Origin(), {.points = 9, .underline = true},
               Colour::FromRgb(12, 137, 250));
  const ChromeArea& ver = launcher_.buttons().area(launcher_.ver());
  if (ver.visible)
    PaintLabel(dc, text::kVersion, ver.rect.Origin(), {.points = 12},
               Colour::FromRgb(255, 255, 128));
}

}  // namespace norvella::hub::win
