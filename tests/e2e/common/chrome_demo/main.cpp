// ChromeDemo: a test program of the skinned window chrome. A main skinned window with a pure-blue
// and a blue-254 swatch on its background, two offset picture buttons that count their actions
// (one with the hand cursor), a button that hands over to a second skinned window and one that
// shows a smaller, shaped window keyed on light grey beside it, made as the personal note is;
// beneath them all, a plain window that counts the clicks that pass through the colour keys. The
// windows answer the end-to-end test's questions (demo_protocol.h).
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "common/skinned_chrome.h"
#include "common/win/dpi.h"
#include "common/win/handles.h"
#include "common/win/message_loop.h"
#include "common/win/skinned_window.h"
#include "common/win/view_helpers.h"
#include "common/win/wide.h"
#include "common/win/window_base.h"
#include "tests/e2e/common/chrome_demo/demo_protocol.h"

namespace norvella::chrome_demo {
namespace {

using win::SkinnedWindow;

ImageButton OffsetButton(TwipRect place, std::u16string_view tip, bool hand) {
  ImageButton b;
  b.place = place;
  b.press = PressStyle::Offset;
  b.tool_tip = std::u16string(tip);
  b.hand_cursor = hand;
  return b;
}

// The shaped window's design: the personal note's size, key colour and close picture.
ChromeDesign ShapeDesign() {
  ImageButton close;
  close.place = kShapeClosePlace;
  close.single = true;
  close.hand_cursor = true;
  close.tool_tip = u"关闭";
  return {.size = kShapeSize,
          .key = kShapeKey,
          .buttons = CloseOnly({close, u"NoteClose", u""}),
          .taskbar_button = false};
}

// A page of the demo: its buttons count their actions; what its close button and the buttons
// bound to a step do is up to the program.
class DemoPage final : public SkinnedChrome {
 public:
  DemoPage(ChromeView& view, std::function<void()> on_close, ChromeDesign design = {})
      : SkinnedChrome(view, std::move(design)), on_close_(std::move(on_close)) {}

  // A button that runs `step` besides counting.
  Id AddButton(ImageButton button, std::function<void()> step = {}) {
    const Id id = buttons().Add(std::move(button));
    if (id >= 0 && id < static_cast<Id>(steps_.size()))
      steps_[static_cast<size_t>(id)] = std::move(step);
    return id;
  }
  int action_count(Id id) const {
    return id >= 0 && id < static_cast<Id>(counts_.size()) ? counts_[static_cast<size_t>(id)] : 0;
  }

 private:
  void OnAction(Id id, MouseButton) override {
    if (id < 0 || id >= static_cast<Id>(counts_.size())) return;
    ++counts_[static_cast<size_t>(id)];
    if (steps_[static_cast<size_t>(id)]) steps_[static_cast<size_t>(id)]();
  }
  void OnClose() override {
    ++counts_[static_cast<size_t>(close())];
    on_close_();
  }

  std::function<void()> on_close_;
  std::array<int, 8> counts_{};
  std::array<std::function<void()>, 8> steps_;
};

// A skinned window of the demo: the chrome, plus the answers to the test's questions.
class DemoWindow final : public SkinnedWindow {
 public:
  explicit DemoWindow(const wchar_t* page_text) : page_text_(page_text) {}
  void Attach(DemoPage& page) { page_ = &page; }

 private:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override {
    switch (message) {
      case kAskActions:
        return page_->action_count(static_cast<int>(wparam));
      case kAskLook: {
        const auto id = static_cast<int>(wparam);
        if (id < 0 || id >= page_->buttons().size()) return 0;
        const ImageButton& b = page_->buttons()[id];
        return (b.normal_visible ? kNormalShows : 0) | (b.hot_visible ? kHotShows : 0) |
               (b.pressed ? kPressed : 0);
      }
      case kAskPresses:
        return presses_;
      case kAskReleases:
        return releases_;
      case kAskHandShown:
        return layer().hand() && ::GetCursor() == layer().hand() ? 1 : 0;
      case WM_LBUTTONDOWN:
      case WM_RBUTTONDOWN:
      case WM_MBUTTONDOWN:
        ++presses_;
        break;
      case WM_LBUTTONUP:
      case WM_RBUTTONUP:
      case WM_MBUTTONUP:
        ++releases_;
        break;
    }
    return SkinnedWindow::HandleMessage(message, wparam, lparam);
  }

  // The second window writes what it is over the swatches of the shared background.
  void PaintPage(HDC dc) const override {
    if (!page_text_) return;
    const RECT panel = win::ToPixelRect({420, 1320, 6630, 2940});
    win::UniqueBrush white(::CreateSolidBrush(RGB(255, 255, 255)));
    win::UniqueBrush border(::CreateSolidBrush(RGB(140, 155, 176)));
    ::FillRect(dc, &panel, white.get());
    ::FrameRect(dc, &panel, border.get());
    win::UniqueFont font =
        win::CreatePointFont({.face = u"微软雅黑", .points = 13.5, .quality = CLEARTYPE_QUALITY});
    win::SelectedObject selected(dc, font.get());
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, RGB(29, 53, 87));
    RECT text = win::ToPixelRect({840, 1650, 5790, 2250});
    ::DrawTextW(dc, page_text_, -1, &text, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
  }

