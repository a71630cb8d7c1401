#include "common/win/view_helpers.h"

namespace norvella::win {

void StartWindowDrag(HWND window) {
  ::ReleaseCapture();
  ::SendMessageW(window, WM_NCLBUTTONDOWN, HTCAPTION, 0);
}

}  // namespace norvella::win
