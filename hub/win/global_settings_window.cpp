#include "hub/win/global_settings_window.h"

#include <string>

#include "common/win/dpi.h"
#include "common/win/wide.h"
#include "hub/texts.h"
#include "hub/win/paint_text.h"

namespace norvella::hub::win {
namespace {

using namespace norvella::win;
using Button = GlobalSettings::Button;

constexpr Colour kHeadingColour = Colour::FromRgb(12, 137, 250);

}  // namespace

GlobalSettingsWindow::~GlobalSettingsWindow() {
  if (hwnd()) ::DestroyWindow(hwnd());
}

bool GlobalSettingsWindow::Create() {
  if (!SkinnedWindow::Create(page_, text::kGlobalCaption, L"global")) return false;
  layer().SetPictures(page_.button(Button::BK), L"BK", L"BK2");
  layer().SetPictures(page_.button(Button::Cleaner), L"Cleaner", L"CCleaner");
  layer().SetPictures(page_.button(Button::OK), L"OK", L"OK2");
  layer().SetPictures(page_.button(Button::CANCEL), L"CANCEL", L"CANCEL2");
  layer().SetPictures(page_.button(Button::CBack), L"CBack", L"CBack2");
  layer().SetPictures(page_.button(Button::browse), L"browse");

  font_.reset(::CreateFontW(FontHeight(9), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                            OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                            DEFAULT_PITCH, L"微软雅黑"));
  white_.reset(::CreateSolidBrush(RGB(255, 255, 255)));
  const HINSTANCE instance = ::GetModuleHandleW(nullptr);
  for (const BoxDesign& design : kBoxDesigns) {
    const RECT r = ToPixelRect(design.place);
    const int id = kFirstBoxId + static_cast<int>(design.box);
    const HWND box = ::CreateWindowExW(
        0, L"BUTTON", ToWide(design.caption).c_str(),
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, r.left, r.top, r.right - r.left,
        r.bottom - r.top, hwnd(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance,
        nullptr);
    if (!box) return false;
    ::SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    boxes_[static_cast<size_t>(design.box)] = box;
  }
  const RECT r = ToPixelRect(kQuickSaveBox);
  folder_box_ = ::CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL,
                                  r.left, r.top, r.right - r.left, r.bottom - r.top, hwnd(),
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(kQuickSaveBoxId)),
                                  instance, nullptr);
  if (!folder_box_) return false;
  ::SendMessageW(folder_box_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
  page_.Load();
  return true;
}

void GlobalSettingsWindow::SetBox(Box box, bool ticked) {
  ::SendMessageW(boxes_[static_cast<size_t>(box)], BM_SETCHECK, ticked ? BST_CHECKED : BST_UNCHECKED,
                 0);
}

void GlobalSettingsWindow::SetQuickSaveFolder(std::u16string_view text, bool enabled) {
  setting_folder_ = true;  // the model knows the text already
  ::SetWindowTextW(folder_box_, ToWide(text).c_str());
  setting_folder_ = false;
  ::EnableWindow(folder_box_, enabled);
}

void GlobalSettingsWindow::FocusQuickSaveFolder() {
  ::SetFocus(folder_box_);
  const auto length = static_cast<WPARAM>(::GetWindowTextLengthW(folder_box_));
  ::SendMessageW(folder_box_, EM_SETSEL, length, static_cast<LPARAM>(length));
}

bool GlobalSettingsWindow::ConfirmClear() {
  return ::MessageBoxW(hwnd(), ToWide(text::kClearQuestion).c_str(),
                       ToWide(text::kClearTitle).c_str(), MB_OKCANCEL | MB_ICONWARNING) == IDOK;
}

LRESULT GlobalSettingsWindow::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND: {
      const int id = LOWORD(wparam);
      const int code = HIWORD(wparam);
      if (id >= kFirstBoxId && id < kFirstBoxId + kBoxes && code == BN_CLICKED) {
        const auto box = static_cast<Box>(id - kFirstBoxId);
        page_.SetTicked(box, ::SendMessageW(reinterpret_cast<HWND>(lparam), BM_GETCHECK, 0, 0) ==
                                 BST_CHECKED);
        return 0;
      }
      if (id == kQuickSaveBoxId && code == EN_CHANGE && !setting_folder_) {
        const int length = ::GetWindowTextLengthW(folder_box_);
        std::wstring text(static_cast<size_t>(length) + 1, L'\0');
        ::GetWindowTextW(folder_box_, text.data(), length + 1);
        text.resize(static_cast<size_t>(length));
        page_.EditQuickSaveFolder(FromWide(text));
        return 0;
      }
      break;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT: {
      // The boxes stand on white, in black text.
      const auto dc = reinterpret_cast<HDC>(wparam);
      ::SetBkColor(dc, RGB(255, 255, 255));
      ::SetTextColor(dc, ::IsWindowEnabled(reinterpret_cast<HWND>(lparam)) ? RGB(0, 0, 0)
                                                                           : RGB(128, 128, 128));
      return reinterpret_cast<LRESULT>(white_.get());
    }
  }
  return SkinnedWindow::HandleMessage(message, wparam, lparam);
}

void GlobalSettingsWindow::PaintPage(HDC dc) const {
  const LabelFont heading{};
  PaintLabel(dc, text::kGlobalHeading, {2400, 840}, heading, kHeadingColour);
  PaintLabel(dc, text::kPersonalHeading, {2400, 2520}, heading, kHeadingColour);
  PaintLabel(dc, text::kPracticalHeading, {2400, 4440}, heading, kHeadingColour);
  // A rule under the borderless folder box, so that it reads as a place to type.
  RECT rule = ToPixelRect(kQuickSaveBox);
  rule.top = rule.bottom + 1;
  rule.bottom = rule.top + 1;
  UniqueBrush line(::CreateSolidBrush(RGB(201, 211, 224)));
  ::FillRect(dc, &rule, line.get());
  // The message sits under the last box, on the white page (the column at its designed left
  // would swallow blue text).
  PaintLabel(dc, page_.message(), {2400, 5940}, heading, kHeadingColour, 5700);
}

}  // namespace norvella::hub::win
