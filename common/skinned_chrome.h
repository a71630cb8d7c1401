#pragma once
// The behaviour of a skinned window, whatever it shows: the two-picture buttons on its background
// with their hover, restore, press and release rules, the window's own close and minimise
// buttons, and the drag that moves the window. A window's model derives from SkinnedChrome with
// its design (size, colour key, which of its own buttons stand where), adds its own buttons and
// areas, and gives its restore step, its actions and its close action; the Win32 window
// (common/win/skinned_window) paints the pictures and hands in the pointer events.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/colour.h"
#include "common/geometry.h"
#include "common/image_button.h"

namespace norvella {

// The full-size skinned windows of the hub and the installer: 680 by 450 pixels at 96 dpi.
inline constexpr TwipSize kSkinnedWindowSize{10200, 6750};
// Pixels of exactly a window's key colour are cut out of it: not drawn, and clicks pass through
// them to whatever lies below. Pure blue on the full-size windows.
inline constexpr Colour kColourKey = Colour::FromRgb(0, 0, 255);
// Top of the close and minimise pair: 20 twips; the hub's launcher window puts it at 15.
inline constexpr int kPairTop = 20;
// The pair: 345 by 315 twips each, one pixel apart so the pointer passes from one to the other
// without crossing the background.
inline constexpr int kCloseLeft = 9720;
inline constexpr int kMinimiseLeft = 9360;
inline constexpr TwipSize kPairButtonSize{345, 315};
// Their pictures: `Image1` and `Image2` (close, normal and hot), `Image3` and `Image4`
// (minimise).
inline constexpr std::u16string_view kCloseNormalPicture = u"Image1";
inline constexpr std::u16string_view kCloseHotPicture = u"Image2";
inline constexpr std::u16string_view kMinimiseNormalPicture = u"Image3";
inline constexpr std::u16string_view kMinimiseHotPicture = u"Image4";

// One of a window's own buttons, close or minimise: where it stands and how it reacts, and the
// names of its pictures (no hot picture for a single picture).
struct WindowButton {
  ImageButton button;
  std::u16string normal_picture;
  std::u16string hot_picture;
};

// Whether and where a window's own close and minimise buttons stand; none when both are empty.
struct WindowButtons {
  std::optional<WindowButton> close;
  std::optional<WindowButton> minimise;
};
// The standard pair at the top right of a full-size window, `top` twips down: `Image1` and
// `Image2`, `Image3` and `Image4`, the arrow cursor, each turning the other back to normal.
WindowButtons StandardPair(int top = kPairTop);
// Only a close button, with the window's own picture (the personal note's), and no minimise.
WindowButtons CloseOnly(WindowButton close);

// What sets one skinned window apart from another, besides its pictures and its page.
struct ChromeDesign {
  TwipSize size = kSkinnedWindowSize;
  Colour key = kColourKey;
  WindowButtons buttons = StandardPair();
  // Whether the window has a taskbar button (showing its caption); the personal note has none.
  bool taskbar_button = true;
};

// What a skinned window does for its model.
class ChromeView {
 public:
  virtual ~ChromeView() = default;
  // Moves the window by the system's move loop; returns when the button is released.
  virtual void StartWindowDrag() = 0;
  virtual void Minimise() = 0;
  // Pictures were shown, hidden, pressed or released: paint them again.
  virtual void PicturesChanged() = 0;
  // The window's top-left corner on the screen.
  virtual TwipPoint Position() const = 0;
  // Shows the window with its top-left corner at `top_left`.
  virtual void ShowAt(TwipPoint top_left) = 0;
  virtual void Hide() = 0;
};

// Hand-over between two full-size windows: `to` shows where `from` is, and `from` hides, so the
// user sees one window whose content changes, wherever it was dragged to.
void HandOver(ChromeView& from, ChromeView& to);

class SkinnedChrome {
 public:
  using Id = ImageButtonSet::Id;

  // A window's own button that it does not have.
  static constexpr Id kNoButton = -1;

  explicit SkinnedChrome(ChromeView& view, ChromeDesign design = {});
  SkinnedChrome(const SkinnedChrome&) = delete;
  SkinnedChrome& operator=(const SkinnedChrome&) = delete;
  virtual ~SkinnedChrome() = default;

  ImageButtonSet& buttons() { return buttons_; }
  const ImageButtonSet& buttons() const { return buttons_; }
  const ChromeDesign& design() const { return design_; }
  // The window's own buttons (`Image1` and `Image2`, `Image3` and `Image4` of the standard
  // pair), or kNoButton.
  Id close() const { return close_; }
  Id minimise() const { return minimise_; }

  // The window's pointer events, in twips from its top-left corner.
  void OnPointerMove(TwipPoint point);
  void OnPointerLeave();
  void OnButtonDown(TwipPoint point, MouseButton button);
  void OnButtonUp(TwipPoint point, MouseButton button);
  // The window lost the mouse capture before the release (Alt+Tab, a dialog, another program):
  // the pressed picture lets go without its action, and the release that may still come is no
  // click.
  void OnPressLost();

  // The window's restore step: the page's own part, then the close and minimise pair.
  void RestoreStep();
  // The window is asked to close other than by its close button (Alt+F4, the taskbar): it does
  // what its close button does.
  void Close() { OnClose(); }

 protected:
  ChromeView& view() { return view_; }
  // The page's part of the restore step (the pointer is over the background). By default every
  // hot picture turns back to normal; a page that keeps a picture selected restores its own way.
  virtual void RestorePage();
  // A button of the page ran its action: after a click on it, or at the release for buttons
  // whose action runs on release (ActionOn).
  virtual void OnAction(Id id, MouseButton button);
  // A click on the close button: the window's close action. An action that ends the window's
  // life posts that step to its message queue: the window is still handling the release.
  virtual void OnClose() = 0;

 private:
  // What is painted of the buttons, to tell whether a step changed anything.
  std::vector<std::uint8_t> Look() const;

  ChromeView& view_;
  const ChromeDesign design_;
  ImageButtonSet buttons_;
  Id close_ = kNoButton;
  Id minimise_ = kNoButton;
};

}  // namespace norvella
