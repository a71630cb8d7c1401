/*
 * Lays out the clickable areas of each installer page on the skinned window and sends clicks and
 * close requests to Setup. The page fixed at construction decides which buttons exist and which
 * Setup handler a click reaches.
 */
#include "setup/pages.h"

#include "setup/setup.h"
#include "setup/texts.h"

namespace norvella::setup {

namespace {
constexpr TwipRect kInstallButton{3650, 2600, 2970, 960};
constexpr TwipRect kRightButton{7920, 5640, 1875, 720};
constexpr TwipRect kLeftButton{5880, 5640, 1875, 720};
constexpr TwipRect kBrowseButton{8160, 4800, 450, 390};
constexpr TwipRect kLogoLink{240, 6240, 1920, 420};

// The pressed state of a page button is drawn by offsetting its picture.
ImageButton Pair(TwipRect place) {
  ImageButton button;
  button.place = place;
  button.press = PressStyle::Offset;
  return button;
}
}  // namespace

// Buttons a page does not create stay kNoButton. `button()` then reports kNoButton for them, and
// OnAction never matches them.
SetupPage::SetupPage(ChromeView& view, Setup& setup, Page page)
    : SkinnedChrome(view), setup_(setup), page_(page) {
  switch (page) {
    case Page::Wizard: {
      // The Wizard page alone has the browse button. It is added hidden, and Setup shows it when
      // the custom panel opens.
      main_ = buttons().Add(Pair(kInstallButton));
      ImageButton browse = Pair(kBrowseButton);
      browse.tool_tip = texts::kBrowseTip;
      browse.hand_cursor = true;
      browse.normal_visible = false;  // shown with the custom panel
      browse.single = true;
      browse_ = buttons().Add(browse);
      break;
    }
    case Page::Progress:
    case Page::Finish:
      main_ = buttons().Add(Pair(kRightButton));
      break;
    // Confirm has two buttons: the right one uninstalls and the left one cancels.
    case Page::Confirm:
      main_ = buttons().Add(Pair(kRightButton));
      second_ = buttons().Add(Pair(kLeftButton));
      break;
  }
  // The logo is painted on the background; the link over it shows no picture of its own.
  ImageButton link;
  link.place = kLogoLink;
  link.hand_cursor = true;
  link.single = true;
  link_ = buttons().Add(link);
}

SkinnedChrome::Id SetupPage::button(PageButton which) const {
  switch (which) {
    case PageButton::Main:
      return main_;
    case PageButton::Second:
      return second_;
    case PageButton::Browse:
      return browse_;
    case PageButton::Link:
      return link_;
  }
  // Reached only for a value outside the enum.
  return kNoButton;
}

void SetupPage::OnAction(Id id, MouseButton) {
  // The logo link and the browse button are checked before the page, so they act the same on every
  // page that has them.
  if (id == link_) return setup_.OnMakersPage(page_);
  if (id == browse_) return setup_.OnBrowse();
  switch (page_) {
    case Page::Wizard:
      if (id == main_) setup_.OnInstall();
      return;
    case Page::Progress:
      if (id == main_) setup_.OnCancelProgress();
      return;
    case Page::Confirm:
      if (id == main_) setup_.OnUninstall();
      // Both ids are tested in turn, and each calls its own handler.
      if (id == second_) setup_.OnCancelUninstall();
      return;
    case Page::Finish:
      if (id == main_) setup_.OnFinish();
      return;
  }
}

void SetupPage::OnClose() {
  switch (page_) {
    case Page::Wizard:
    case Page::Confirm:
      return setup_.OnCancelUninstall();  // ends the program, nothing changed
    // Closing the progress window behaves like its cancel button, so an unfinished install is
    // rolled back before the program ends.
    case Page::Progress:
      return setup_.OnCancelProgress();
    case Page::Finish:
      // Closing the finish page acts like clicking Finish: the hub may start and the site opens.
      return setup_.OnFinish();
  }
}

}  // namespace norvella::setup
