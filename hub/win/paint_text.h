#pragma once
// The labels the hub's windows paint over their backgrounds: a text in a font of the page, at a
// place in twips, on a transparent background.
#include <windows.h>

#include <string_view>

#include "common/colour.h"
#include "common/geometry.h"

namespace norvella::hub::win {

struct LabelFont {
  std::wstring_view face = L"微软雅黑";
  double points = 12;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  int charset = DEFAULT_CHARSET;
};

// Draws `text` with its top-left corner at `at`, on one line. Given a `width` in twips, a longer
// text ends in an ellipsis, or for a path loses its middle, so that its file name shows.
enum class Shorten { End, PathMiddle };
void PaintLabel(HDC dc, std::u16string_view text, TwipPoint at, const LabelFont& font,
                Colour colour, int width = 0, Shorten shorten = Shorten::End);

}  // namespace norvella::hub::win
