#pragma once
// A label as a child window that holds its text, as a static control would, so that screen
// readers and tests read it, without the common controls' library that the manifest makes the
// home of the standard controls (a static control would load it into every start).
#include <windows.h>

#include <string_view>

#include "common/win/window_base.h"

namespace norvella::win {

class LabelWindow final : public WindowBase {
 public:
  enum class Drawing {
    // Draws its text, as a static control does: the parent's WM_CTLCOLORSTATIC gives the colours
    // and the background brush.
    Own,
    // Draws nothing and lets the pointer through: the parent draws the text and takes the clicks.
    ByParent,
  };

  // Creates the label hidden unless `style` has WS_VISIBLE; false when that failed.
  bool Create(HWND parent, int id, Drawing drawing, DWORD style = 0);
  void SetFont(HFONT font);
  void SetText(std::u16string_view text);

 private:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void Paint(HDC dc) const override;

  Drawing drawing_ = Drawing::Own;
  HFONT font_ = nullptr;  // owned by the parent
};

}  // namespace norvella::win
