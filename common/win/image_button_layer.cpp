#include "common/win/image_button_layer.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "common/win/dpi.h"
#include "common/win/library.h"
#include "common/win/wide.h"

namespace norvella::win {
namespace {

// The common controls' library, loaded (in the version the program's manifest asks for) and its
// tool tip class registered; false when that cannot be done.
bool LoadToolTipClass() {
  static const bool loaded = [] {
    const auto init =
        LibraryFunction<decltype(&::InitCommonControlsEx)>(L"comctl32.dll", "InitCommonControlsEx");
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES};
    return init && init(&classes);
  }();
  return loaded;
}

}  // namespace

bool ImageButtonLayer::Create(HWND window) {
  window_ = window;
  // The cursor as drawn, 32 by 32: asking for the system's cursor size would stretch it.
  hand_.reset(static_cast<HCURSOR>(
      ::LoadImageW(::GetModuleHandleW(nullptr), L"CUR_HAND", IMAGE_CURSOR, 0, 0, 0)));
  return true;
}

void ImageButtonLayer::SetPictures(ImageButtonSet::Id id, std::u16string_view normal,
                                   std::u16string_view hot) {
  if (id < 0) return;
  if (pictures_.size() <= static_cast<size_t>(id)) pictures_.resize(static_cast<size_t>(id) + 1);
  Pictures& p = pictures_[static_cast<size_t>(id)];
  p.normal = LatePicture{std::u16string(normal), std::nullopt, false};
  p.hot = LatePicture{std::u16string(hot), std::nullopt, false};
}

const Picture* ImageButtonLayer::LatePicture::Get() const {
  if (!loaded && !name.empty()) picture = Picture::Load(name);
  loaded = true;
  return picture ? &*picture : nullptr;
}

void ImageButtonLayer::SetAreaPicture(int area, std::u16string_view picture) {
  if (area < 0) return;
  if (area_pictures_.size() <= static_cast<size_t>(area))
    area_pictures_.resize(static_cast<size_t>(area) + 1);
  area_pictures_[static_cast<size_t>(area)] =
      LatePicture{std::u16string(picture), std::nullopt, false};
}

void ImageButtonLayer::Paint(HDC dc) const {
  const int count = std::min(buttons_.size(), static_cast<int>(pictures_.size()));
  for (int id = 0; id < count; ++id) {
    const ImageButton& b = buttons_[id];
    const Pictures& p = pictures_[static_cast<size_t>(id)];
    if (const Picture* normal = b.normal_visible ? p.normal.Get() : nullptr)
      normal->Draw(dc, ToPixelRect(b.NormalRect()));
    if (const Picture* hot = b.hot_visible ? p.hot.Get() : nullptr)
      hot->Draw(dc, ToPixelRect(b.HotRect()));
  }
  const int areas = std::min(buttons_.area_count(), static_cast<int>(area_pictures_.size()));
  for (int id = 0; id < areas; ++id) {
    if (!buttons_.area(id).visible) continue;
    if (const Picture* picture = area_pictures_[static_cast<size_t>(id)].Get())
      picture->Draw(dc, ToPixelRect(buttons_.area(id).rect));
  }
}

void ImageButtonLayer::UpdateToolTips() {
  if (!tool_tips_) {
    if (!pointer_seen_) return;
    bool wanted = false;
    for (int id = 0; id < buttons_.size() && !wanted; ++id) {
      const ImageButton& b = buttons_[id];
      wanted = b.enabled && b.ReactiveVisible() && !b.tool_tip.empty();
    }
    if (!wanted || !LoadToolTipClass()) return;
    tool_tips_ = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                   WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0, 0, 0, 0, window_,
                                   nullptr, ::GetModuleHandleW(nullptr), nullptr);
    if (!tool_tips_) return;
    tools_ = 0;
  }
  TOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.hwnd = window_;
  for (int i = 0; i < tools_; ++i) {
    tool.uId = static_cast<UINT_PTR>(i) + 1;
    ::SendMessageW(tool_tips_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
  tools_ = buttons_.size();
  for (int id = 0; id < buttons_.size(); ++id) {
    const ImageButton& b = buttons_[id];
    if (!b.enabled || !b.ReactiveVisible() || b.tool_tip.empty()) continue;
    std::wstring tip = ToWide(b.tool_tip);
    tool.uFlags = 0;
    tool.uId = static_cast<UINT_PTR>(id) + 1;
    tool.rect = ToPixelRect(b.HotRect());
    tool.lpszText = tip.data();
    ::SendMessageW(tool_tips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

void ImageButtonLayer::Relay(UINT message, WPARAM wparam, LPARAM lparam) {
  if (!pointer_seen_ && message == WM_MOUSEMOVE) {
    pointer_seen_ = true;
    UpdateToolTips();
  }
  if (!tool_tips_) return;
  MSG msg{window_, message, wparam, lparam, static_cast<DWORD>(::GetMessageTime()), {}};
  ::SendMessageW(tool_tips_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&msg));
}

HCURSOR ImageButtonLayer::CursorAt(TwipPoint point) const {
  if (!hand_) return nullptr;
  const std::optional<ImageButtonSet::Id> id = buttons_.HotAt(point);
  return id && buttons_[*id].hand_cursor ? hand_.get() : nullptr;
}

}  // namespace norvella::win
