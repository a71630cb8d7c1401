/*
 * Draws one line of text into a device context in the given colour on a transparent background,
 * using a font made for the call from the LabelFont fields.
 */
#include "hub/win/paint_text.h"

#include <string>

#include "common/win/dpi.h"
#include "common/win/handles.h"
#include "common/win/wide.h"

namespace norvella::hub::win {

using namespace norvella::win;

void PaintLabel(HDC dc, std::u16string_view text, TwipPoint at, const LabelFont& font,
                Colour colour, int width, Shorten shorten) {
  // The face is copied into a std::wstring because a string_view need not end in a null.
  UniqueFont handle(::CreateFontW(
      FontHeight(font.points), 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, font.italic,
      font.underline, font.strikeout, static_cast<DWORD>(font.charset), OUT_DEFAULT_PRECIS,
      CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH, std::wstring(font.face).c_str()));
  SelectedObject selected(dc, handle.get());
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, colour.bgr);
  const std::wstring wide = ToWide(text);
  RECT r{ToPixels(at.x), ToPixels(at.y), 0, 0};
  // Without a width the box is a fixed 4000 pixels wide and no ellipsis flag is passed, so a long
  // text is simply clipped at that edge.
  r.right = width > 0 ? r.left + ToPixels(width) : r.left + 4000;
  r.bottom = r.top + 400;
  ::DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &r,
              DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX |
                  (width <= 0                       ? 0
                   : shorten == Shorten::PathMiddle ? DT_PATH_ELLIPSIS
                                                    : DT_END_ELLIPSIS));
}

}  // namespace norvella::hub::win