  DemoPage* page_ = nullptr;
  const wchar_t* page_text_;
  int presses_ = 0;
  int releases_ = 0;
};

// The plain window beneath: a striped sheet that counts the clicks reaching it. It never takes
// the activation, so a click on it leaves the skinned windows in front.
class BelowWindow final : public win::WindowBase {
 public:
  bool Create() {
    constexpr wchar_t kClass[] = L"ChromeDemo.Below";
    if (!RegisterOnce({kClass})) return false;
    const RECT screen{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    return WindowBase::Create(kClass, win::FromWide(kBelowCaption), WS_POPUP, WS_EX_NOACTIVATE,
                              screen, nullptr);
  }

 private:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override {
    switch (message) {
      case kAskClicks:
        return clicks_;
      case kAskLastClick:
        return last_click_;
      case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
      case WM_LBUTTONDOWN: {
        ++clicks_;
        POINT p{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
        ::ClientToScreen(hwnd(), &p);
        last_click_ = MAKELONG(p.x, p.y);
        return 0;
      }
      case WM_ERASEBKGND:
        return 1;
      case WM_PAINT: {
        win::PaintScope paint(hwnd());
        Paint(paint.dc());
        return 0;
      }
    }
    return DefaultHandler(message, wparam, lparam);
  }

  void Paint(HDC dc) const {
    RECT r{};
    ::GetClientRect(hwnd(), &r);
    win::UniqueBrush sheet(::CreateSolidBrush(RGB(236, 226, 200)));
    ::FillRect(dc, &r, sheet.get());
    win::UniqueBrush stripe(::CreateHatchBrush(HS_BDIAGONAL, RGB(196, 172, 120)));
    ::SetBkMode(dc, TRANSPARENT);
    ::FillRect(dc, &r, stripe.get());
    win::UniqueFont font = win::CreatePointFont(
        {.face = u"微软雅黑", .points = 12, .bold = true, .quality = CLEARTYPE_QUALITY});
    win::SelectedObject selected(dc, font.get());
    ::SetTextColor(dc, RGB(120, 86, 30));
    RECT text = r;
    text.top = 16;
    ::DrawTextW(dc, L"下层窗口：透过镂空处的点击落在这里", -1, &text, DT_CENTER | DT_SINGLELINE);
  }

  int clicks_ = 0;
  LPARAM last_click_ = 0;
};

class DemoProgram {
 public:
  DemoProgram()
      : main_(nullptr),
        second_(L"第二个窗口。把它拖到别处，再点“返回”：主窗口出现在同一位置。"),
        shape_(nullptr),
        main_page_(main_, [] { ::PostQuitMessage(0); }),
        second_page_(second_, [this] { HandOver(second_, main_); }),
        shape_page_(
            shape_, [this] { shape_.Hide(); }, ShapeDesign()) {}
  DemoProgram(const DemoProgram&) = delete;
  DemoProgram& operator=(const DemoProgram&) = delete;
  // The windows go while their pages still answer their last messages.
  ~DemoProgram() {
    for (const DemoWindow* w : {&main_, &second_, &shape_})
      if (w->hwnd()) ::DestroyWindow(w->hwnd());
  }

  bool Start() {
    if (!below_.Create()) return false;
    ::ShowWindow(below_.hwnd(), SW_SHOWNOACTIVATE);

    const auto hand = main_page_.AddButton(OffsetButton(kHandButtonPlace, u"手形光标的按钮", true));
    const auto arrow =
        main_page_.AddButton(OffsetButton(kArrowButtonPlace, u"标准箭头的按钮", false));
    const auto to_second =
        main_page_.AddButton(OffsetButton(kSwitchButtonPlace, u"切换到第二个窗口", true),
                             [this] { HandOver(main_, second_); });
    const auto show_shape = main_page_.AddButton(
        OffsetButton(kShapeButtonPlace, u"在旁边显示异形窗口", true), [this] { ShowShape(); });
    const auto back = second_page_.AddButton(OffsetButton(kBackButtonPlace, u"回到主窗口", true),
                                             [this] { HandOver(second_, main_); });
    if (hand != kHandButton || arrow != kArrowButton || to_second != kSwitchButton ||
        show_shape != kShapeButton || back != kBackButton || shape_page_.close() != kShapeClose)
      return false;

    main_.Attach(main_page_);
    second_.Attach(second_page_);
    shape_.Attach(shape_page_);
    if (!main_.Create(main_page_, win::FromWide(kMainCaption), u"demo_back") ||
        !second_.Create(second_page_, win::FromWide(kSecondCaption), u"demo_back") ||
        !shape_.Create(shape_page_, win::FromWide(kShapeCaption), u"shape_back"))
      return false;
    main_.layer().SetPictures(kHandButton, u"HandBtn", u"HandBtn2");
    main_.layer().SetPictures(kArrowButton, u"ArrowBtn", u"ArrowBtn2");
    main_.layer().SetPictures(kSwitchButton, u"Switch", u"Switch2");
    main_.layer().SetPictures(kShapeButton, u"ShapeBtn", u"ShapeBtn2");
    second_.layer().SetPictures(kBackButton, u"Back", u"Back2");
    for (DemoWindow* w : {&main_, &second_, &shape_}) w->PicturesChanged();
    main_.Show();
    return true;
  }

 private:
  // The shaped window to the left of the main one, tops level, or at the screen's left edge.
  void ShowShape() {
    const TwipPoint main_at = main_.Position();
    shape_.ShowAt({std::max(0, main_at.x - kShapeGap - kShapeSize.width), main_at.y});
  }

  BelowWindow below_;
  DemoWindow main_;
  DemoWindow second_;
  DemoWindow shape_;
  DemoPage main_page_;
  DemoPage second_page_;
  DemoPage shape_page_;
};

}  // namespace
}  // namespace norvella::chrome_demo

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
  ::InitCommonControlsEx(&controls);

  norvella::chrome_demo::DemoProgram program;
  if (!program.Start()) return 1;
  return norvella::win::RunMessageLoop();
}
