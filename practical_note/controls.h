#pragma once
// The note's tool strip: eleven two-picture buttons, the on-marks of the three toggles and the
// size grip. The pictures are windowless: the note window paints the visible ones and hands its
// pointer events to the model, which hit-tests them here.
#include <string_view>
#include <tuple>

#include "common/geometry.h"
#include "common/image_button.h"

namespace norvella::practical_note {

// The buttons in the order of the note's ImageButtonSet. Each is a pair: `ADD` and `ADD2`, ...
enum class Button { ADD, save, NVA, AlphaPlus, AlphaJian, tack, moveme, size, setting, closeme, WID };
inline constexpr int kButtonCount = static_cast<int>(Button::WID) + 1;
constexpr ImageButtonSet::Id Id(Button b) { return static_cast<ImageButtonSet::Id>(b); }

// The strip's pictures: the buttons, then as areas the three on-marks and the size grip.
struct Strip {
  static constexpr int kMarkCount = 3;
  static constexpr int kGripArea = kMarkCount;

  ImageButtonSet buttons;

  // `chk1` (stay on top), `chk2` (moving allowed), `chk3` (resizing allowed): areas 0 to 2.
  ChromeArea& mark(int i) { return buttons.area(i); }
  const ChromeArea& mark(int i) const { return buttons.area(i); }
  std::tuple<ChromeArea&, ChromeArea&, ChromeArea&> marks() { return {mark(0), mark(1), mark(2)}; }
  // `Label1`, the square in the bottom-right corner that sizes the window.
  ChromeArea& grip() { return buttons.area(kGripArea); }
  const ChromeArea& grip() const { return buttons.area(kGripArea); }
};

// The strip as designed: places, sizes, tool tips and start visibility.
Strip DesignStrip();

// The name of a button's picture: "ADD", or "ADD2" for its hot twin.
std::u16string_view PictureName(Button button, bool hot);
inline constexpr std::u16string_view kMarkPicture = u"chk";

}  // namespace norvella::practical_note
