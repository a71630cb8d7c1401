#include "common/win/picture.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "common/win/com_ptr.h"
#include "common/win/dpi.h"
#include "common/win/gdiplus.h"
#include "common/win/handles.h"
#include "common/win/wide.h"

namespace norvella::win {
namespace {

constexpr int kScales[] = {100, 125, 150, 200};

struct Resource {
  const std::uint8_t* data = nullptr;
  DWORD size = 0;
};

Resource FindPictureResource(std::wstring_view prefix, std::wstring_view name, int scale) {
  std::wstring id(prefix);
  id += std::to_wstring(scale);
  id += L'_';
  // The asset build leaves underscores out of a picture's name (tools/render-assets).
  for (const wchar_t c : name)
    if (c != L'_') id += c;
  for (auto& c : id) c = static_cast<wchar_t>(::towupper(c));
  const HMODULE module = ::GetModuleHandleW(nullptr);
  HRSRC found = ::FindResourceW(module, id.c_str(), MAKEINTRESOURCEW(10));  // RT_RCDATA
  if (!found) return {};
  HGLOBAL loaded = ::LoadResource(module, found);
  if (!loaded) return {};
  return {static_cast<const std::uint8_t*>(::LockResource(loaded)),
          ::SizeofResource(module, found)};
}

std::uint16_t ReadLe16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// A 32-bit top-down DIB section of the given size, and where its pixels are.
UniqueBitmap CreatePixels(int width, int height, void** bits) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  *bits = nullptr;
  return UniqueBitmap(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, bits, nullptr, 0));
}

// A TGA file as the asset build writes it: true colour, 24 or 32 bits a pixel, run-length
// encoded or not, with its rows from the top or the bottom. Premultiplied on the way in, as
// AlphaBlend wants it; the pixels of a picture without alpha are opaque and keep their exact
// colour (a window's key colour stays exactly that).
constexpr DWORD kTgaHeader = 18;

// The size of a TGA file of the kind written by the asset build; false for any other file.
bool ReadTgaHeader(const Resource& res, int* width, int* height) {
  if (!res.data || res.size < kTgaHeader) return false;
  const std::uint8_t* h = res.data;
  const int type = h[2];
  const int depth = h[16];
  if (h[1] != 0 || (type != 2 && type != 10) || (depth != 24 && depth != 32)) return false;
  *width = ReadLe16(h + 12);
  *height = ReadLe16(h + 14);
  return *width != 0 && *height != 0;
}

UniqueBitmap DecodeTga(const Resource& res, int* width, int* height) {
  if (!ReadTgaHeader(res, width, height)) return {};
  const std::uint8_t* h = res.data;
  const int type = h[2];
  const int depth = h[16];
  const bool top_first = (h[17] & 0x20) != 0;
  const int bytes = depth / 8;
  void* bits = nullptr;
  UniqueBitmap bitmap = CreatePixels(*width, *height, &bits);
  if (!bitmap || !bits) return {};
  const size_t count = static_cast<size_t>(*width) * static_cast<size_t>(*height);
  const std::uint8_t* in = res.data + kTgaHeader + h[0];
  const std::uint8_t* const end = res.data + res.size;
  auto* out = static_cast<std::uint8_t*>(bits);
  // The pixels go out in file order, a row at a time: a packed background is decoded at each
  // paint, so no division per pixel, and opaque pixels are copied as they are.
  const size_t row_bytes = static_cast<size_t>(*width) * 4;
  const auto row_at = [&](size_t row) {
    const size_t y = top_first ? row : static_cast<size_t>(*height) - 1 - row;
    return out + y * row_bytes;
  };
  size_t row = 0, column = 0;
  std::uint8_t* dst = row_at(0);
  const auto put = [&](const std::uint8_t* px) {
    const unsigned a = bytes == 4 ? px[3] : 255;
    if (a == 255) {
      dst[0] = px[0];
      dst[1] = px[1];
      dst[2] = px[2];
    } else {
      for (int k = 0; k < 3; ++k) dst[k] = static_cast<std::uint8_t>((px[k] * a + 127) / 255);
    }
    dst[3] = static_cast<std::uint8_t>(a);
    dst += 4;
    if (++column == static_cast<size_t>(*width)) {
      column = 0;
      if (++row < static_cast<size_t>(*height)) dst = row_at(row);
    }
  };
  size_t i = 0;
  while (i < count) {
    if (type == 2) {
      if (end - in < bytes) return {};
      put(in);
      ++i;
      in += bytes;
      continue;
    }
    if (in >= end) return {};
    const unsigned packet = *in++;
    const size_t n = std::min<size_t>((packet & 0x7F) + 1, count - i);
    if (packet & 0x80) {  // one pixel, repeated
      if (end - in < bytes) return {};
      for (size_t k = 0; k < n; ++k, ++i) put(in);
      in += bytes;
    } else {
      if (static_cast<size_t>(end - in) < n * static_cast<size_t>(bytes)) return {};
      for (size_t k = 0; k < n; ++k, ++i, in += bytes) put(in);
    }
  }
  return bitmap;
}

