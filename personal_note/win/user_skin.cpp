/*
 * Loads an image file chosen by the user into a 32-bit top-down DIB section, replacing every pixel
 * with alpha below 128 by the key colour and making every pixel opaque. Any failure returns its
 * UserSkin code with *out empty; the GDI+ session lives only for the call.
 */
#include "personal_note/win/user_skin.h"

#include <cstdint>
#include <cstring>

#include "common/win/com_ptr.h"
#include "common/win/gdiplus.h"
#include "common/win/win32_file_system.h"

namespace norvella::personal_note::win {

using namespace norvella::win;

UserSkin LoadUserSkin(std::u16string_view path, Colour key, std::optional<UserSkinBitmap>* out) {
  // Emptied first, so every early return leaves no bitmap.
  out->reset();
  GdiplusSession session;
  if (!session) return UserSkin::LibraryFailed;
  const GdiplusApi& gp = session.api();

  const std::optional<std::string> bytes = Win32FileSystem().ReadFile(path);
  // A missing or empty file counts as DrawFailed.
  if (!bytes || bytes->empty()) return UserSkin::DrawFailed;
  UniqueGlobalMemory memory(::GlobalAlloc(GMEM_MOVEABLE, bytes->size()));
  if (!memory) return UserSkin::NoSurface;
  {
    const GlobalLockScope<std::uint8_t> copy(memory.get());
    if (!copy.get()) return UserSkin::NoSurface;
    std::memcpy(copy.get(), bytes->data(), bytes->size());
  }
  ComPtr<IStream> stream;
  // With TRUE the stream frees the memory when released, so ownership is given up only after it
  // succeeds; before that, memory frees it on failure.
  if (FAILED(gp.CreateStreamOnHGlobal(memory.get(), TRUE, stream.put())))
    return UserSkin::NoSurface;
  memory.release();

  UniqueGdiplusBitmap image;
  {
    Gdiplus::GpBitmap* decoded = nullptr;
    if (gp.CreateBitmapFromStream(stream.get(), &decoded) != Gdiplus::Ok)
      return UserSkin::DrawFailed;
    image.reset(decoded);
  }
  UINT w = 0, h = 0;
  // Each side is capped at 16384, which keeps the surface at most 16384 × 16384 × 4 bytes, 1 GiB.
  if (gp.GetImageWidth(image.get(), &w) != Gdiplus::Ok ||
      gp.GetImageHeight(image.get(), &h) != Gdiplus::Ok || w == 0 || h == 0 || w > 16384 ||
      h > 16384)
    return UserSkin::DrawFailed;

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = static_cast<LONG>(w);
  // A negative height makes the DIB top-down, so row y starts at bits + y × w × 4, in the same
  // order as the locked rows.
  info.bmiHeader.biHeight = -static_cast<LONG>(h);
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  UniqueBitmap surface(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!surface || !bits) return UserSkin::NoSurface;

  const Gdiplus::GpRect all(0, 0, static_cast<INT>(w), static_cast<INT>(h));
  Gdiplus::BitmapData locked{};
  // Locking as 32bppARGB gives 4 bytes per pixel (blue, green, red, alpha) whatever the file's
  // format; rows are stepped by Stride, which may differ from w × 4.
  if (gp.BitmapLockBits(image.get(), &all, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB,
                        &locked) != Gdiplus::Ok)
    return UserSkin::DrawFailed;
  // bgr keeps red in its low byte and blue in bits 16 to 23, the order a DIB pixel stores them in.
  const std::uint8_t key_b = static_cast<std::uint8_t>((key.bgr >> 16) & 0xFF);
  const std::uint8_t key_g = static_cast<std::uint8_t>((key.bgr >> 8) & 0xFF);
  const std::uint8_t key_r = static_cast<std::uint8_t>(key.bgr & 0xFF);
  for (UINT y = 0; y < h; ++y) {
    const auto* src = static_cast<const std::uint8_t*>(locked.Scan0) +
                      static_cast<std::ptrdiff_t>(y) * locked.Stride;
    auto* dst = static_cast<std::uint8_t*>(bits) + static_cast<size_t>(y) * w * 4;
    for (UINT x = 0; x < w; ++x, src += 4, dst += 4) {
      // A pixel less than half covered is cut out; the rest keep their own colour.
      if (src[3] < 128) {
        dst[0] = key_b, dst[1] = key_g, dst[2] = key_r;
      } else {
        dst[0] = src[0], dst[1] = src[1], dst[2] = src[2];
      }
      dst[3] = 255;
    }
  }
  // Unlocked before the bitmap is freed by image's destructor.
  gp.BitmapUnlockBits(image.get(), &locked);
  out->emplace(UserSkinBitmap{std::move(surface), static_cast<int>(w), static_cast<int>(h)});
  return UserSkin::Shown;
}

}  // namespace norvella::personal_note::win
