#pragma once
// The user's skin picture: a JPEG, BMP, GIF or PNG file decoded with GDI+ into a bitmap drawn at
// the window's origin at its own size. Pixels the picture leaves transparent (a GIF's or PNG's
// transparent colour) become the window's key colour, so they are cut out as the canvas around
// the picture is. The library is started for the decoding only.
#include <windows.h>

#include <optional>
#include <string_view>

#include "common/colour.h"
#include "common/win/handles.h"
#include "personal_note/note_view.h"

namespace norvella::personal_note::win {

struct UserSkinBitmap {
  norvella::win::UniqueBitmap bitmap;  // 32-bit, opaque
  int width = 0;
  int height = 0;
};

// The bitmap, or why there is none.
UserSkin LoadUserSkin(std::u16string_view path, Colour key, std::optional<UserSkinBitmap>* out);

}  // namespace norvella::personal_note::win