template <typename Function>
bool Resolve(HMODULE module, const char* name, Function& out) {
  out = reinterpret_cast<Function>(reinterpret_cast<void (*)()>(::GetProcAddress(module, name)));
  return out != nullptr;
}

// A PNG file (or any picture GDI+ reads), decoded by GDI+ into premultiplied pixels (opaque pixels
// keep their exact colour).
UniqueBitmap DecodePng(const Resource& res, int* width, int* height) {
  GdiplusSession session;
  if (!session) return {};
  const GdiplusApi& gp = session.api();
  // The stream needs memory of its own; it frees the copy when it goes.
  UniqueGlobalMemory memory(::GlobalAlloc(GMEM_MOVEABLE, res.size));
  if (!memory) return {};
  {
    const GlobalLockScope<std::uint8_t> copy(memory.get());
    if (!copy.get()) return {};
    std::memcpy(copy.get(), res.data, res.size);
  }
  ComPtr<IStream> stream;
  if (FAILED(gp.CreateStreamOnHGlobal(memory.get(), TRUE, stream.put()))) return {};
  memory.release();

  UniqueGdiplusBitmap image;
  {
    Gdiplus::GpBitmap* decoded = nullptr;
    if (gp.CreateBitmapFromStream(stream.get(), &decoded) != Gdiplus::Ok) return {};
    image.reset(decoded);
  }
  UINT w = 0, h = 0;
  if (gp.GetImageWidth(image.get(), &w) != Gdiplus::Ok ||
      gp.GetImageHeight(image.get(), &h) != Gdiplus::Ok || w == 0 || h == 0 || w > 16384 ||
      h > 16384)
    return {};
  *width = static_cast<int>(w);
  *height = static_cast<int>(h);
  void* bits = nullptr;
  UniqueBitmap bitmap = CreatePixels(*width, *height, &bits);
  if (!bitmap || !bits) return {};
  const Gdiplus::GpRect all(0, 0, *width, *height);
  Gdiplus::BitmapData locked{};
  if (gp.BitmapLockBits(image.get(), &all, Gdiplus::ImageLockModeRead, PixelFormat32bppPARGB,
                        &locked) != Gdiplus::Ok)
    return {};
  const size_t row = static_cast<size_t>(*width) * 4;
  for (int y = 0; y < *height; ++y) {
    std::memcpy(
        static_cast<std::uint8_t*>(bits) + static_cast<size_t>(y) * row,
        static_cast<const std::uint8_t*>(locked.Scan0) + static_cast<ptrdiff_t>(y) * locked.Stride,
        row);
  }
  gp.BitmapUnlockBits(image.get(), &locked);
  return bitmap;
}

}  // namespace

const GdiplusApi* GdiplusApi::Get() {
  static const std::optional<GdiplusApi> api = []() -> std::optional<GdiplusApi> {
    const HMODULE gdiplus = ::LoadLibraryW(L"gdiplus.dll");
    const HMODULE ole32 = ::LoadLibraryW(L"ole32.dll");
    GdiplusApi a{};
    if (!gdiplus || !ole32 || !Resolve(gdiplus, "GdiplusStartup", a.Startup) ||
        !Resolve(gdiplus, "GdiplusShutdown", a.Shutdown) ||
        !Resolve(gdiplus, "GdipCreateBitmapFromStream", a.CreateBitmapFromStream) ||
        !Resolve(gdiplus, "GdipGetImageWidth", a.GetImageWidth) ||
        !Resolve(gdiplus, "GdipGetImageHeight", a.GetImageHeight) ||
        !Resolve(gdiplus, "GdipBitmapLockBits", a.BitmapLockBits) ||
        !Resolve(gdiplus, "GdipBitmapUnlockBits", a.BitmapUnlockBits) ||
        !Resolve(gdiplus, "GdipDisposeImage", a.DisposeImage) ||
        !Resolve(ole32, "CreateStreamOnHGlobal", a.CreateStreamOnHGlobal))
      return std::nullopt;
    return a;
  }();
  return api ? &*api : nullptr;
}

