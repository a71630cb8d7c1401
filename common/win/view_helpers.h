#pragma once
// Small pieces of drawing and window handling that every program's view shares.
#include <windows.h>

namespace norvella::win {

// Moves the window by the system's move loop, as a press on a caption would; returns when the
// button is released. The move loop takes the mouse capture from whichever window had it.
void StartWindowDrag(HWND window);

}  // namespace norvella::win
