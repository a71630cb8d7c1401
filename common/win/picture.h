#pragma once
// Pictures compiled into the program as RCDATA resources, rendered by the asset build at 100, 125,
// 150 and 200 per cent:
//   "PIC_<SCALE>_<NAME>": a run-length encoded TGA file, straight-alpha BGRA or opaque BGR, decoded
//     here without an image library (buttons, icons, marks and the backgrounds of skinned windows,
//     whose key-coloured pixels stay exact);
//   "PNG_<SCALE>_<NAME>": a PNG file, decoded with GDI+.
#include <windows.h>

#include <optional>
#include <string_view>

#include "common/win/handles.h"

namespace norvella::win {

class Picture {
 public:
  // The picture rendered for the scale nearest above the screen's DPI; nothing when the program
  // carries no picture of that name.
  static std::optional<Picture> Load(std::u16string_view name);
  // The same picture, kept as the program carries it (compressed, in the program's image) and
  // decoded each time it is drawn: for a large picture drawn seldom, such as a window's
  // background, whose pixels would otherwise stay in memory as long as the window lives. Only the
  // run-length encoded pictures are kept so; any other is decoded now.
  static std::optional<Picture> LoadPacked(std::u16string_view name);
  // A picture file (JPEG, GIF, BMP, PNG, ...), decoded by GDI+; nothing when it cannot be read
  // or is no picture.
  static std::optional<Picture> LoadFile(std::u16string_view path);

  int width() const { return width_; }
  int height() const { return height_; }
  // Blends the picture into `dest` (stretched when the rectangle differs from its size).
  void Draw(HDC dc, const RECT& dest) const;
  // Copies the picture's pixels into `dest` as they are, ignoring alpha; stretched by repeating or
  // dropping whole pixels, so a pixel of a window's colour key stays exactly that colour.
  void DrawExact(HDC dc, const RECT& dest) const;

 private:
  Picture(UniqueBitmap bitmap, int width, int height)
      : bitmap_(std::move(bitmap)), width_(width), height_(height) {}
  static std::optional<Picture> Load(std::u16string_view name, bool packed);
  // The pixels to draw: the decoded bitmap, or the packed picture decoded into `scratch`.
  HBITMAP Pixels(UniqueBitmap& scratch) const;

  UniqueBitmap bitmap_;                    // premultiplied 32-bit DIB section; none while packed
  const unsigned char* packed_ = nullptr;  // the TGA resource, while packed
  unsigned long packed_size_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace norvella::win