std::optional<Picture> Picture::Load(std::u16string_view name) { return Load(name, false); }

std::optional<Picture> Picture::LoadPacked(std::u16string_view name) { return Load(name, true); }

std::optional<Picture> Picture::Load(std::u16string_view picture_name, bool packed) {
  const std::wstring name = ToWide(picture_name);
  const int wanted = ScreenDpi() * 100 / 96;
  int scale = kScales[std::size(kScales) - 1];
  for (int s : kScales) {
    if (s >= wanted) {
      scale = s;
      break;
    }
  }
  for (int candidate : {scale, 100}) {
    int width = 0, height = 0;
    if (const Resource tga = FindPictureResource(L"PIC_", name, candidate); tga.data) {
      if (packed && ReadTgaHeader(tga, &width, &height)) {
        Picture picture(UniqueBitmap(), width, height);
        picture.packed_ = tga.data;
        picture.packed_size_ = tga.size;
        return picture;
      }
      UniqueBitmap bitmap = DecodeTga(tga, &width, &height);
      if (bitmap) return Picture(std::move(bitmap), width, height);
    }
    if (const Resource png = FindPictureResource(L"PNG_", name, candidate); png.data) {
      UniqueBitmap bitmap = DecodePng(png, &width, &height);
      if (bitmap) return Picture(std::move(bitmap), width, height);
    }
  }
  return std::nullopt;
}

std::optional<Picture> Picture::LoadFile(std::u16string_view path) {
  UniqueFile file(::CreateFileW(ToWide(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return std::nullopt;
  LARGE_INTEGER size{};
  // Pictures the users pick are photographs at most: a file beyond 64 MB is none of them.
  if (!::GetFileSizeEx(file.get(), &size) || size.QuadPart <= 0 || size.QuadPart > (64 << 20))
    return std::nullopt;
  std::string bytes(static_cast<size_t>(size.QuadPart), '\0');
  DWORD read = 0;
  if (!::ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) ||
      read != bytes.size())
    return std::nullopt;
  int width = 0, height = 0;
  UniqueBitmap bitmap = DecodePng(
      {reinterpret_cast<const std::uint8_t*>(bytes.data()), static_cast<DWORD>(bytes.size())},
      &width, &height);
  if (!bitmap) return std::nullopt;
  return Picture(std::move(bitmap), width, height);
}

HBITMAP Picture::Pixels(UniqueBitmap& scratch) const {
  if (bitmap_ || !packed_) return bitmap_.get();
  int width = 0, height = 0;
  scratch = DecodeTga({packed_, static_cast<DWORD>(packed_size_)}, &width, &height);
  return scratch.get();
}

void Picture::Draw(HDC dc, const RECT& dest) const {
  UniqueBitmap scratch;
  const HBITMAP pixels = Pixels(scratch);
  UniqueMemoryDc source(pixels ? ::CreateCompatibleDC(dc) : nullptr);
  if (!source) return;
  SelectedObject selected(source.get(), pixels);
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  const int w = dest.right - dest.left;
  const int h = dest.bottom - dest.top;
  if (w != width_ || h != height_) ::SetStretchBltMode(dc, HALFTONE);
  // gdi32's own entry point (msimg32's AlphaBlend only forwards to it): one library less to load.
  ::GdiAlphaBlend(dc, dest.left, dest.top, w, h, source.get(), 0, 0, width_, height_, blend);
}

void Picture::DrawExact(HDC dc, const RECT& dest) const {
  UniqueBitmap scratch;
  const HBITMAP pixels = Pixels(scratch);
  UniqueMemoryDc source(pixels ? ::CreateCompatibleDC(dc) : nullptr);
  if (!source) return;
  SelectedObject selected(source.get(), pixels);
  const int w = dest.right - dest.left;
  const int h = dest.bottom - dest.top;
  if (w == width_ && h == height_) {
    ::BitBlt(dc, dest.left, dest.top, w, h, source.get(), 0, 0, SRCCOPY);
    return;
  }
  const int previous = ::SetStretchBltMode(dc, COLORONCOLOR);
  ::StretchBlt(dc, dest.left, dest.top, w, h, source.get(), 0, 0, width_, height_, SRCCOPY);
  ::SetStretchBltMode(dc, previous);
}

}  // namespace norvella::win
