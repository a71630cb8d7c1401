#pragma once
// The note's tool strip: eleven two-picture buttons, the on-marks of the three toggles and the
// size grip. The pictures are windowless: the note window paints the visible ones and hands its
// pointer events to the model, which hit-tests them here.
#include <string_view>
#include <tuple>

#include "common/geometry.h"
#include "common/image_button.h"

namespace norvella::practical_note {

// The buttons in the order of the note's ImageButtonSet, left to right on the full strip. Each is
// a pair of pictures, normal and hot. The design's names, which the pictures' files
// (assets/practical_note/*.svg) and resources keep ("ADD" and "ADD2", ...):
//   NewNote            ADD        start a further note ("添加")
//   SaveToFile         save       save the text to a file ("保存")
//   StartPersonalNote  NVA        start the personal note ("Norvella个性版")
//   OpacityUp          AlphaPlus  more opaque while held ("真实度+")
//   OpacityDown        AlphaJian  less opaque while held ("真实度-")
//   StayOnTop          tack       toggle: stay on top ("置顶"), on-mark `chk1`
//   AllowMove          moveme     toggle: moving allowed ("允许移动"), on-mark `chk2`
//   AllowResize        size       toggle: resizing allowed ("允许缩放"), on-mark `chk3`
//   StartHub           setting    start the hub ("启动向导")
//   Close              closeme    close the note ("关闭")
//   FullWidth          WID        on the narrow strip only: back to the full width
// The on-marks and the size grip (`Label1`) are the strip's areas, not buttons.
enum class Button {
  NewNote,
  SaveToFile,
  StartPersonalNote,
  OpacityUp,
  OpacityDown,
  StayOnTop,
  AllowMove,
  AllowResize,
  StartHub,
  Close,
  FullWidth
};
inline constexpr int kButtonCount = static_cast<int>(Button::FullWidth) + 1;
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

// The name of a button's picture, by the design's names: "ADD", or "ADD2" for its hot twin.
std::u16string_view PictureName(Button button, bool hot);
inline constexpr std::u16string_view kMarkPicture = u"chk";

}  // namespace norvella::practical_note
