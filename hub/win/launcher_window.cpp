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
  if (!SkinnedWindow::Create(launcher, text::kLauncherCaption, L"launcher")) return false;
  for (int pair = 0; pair < kLeftPictures / 2; ++pair) {
    layer().SetPictures(launcher.left_pair(2 * pair), L"Nav" + std::to_wstring(2 * pair),
                        L"Nav" + std::to_wstring(2 * pair + 1));
  }
  static constexpr const wchar_t* kTileNames[kTiles] = {L"NVA", L"ADV",  L"ABOUT",  L"HLP",
                                                        L"NVB", L"SETT", L"scrvlt", L"BYT"};
  for (int t = 0; t < kTiles; ++t) {
    const std::wstring name = kTileNames[t];
    layer().SetPictures(launcher.tile(static_cast<Tile>(t)), name, name + L"2");
  }
  layer().SetPictures(launcher.check_update(), L"Image6", L"Image5");
  layer().SetPictures(launcher.maker_site(), L"Image7", L"Image8");
  layer().SetAreaPicture(launcher.all(), L"All");
  layer().SetAreaPicture(launcher.help_text(), L"HelpText");
  layer().SetAreaPicture(launcher.logo(), L"Logo");
  PicturesChanged();
  return true;
}

void LauncherWindow::Later(std::function<void()> step) {
  later_ = std::move(step);
  ::PostMessageW(hwnd(), kRunLater, 0, 0);
}

LRESULT LauncherWindow::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == kRunLater) {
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
    PaintLabel(dc, text::kVersion, ver.rect.Origin(), {.points = 12}, Colour::FromRgb(255, 255, 128));
}

}  // namespace norvella::hub::win
