// The skinned window chrome under Wine, through the ChromeDemo program: the colour key cut-out,
// dragging by the background, press feedback, the close and minimise pair, the hand cursor, the
// hand-over between two full-size windows, and a smaller window of another shape and key colour
// with its own close picture.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/e2e/common/chrome_demo/demo_protocol.h"
#include "tests/e2e/harness/harness.h"

namespace norvella::e2e {
namespace {

using namespace norvella::chrome_demo;

// Places of the close and minimise pair in the main and second windows, in twips from the window's
// top-left corner; demo_protocol.h does not define them, so the test keeps them here.
constexpr TwipRect kClosePlace{9720, 20, 345, 315};
constexpr TwipRect kMinimisePlace{9360, 20, 345, 315};
// Ids of the pair, which come before every picture button a page adds.
constexpr int kCloseId = 0;
constexpr int kMinimiseId = 1;

// Integer halves, so an odd size rounds the centre toward the left or top: {0, 0, 345, 315} gives
// {172, 157}.
TwipPoint Centre(const TwipRect& r) { return {r.left + r.width / 2, r.top + r.height / 2}; }

// Wine maps the Unix root to drive Z:, so this is the Unix program as the Windows side sees it.
constexpr wchar_t kXdotool[] = L"Z:\\usr\\bin\\xdotool";

// A left click as the X server delivers it, through xdotool (Wine starts Unix programs too, and
// does not wait for them: the caller waits for the click's effect). Input given with SendInput
// is routed by Wine's own window tree, which knows nothing of a colour key; a click from the X
// server lands on the window that the key's cut-out leaves under the pointer, as on Windows.
bool XClick(POINT p) {
  // The program to run is named by CreateProcessW's first argument; this string is only its
  // command line, with the screen pixel coordinates passed on unchanged.
  std::wstring command =
      L"xdotool mousemove " + std::to_wstring(p.x) + L" " + std::to_wstring(p.y) + L" click 1";
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!::CreateProcessW(kXdotool, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                        &pi))
    return false;
  // Both handles are closed at once without waiting, so a true result only means that xdotool was
  // started.
  const win::UniqueHandle process(pi.hProcess);
  const win::UniqueHandle thread(pi.hThread);
  return true;
}

// Each test drives the demo from outside: input comes from the harness or from xdotool, and state
// comes back through the SendMessage questions of demo_protocol.h.
class SkinnedWindowTest : public ::testing::Test {
 protected:
  // Start creates every window before it shows the main one, so once the main window has appeared,
  // the hidden second and shaped windows can be looked up once instead of waited for.
  void SetUp() override {
    const char* demo = std::getenv("NORVELLA_CHROME_DEMO");
    ASSERT_NE(demo, nullptr) << "NORVELLA_CHROME_DEMO names the demo program";
    ParkPointer();
    program_ = Program::Start(WindowsPathOf(demo));
    ASSERT_TRUE(program_.started());
    main_ = WaitForWindow(program_.pid(), kMainCaption);
    ASSERT_NE(main_, nullptr) << "the demo window did not appear; exit code "
                              << program_.ExitCode();
    below_ = WaitForWindow(program_.pid(), kBelowCaption);
    ASSERT_NE(below_, nullptr);
    second_ = FindWindowOf(program_.pid(), kSecondCaption, false);
    ASSERT_NE(second_, nullptr);
    shape_ = FindWindowOf(program_.pid(), kShapeCaption, false);
    ASSERT_NE(shape_, nullptr);
  }
  // The demo is killed after each test, so every test begins with a fresh process and fresh
  // counts.
  void TearDown() override { program_.Kill(); }

  // Every question uses wparam only, so lparam is always 0; SendMessageW waits for the demo
  // window's answer.
  static LRESULT Ask(HWND window, UINT question, WPARAM about = 0) {
    return ::SendMessageW(window, question, about, 0);
  }
  // A point of a window, given in twips from its top-left corner, in screen pixels.
  static POINT At(HWND window, TwipPoint p) {
    // The window rect is in screen pixels, and Px turns each twip offset into pixels added to the
    // window's corner.
    const RECT r = ReadWindow(window).rect;
    return {r.left + Px(p.x), r.top + Px(p.y)};
  }
  static POINT TopLeft(HWND window) {
    const RECT r = ReadWindow(window).rect;
    return {r.left, r.top};
  }
  // An exact match: a look with extra bits, such as hot and pressed, does not count as hot.
  static bool Shows(HWND window, int id, LRESULT look) { return Ask(window, kAskLook, id) == look; }

  void MoveTo(POINT p) { MoveMouse(p.x, p.y); }
  // Moves onto a button and waits for its hot picture.
  // The pointer comes as a hand brings it, by a short path: a move that arrives while a window
  // is being shown or hidden above can reach the window that was there, so it comes again.
  void HoverOn(HWND window, int id, TwipPoint where) {
    const POINT p = At(window, where);
    for (int attempt = 0; attempt < 3; ++attempt) {
      // Starting two pixels left and one up and then stepping onto the point gives the button a
      // move from outside it.
      MoveMouse(p.x - 2, p.y - 1);
      MoveTo(p);
      // Up to three tries of two seconds each, after which the test fails and reports the last
      // look seen.
      if (WaitUntil([&] { return Shows(window, id, kHotShows); }, 2000ms)) return;
    }
    FAIL() << "button " << id << ", look " << Ask(window, kAskLook, id);
  }
  void ClickButton(HWND window, int id, TwipPoint where) {
    HoverOn(window, id, where);
    const POINT p = At(window, where);
    // The release count is read before clicking so that the wait can tell this click's release
    // from earlier ones; it does not wait for the button's action itself.
    const LRESULT releases = Ask(window, kAskReleases);
    Click(p.x, p.y);
    ASSERT_TRUE(WaitUntil([&] { return Ask(window, kAskReleases) == releases + 1; }));
  }
  // Presses a button of the mouse on the plain background, moves the pointer by (dx, dy) in
  // steps, releases, and waits until the window has seen the release or has moved.
  void DragBackground(HWND window, int dx, int dy, DWORD down, DWORD up) {
    // The drag starts from the centre of the plain background, away from every picture button, so
    // the press reaches the window's drag handling.
    const POINT from = At(window, Centre(kPlainBackground));
    const POINT before = TopLeft(window);
    const LRESULT releases = Ask(window, kAskReleases);
    MoveTo(from);
    MouseDown(from.x, from.y, down);
    // Four in-between moves, for example x + 15, 30, 45, 60 for dx 60, so the drag arrives as
    // motion and not as a jump.
    for (int step = 1; step <= 4; ++step) MoveMouse(from.x + dx * step / 4, from.y + dy * step / 4);
    MouseUp(from.x + dx, from.y + dy, up);
    // Either sign ends the wait: a left drag moves the window, while a right or middle drag ends
    // with only a release.
    ASSERT_TRUE(WaitUntil([&] {
      const POINT now = TopLeft(window);
      return Ask(window, kAskReleases) > releases || now.x != before.x || now.y != before.y;
    }));
  }

  Program program_;
  HWND main_ = nullptr;
  HWND below_ = nullptr;
  HWND second_ = nullptr;
  HWND shape_ = nullptr;
};

TEST_F(SkinnedWindowTest, ABorderlessColourKeyedWindowCentredOnTheScreen) {
  const WindowState w = ReadWindow(main_);
  // 680 by 450 pixels, centred on a 1024 by 768 screen: left (1024 - 680) / 2 = 172, top (768 -
  // 450) / 2 = 159.
  EXPECT_EQ(w.rect.right - w.rect.left, 680);
  EXPECT_EQ(w.rect.bottom - w.rect.top, 450);
  EXPECT_EQ(w.rect.left, (1024 - 680) / 2);
  EXPECT_EQ(w.rect.top, (768 - 450) / 2);
  const LONG_PTR style = ::GetWindowLongPtrW(main_, GWL_STYLE);
  EXPECT_EQ(style & (WS_CAPTION | WS_THICKFRAME | WS_MAXIMIZEBOX), 0);
  EXPECT_TRUE(w.ex_style & WS_EX_APPWINDOW) << "the caption shows on the taskbar";
  ASSERT_TRUE(w.ex_style & WS_EX_LAYERED);
  COLORREF key = 0;
  DWORD flags = 0;
  ASSERT_TRUE(::GetLayeredWindowAttributes(main_, &key, nullptr, &flags));
  // The key is pure blue, which is why the pure-blue swatch and the tested corner pixels let
  // clicks through.
  EXPECT_EQ(key, RGB(0, 0, 255));
  EXPECT_EQ(flags, static_cast<DWORD>(LWA_COLORKEY));
  EXPECT_FALSE(ReadWindow(second_).visible) << "the second window waits for the hand-over";
}

// Each corner case is paired with a nearby pixel that must not pass, so the key colour is checked
// to reach the very corners but to stop within a few pixels of them.
TEST_F(SkinnedWindowTest, PureBluePixelsLetClicksThroughAndBlue254DoesNot) {
  const RECT r = ReadWindow(main_).rect;
  const struct {
    const char* where;
    POINT point;
    bool passes;
  } cases[] = {
      {"pure-blue swatch", At(main_, Centre(kPureBlueArea)), true},
      {"blue-254 swatch", At(main_, Centre(kBlue254Area)), false},
      {"top-left corner pixel", {r.left, r.top}, true},
      {"third pixel of the top row", {r.left + 2, r.top}, false},
      {"bottom-right corner pixel", {r.right - 1, r.bottom - 1}, true},
      {"second pixel of the second-last row", {r.left + 1, r.bottom - 2}, false},
      {"plain background", At(main_, Centre(kPlainBackground)), false},
  };
  // Checked before any click, so that a missing xdotool gives this one message instead of a
  // timeout in every pass-through case.
  ASSERT_NE(::GetFileAttributesW(kXdotool), INVALID_FILE_ATTRIBUTES)
      << "clicks that pass through a colour key need X input: apt-get install xdotool";
  for (const auto& c : cases) {
    const LRESULT below_before = Ask(below_, kAskClicks);
    const LRESULT main_before = Ask(main_, kAskPresses);
    ASSERT_TRUE(XClick(c.point)) << c.where;
    if (c.passes) {
      // A pass is proven three ways: the below window counts the click, it reports the exact
      // screen point, and the main window sees no press.
      ASSERT_TRUE(WaitUntil([&] { return Ask(below_, kAskClicks) == below_before + 1; }))
          << c.where
          << "; presses the skinned window received: " << Ask(main_, kAskPresses) - main_before;
      EXPECT_EQ(Ask(below_, kAskLastClick), MAKELONG(c.point.x, c.point.y)) << c.where;
      EXPECT_EQ(Ask(main_, kAskPresses), main_before) << c.where;
    } else {
      ASSERT_TRUE(WaitUntil([&] { return Ask(main_, kAskPresses) == main_before + 1; })) << c.where;
      EXPECT_EQ(Ask(below_, kAskClicks), below_before) << c.where;
    }
    // No click moves the window, so the points computed from r stay valid for the next case.
    EXPECT_EQ(TopLeft(main_).x, r.left) << c.where << ": a click without moving moves nothing";
  }
  bool main_above_below = false;
  // GW_HWNDPREV walks up the z-order from the below window; finding main_ above it shows that the
  // clicks on the below window did not raise it.
  for (HWND h = ::GetWindow(below_, GW_HWNDPREV); h; h = ::GetWindow(h, GW_HWNDPREV))
    main_above_below = main_above_below || h == main_;
  EXPECT_TRUE(main_above_below) << "the window below never came to the front";
}

TEST_F(SkinnedWindowTest, ALeftDragMovesTheWindowRightAndMiddleDragsDoNot) {
  const POINT start = TopLeft(main_);
  // Right and middle drags come first and must leave start unchanged, so start is still the base
  // for the left drag's expected place.
  DragBackground(main_, 60, 40, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
  EXPECT_EQ(TopLeft(main_).x, start.x);
  EXPECT_EQ(TopLeft(main_).y, start.y);
  DragBackground(main_, 60, 40, MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP);
  EXPECT_EQ(TopLeft(main_).x, start.x);
  EXPECT_EQ(TopLeft(main_).y, start.y);

  DragBackground(main_, 60, 40, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
  // The left drag of (60, 40) must move the window by exactly that amount.
  ASSERT_TRUE(WaitUntil([&] {
    return TopLeft(main_).x == start.x + 60 && TopLeft(main_).y == start.y + 40;
  })) << "now at "
      << TopLeft(main_).x << ", " << TopLeft(main_).y;
  // Anywhere on the background: here the blue-254 swatch.
  const POINT swatch = At(main_, Centre(kBlue254Area));
  MoveTo(swatch);
  MouseDown(swatch.x, swatch.y);
  // Steps of -25 and -10 pixels reach (-100, -40) from the swatch; from start + (60, 40) the
  // window should end at start + (-40, 0).
  for (int step = 1; step <= 4; ++step) MoveMouse(swatch.x - 25 * step, swatch.y - 10 * step);
  MouseUp(swatch.x - 100, swatch.y - 40);
  EXPECT_TRUE(WaitUntil([&] {
    return TopLeft(main_).x == start.x - 40 && TopLeft(main_).y == start.y;
  })) << "now at "
      << TopLeft(main_).x << ", " << TopLeft(main_).y;
}

TEST_F(SkinnedWindowTest, PressMoveOutAndReleaseReturnsThePictureWithoutTheAction) {
  const TwipPoint on_button = Centre(kHandButtonPlace);
  // Two releases away from the button: one on the background, and one 1500 twips left of the
  // window, outside it entirely.
  for (const TwipPoint release_at : {Centre(kPlainBackground), TwipPoint{-1500, 3000}}) {
    HoverOn(main_, kHandButton, on_button);
    const POINT p = At(main_, on_button);
    MouseDown(p.x, p.y);
    ASSERT_TRUE(WaitUntil([&] { return Shows(main_, kHandButton, kHotShows | kPressed); }));
    const POINT out = At(main_, release_at);
    MoveTo(out);
    // While the press is held, the button keeps its hot and pressed look even with the pointer
    // elsewhere.
    EXPECT_TRUE(Shows(main_, kHandButton, kHotShows | kPressed)) << "held while outside";
    MouseUp(out.x, out.y);
    // Only the pressed bit is waited on, since whether the button is hot after the release depends
    // on where the pointer ended up.
    ASSERT_TRUE(WaitUntil([&] { return !(Ask(main_, kAskLook, kHandButton) & kPressed); }));
    EXPECT_EQ(Ask(main_, kAskActions, kHandButton), 0);
  }
  // Still at the centred left of 172: neither release away from the button turned the press into a
  // drag.
  EXPECT_EQ(TopLeft(main_).x, (1024 - 680) / 2) << "no press on a picture drags the window";

  // The same button clicked in place runs its action once; the other button is untouched.
  ClickButton(main_, kHandButton, on_button);
  EXPECT_EQ(Ask(main_, kAskActions, kHandButton), 1);
  EXPECT_EQ(Ask(main_, kAskActions, kArrowButton), 0);
  ClickButton(main_, kArrowButton, Centre(kArrowButtonPlace));
  EXPECT_EQ(Ask(main_, kAskActions, kArrowButton), 1);
  // A right click is a press and a release, not a click.
  const POINT arrow = At(main_, Centre(kArrowButtonPlace));
  const LRESULT releases = Ask(main_, kAskReleases);
  MouseDown(arrow.x, arrow.y, MOUSEEVENTF_RIGHTDOWN);
  MouseUp(arrow.x, arrow.y, MOUSEEVENTF_RIGHTUP);
  // Waiting for the right release makes sure the press and the release were both handled before
  // the action count is read.
  ASSERT_TRUE(WaitUntil([&] { return Ask(main_, kAskReleases) == releases + 1; }));
  EXPECT_EQ(Ask(main_, kAskActions, kArrowButton), 1);
}

TEST_F(SkinnedWindowTest, APressThatLosesTheMouseLetsGoWithoutItsAction) {
  const TwipPoint on_button = Centre(kHandButtonPlace);
  HoverOn(main_, kHandButton, on_button);
  const POINT p = At(main_, on_button);
  MouseDown(p.x, p.y);
  ASSERT_TRUE(WaitUntil([&] { return Shows(main_, kHandButton, kHotShows | kPressed); }));
  // What the system sends when another window takes over, as with Alt+Tab: the capture goes.
  ::SendMessageW(main_, WM_CANCELMODE, 0, 0);
  // WM_CANCELMODE drops the pressed bit, but the pointer is still over the button, so the button
  // stays hot.
  EXPECT_TRUE(WaitUntil([&] { return Shows(main_, kHandButton, kHotShows); }))
      << "still pressed: look " << Ask(main_, kAskLook, kHandButton);
  const LRESULT releases = Ask(main_, kAskReleases);
  MouseUp(p.x, p.y);  // over the button, but the press was lost
  ASSERT_TRUE(WaitUntil([&] { return Ask(main_, kAskReleases) == releases + 1; }));
  // The release over the button arrived, yet no action ran, because the press was cancelled before
  // it.
  EXPECT_EQ(Ask(main_, kAskActions, kHandButton), 0);
  // The next press and release are a click again.
  ClickButton(main_, kHandButton, on_button);
  EXPECT_EQ(Ask(main_, kAskActions, kHandButton), 1);
}

TEST_F(SkinnedWindowTest, PointerFromCloseStraightOntoMinimise) {
  // Close and minimise sit side by side, so moving straight from one to the other crosses no
  // background; each must still hand its hot look over to the other.
  HoverOn(main_, kCloseId, Centre(kClosePlace));
  Screenshot("skinned_window_close_hot");
  EXPECT_TRUE(Shows(main_, kMinimiseId, kNormalShows));

  MoveTo(At(main_, Centre(kMinimisePlace)));
  ASSERT_TRUE(WaitUntil([&] { return Shows(main_, kMinimiseId, kHotShows); }));
  EXPECT_TRUE(Shows(main_, kCloseId, kNormalShows)) << "close is back to normal";

  MoveTo(At(main_, Centre(kClosePlace)));
  ASSERT_TRUE(WaitUntil([&] { return Shows(main_, kCloseId, kHotShows); }));
  EXPECT_TRUE(Shows(main_, kMinimiseId, kNormalShows));

  // From close onto a picture button: close stays hot until the pointer crosses the background.
  HoverOn(main_, kSwitchButton, Centre(kSwitchButtonPlace));
  // A move from close straight onto a picture button leaves close hot; only a move over the
  // background resets it.
  EXPECT_TRUE(Shows(main_, kCloseId, kHotShows));
  MoveTo(At(main_, Centre(kPlainBackground)));
  ASSERT_TRUE(WaitUntil([&] { return Shows(main_, kCloseId, kNormalShows); }));
  EXPECT_TRUE(Shows(main_, kSwitchButton, kNormalShows));
}

TEST_F(SkinnedWindowTest, TheHandCursorIsATwoColourPointingHandWithItsHotSpotAtTheFingertip) {
  const char* demo = std::getenv("NORVELLA_CHROME_DEMO");
  ASSERT_NE(demo, nullptr);
  // The demo is loaded as a data file, so its resources can be read without running its code.
  const win::UniqueModule module(
      ::LoadLibraryExW(WindowsPathOf(demo).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
  ASSERT_TRUE(module);
  const win::UniqueCursor cursor(
      static_cast<HCURSOR>(::LoadImageW(module.get(), L"CUR_HAND", IMAGE_CURSOR, 0, 0, 0)));
  ASSERT_TRUE(cursor);
  ICONINFO info{};
  ASSERT_TRUE(::GetIconInfo(cursor.get(), &info));
  const win::UniqueBitmap mask(info.hbmMask);
  const win::UniqueBitmap colour(info.hbmColor);
  EXPECT_FALSE(info.fIcon);
  // Hot spot at (5, 0): five pixels in from the left, on the top row.
  EXPECT_EQ(info.xHotspot, 5u);
  EXPECT_EQ(info.yHotspot, 0u);
  EXPECT_FALSE(colour) << "two colours: the cursor has masks only";
  ASSERT_TRUE(mask);
  BITMAP bm{};
  ASSERT_TRUE(::GetObjectW(mask.get(), sizeof bm, &bm));
  ASSERT_EQ(bm.bmWidth, 32);
  // A monochrome cursor keeps its AND and XOR masks stacked in one bitmap twice as tall as the
  // cursor, here 32 by 64.
  ASSERT_EQ(bm.bmHeight, 64) << "the AND mask above the XOR mask";

  // Both masks as one bit a pixel, top row first.
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colours[2];
  } bits_info{};
  bits_info.header.biSize = sizeof(BITMAPINFOHEADER);
  bits_info.header.biWidth = 32;
  // A negative height asks GetDIBits for the rows top down, so row 0 of bits is the cursor's top
  // row.
  bits_info.header.biHeight = -64;
  bits_info.header.biPlanes = 1;
  bits_info.header.biBitCount = 1;
  // 32 one-bit pixels take 4 bytes, a row length that is already DWORD-aligned, so 64 rows need
  // 256 bytes.
  std::vector<unsigned char> bits(64 * 4);
  win::WindowDc screen(nullptr);
  ASSERT_EQ(::GetDIBits(screen.get(), mask.get(), 0, 64, bits.data(),
                        reinterpret_cast<BITMAPINFO*>(&bits_info), DIB_RGB_COLORS),
            64);
  const auto bit = [&](int x, int y) {
    // Byte y * 4 + x / 8 holds the pixel, with the leftmost pixel in the most significant bit: x =
    // 5 is bit 2 of byte 0 in row y.
    return (bits[static_cast<size_t>(y * 4 + x / 8)] >> (7 - x % 8)) & 1;
  };
  // AND 1, XOR 0: transparent; AND 0: black (XOR 0) or white (XOR 1); AND 1, XOR 1 would invert.
  enum Kind { kTransparent, kBlack, kWhite, kInverted };
  const auto kind = [&](int x, int y) {
    // Points outside the bitmap count as transparent, so pixels on the edge can be checked against
    // their neighbours outside it.
    if (x < 0 || y < 0 || x >= 32 || y >= 32) return kTransparent;
    const int and_bit = bit(x, y), xor_bit = bit(x, y + 32);
    if (and_bit) return xor_bit ? kInverted : kTransparent;
    return xor_bit ? kWhite : kBlack;
  };
  int counts[4] = {};
  int white_touching_outside = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      ++counts[kind(x, y)];
      if (kind(x, y) != kWhite) continue;
      // A white pixel next to a transparent one, including at the bitmap's edge, would mean the
      // outline is open there.
      for (const POINT n : {POINT{x - 1, y}, POINT{x + 1, y}, POINT{x, y - 1}, POINT{x, y + 1}})
        if (kind(n.x, n.y) == kTransparent) ++white_touching_outside;
    }
  }
  EXPECT_EQ(kind(5, 0), kBlack) << "the fingertip is drawn at the hot spot";
  EXPECT_EQ(kind(0, 0), kTransparent);
  EXPECT_EQ(counts[kInverted], 0);
  EXPECT_GT(counts[kWhite], 100) << "a white hand";
  EXPECT_GT(counts[kBlack], 50);
  // More than half of the 1024 pixels must be transparent.
  EXPECT_GT(counts[kTransparent], 32 * 32 / 2);
  EXPECT_EQ(white_touching_outside, 0) << "the black outline closes the white fill";

  // On screen: the hand over the button that asks for it, the arrow elsewhere.
  HoverOn(main_, kHandButton, Centre(kHandButtonPlace));
  EXPECT_TRUE(WaitUntil([&] { return Ask(main_, kAskHandShown) == 1; }));
  HoverOn(main_, kArrowButton, Centre(kArrowButtonPlace));
  EXPECT_TRUE(WaitUntil([&] { return Ask(main_, kAskHandShown) == 0; }));
  HoverOn(main_, kHandButton, Centre(kHandButtonPlace));
  EXPECT_TRUE(WaitUntil([&] { return Ask(main_, kAskHandShown) == 1; }));
  HoverOn(main_, kCloseId, Centre(kClosePlace));
  EXPECT_TRUE(WaitUntil([&] { return Ask(main_, kAskHandShown) == 0; }))
      << "the pair keeps the arrow";
}

// The visible tool tip window of a process, if any.
HWND VisibleToolTip(DWORD pid) {
  // The search state reaches the callback through lparam, since a lambda that captures nothing
  // cannot hold references.
  struct Search {
    DWORD pid;
    HWND found = nullptr;
  } search{pid};
  ::EnumWindows(
      [](HWND hwnd, LPARAM data) -> BOOL {
        auto* s = reinterpret_cast<Search*>(data);
        DWORD owner = 0;
        ::GetWindowThreadProcessId(hwnd, &owner);
        wchar_t name[64] = {};
        ::GetClassNameW(hwnd, name, 64);
        // Windows of other processes, hidden windows and windows of other classes are passed over;
        // returning FALSE on the first match stops EnumWindows.
        if (owner != s->pid || !::IsWindowVisible(hwnd) || std::wstring(name) != TOOLTIPS_CLASSW)
          return TRUE;
        s->found = hwnd;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

TEST_F(SkinnedWindowTest, TheHotPictureShowsItsToolTip) {
  HoverOn(main_, kSwitchButton, Centre(kSwitchButtonPlace));
  const POINT p = At(main_, Centre(kSwitchButtonPlace));
  HWND tip = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (tip = VisibleToolTip(program_.pid())) != nullptr; }));
  EXPECT_EQ(WindowText(tip), L"切换到第二个窗口");
  const RECT r = ReadWindow(tip).rect;
  // The tip's bottom only has to lie below the pointer's row; its exact place is not checked.
  EXPECT_GT(r.bottom, p.y) << "the tip shows by the pointer";
  Screenshot("skinned_window_tool_tip");
  MoveTo(At(main_, Centre(kPlainBackground)));
  EXPECT_TRUE(WaitUntil([&] { return VisibleToolTip(program_.pid()) == nullptr; }));
}

TEST_F(SkinnedWindowTest, MinimiseMinimisesAndCloseEndsTheProgram) {
  HoverOn(main_, kHandButton, Centre(kHandButtonPlace));
  Screenshot("skinned_window_demo");
  ClickButton(main_, kMinimiseId, Centre(kMinimisePlace));
  // Minimising must leave the program running; only close ends it.
  ASSERT_TRUE(WaitUntil([&] { return ::IsIconic(main_) != FALSE; }));
  EXPECT_TRUE(program_.Running());

  ::ShowWindow(main_, SW_RESTORE);
  ASSERT_TRUE(WaitUntil([&] { return !::IsIconic(main_) && ReadWindow(main_).visible; }));
  HoverOn(main_, kCloseId, Centre(kClosePlace));
  const POINT p = At(main_, Centre(kClosePlace));
  Click(p.x, p.y);
  ASSERT_TRUE(program_.WaitForExit());
  // The main page's close calls PostQuitMessage(0), and that 0 comes back as the exit code.
  EXPECT_EQ(program_.ExitCode(), 0u);
}

TEST_F(SkinnedWindowTest, HandOverShowsTheOtherWindowWhereThisOneWasDragged) {
  DragBackground(main_, 80, 50, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
  // The centred corner (172, 159) plus the drag of (80, 50) gives (252, 209).
  const POINT dragged{(1024 - 680) / 2 + 80, (768 - 450) / 2 + 50};
  ASSERT_TRUE(
      WaitUntil([&] { return TopLeft(main_).x == dragged.x && TopLeft(main_).y == dragged.y; }));

  ClickButton(main_, kSwitchButton, Centre(kSwitchButtonPlace));
  ASSERT_TRUE(WaitUntil([&] { return ReadWindow(second_).visible && !ReadWindow(main_).visible; }));
  // The hand-over places the second window at the main window's dragged position, not at its
  // starting one.
  EXPECT_EQ(TopLeft(second_).x, dragged.x);
  EXPECT_EQ(TopLeft(second_).y, dragged.y);
  Screenshot("skinned_window_second");

  DragBackground(second_, -120, 30, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
  // (252 - 120, 209 + 30) gives (132, 239).
  const POINT moved{dragged.x - 120, dragged.y + 30};
  ASSERT_TRUE(
      WaitUntil([&] { return TopLeft(second_).x == moved.x && TopLeft(second_).y == moved.y; }));
  ClickButton(second_, kBackButton, Centre(kBackButtonPlace));
  ASSERT_TRUE(WaitUntil([&] { return ReadWindow(main_).visible && !ReadWindow(second_).visible; }));
  EXPECT_EQ(TopLeft(main_).x, moved.x);
  EXPECT_EQ(TopLeft(main_).y, moved.y);

  // The second window's close button hands back too; the program keeps running.
  ClickButton(main_, kSwitchButton, Centre(kSwitchButtonPlace));
  // The main window hides after the second shows: until then it lies above, and the pointer
  // would come onto its own close button.
  ASSERT_TRUE(WaitUntil([&] { return ReadWindow(second_).visible && !ReadWindow(main_).visible; }));
  // The second page's close hands back to the main window instead of quitting the program.
  ClickButton(second_, kCloseId, Centre(kClosePlace));
  ASSERT_TRUE(WaitUntil([&] { return ReadWindow(main_).visible && !ReadWindow(second_).visible; }));
  EXPECT_EQ(TopLeft(main_).x, moved.x);
  EXPECT_TRUE(program_.Running());
}

class ShapedWindowTest : public SkinnedWindowTest {
 protected:
  // Drags the main window right to make room on its left, and shows the shaped window there.
  void ShowShapeBesideMain() {
    // The shaped window starts hidden and shows only through the main window's button.
    EXPECT_FALSE(ReadWindow(shape_).visible) << "it waits for the main window's button";
    // ShowShape clamps the shaped window's left edge to 0 when there is no room; moving the main
    // window 150 pixels right avoids the clamp, so the exact gap can be checked.
    DragBackground(main_, 150, 0, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
    ASSERT_TRUE(WaitUntil([&] { return TopLeft(main_).x == (1024 - 680) / 2 + 150; }));
    ClickButton(main_, kShapeButton, Centre(kShapeButtonPlace));
    ASSERT_TRUE(WaitUntil([&] { return ReadWindow(shape_).visible; }));
  }
};

TEST_F(ShapedWindowTest, OfItsOwnSizeAndKeyColourBesideTheFullSizeWindow) {
  ASSERT_NO_FATAL_FAILURE(ShowShapeBesideMain());

  const WindowState w = ReadWindow(shape_);
  const RECT main_rect = ReadWindow(main_).rect;
  EXPECT_EQ(w.rect.right - w.rect.left, Px(kShapeSize.width));
  EXPECT_EQ(w.rect.bottom - w.rect.top, Px(kShapeSize.height));
  // ShowShape subtracts the gap and the width from the main window's x, so the gap lies between
  // the shaped window's right edge and the main window's left edge.
  EXPECT_EQ(w.rect.right + Px(kShapeGap), main_rect.left) << "beside the main window";
  EXPECT_EQ(w.rect.top, main_rect.top);
  EXPECT_TRUE(ReadWindow(main_).visible);
  const LONG_PTR style = ::GetWindowLongPtrW(shape_, GWL_STYLE);
  EXPECT_EQ(style & (WS_CAPTION | WS_THICKFRAME | WS_MAXIMIZEBOX | WS_MINIMIZEBOX), 0)
      << "no minimise: the window has no minimise button";
  EXPECT_FALSE(w.ex_style & WS_EX_APPWINDOW) << "no taskbar button";
  EXPECT_TRUE(w.ex_style & WS_EX_TOOLWINDOW);
  ASSERT_TRUE(w.ex_style & WS_EX_LAYERED);
  COLORREF key = 0;
  DWORD flags = 0;
  ASSERT_TRUE(::GetLayeredWindowAttributes(shape_, &key, nullptr, &flags));
  EXPECT_EQ(key, RGB(224, 224, 224));
  // Comparing kShapeKey's bgr with the same COLORREF checks that the protocol constant and
  // RGB(224, 224, 224) agree.
  EXPECT_EQ(key, kShapeKey.bgr);
  EXPECT_EQ(flags, static_cast<DWORD>(LWA_COLORKEY));
  ParkPointer();
  Screenshot("skinned_window_shaped");

  const RECT r = w.rect;
  const struct {
    const char* where;
    POINT point;
    bool passes;
  } cases[] = {
      {"light-grey cut-out", At(shape_, Centre(kShapeCutOut)), true},
      {"grey-225 swatch", At(shape_, Centre(kShapeGrey225)), false},
      {"top-left corner, off the note", {r.left, r.top}, true},
      {"bottom-left corner, off the note", {r.left + 1, r.bottom - 2}, true},
      {"the note's paper", At(shape_, kShapePaper), false},
      {"the close picture", At(shape_, Centre(kShapeClosePlace)), false},
  };
  ASSERT_NE(::GetFileAttributesW(kXdotool), INVALID_FILE_ATTRIBUTES)
      << "clicks that pass through a colour key need X input: apt-get install xdotool";
  for (const auto& c : cases) {
    const LRESULT below_before = Ask(below_, kAskClicks);
    const LRESULT shape_before = Ask(shape_, kAskPresses);
    ASSERT_TRUE(XClick(c.point)) << c.where;
    if (c.passes) {
      ASSERT_TRUE(WaitUntil([&] { return Ask(below_, kAskClicks) == below_before + 1; }))
          << c.where
          << "; presses the shaped window received: " << Ask(shape_, kAskPresses) - shape_before;
      EXPECT_EQ(Ask(below_, kAskLastClick), MAKELONG(c.point.x, c.point.y)) << c.where;
      EXPECT_EQ(Ask(shape_, kAskPresses), shape_before) << c.where;
    } else {
      ASSERT_TRUE(WaitUntil([&] { return Ask(shape_, kAskPresses) == shape_before + 1; }))
          << c.where;
      EXPECT_EQ(Ask(below_, kAskClicks), below_before) << c.where;
    }
  }
  // The last case clicks the close picture, so the window ends hidden with its close counted once.
  EXPECT_TRUE(WaitUntil([&] { return !ReadWindow(shape_).visible; })) << "closed by its picture";
  EXPECT_EQ(Ask(shape_, kAskActions, kShapeClose), 1);
  EXPECT_TRUE(ReadWindow(main_).visible);
  EXPECT_TRUE(program_.Running());
}

TEST_F(ShapedWindowTest, ItsOwnClosePictureShowsTheHandHasNoHotTwinAndHidesIt) {
  ASSERT_NO_FATAL_FAILURE(ShowShapeBesideMain());
  const POINT on_close = At(shape_, Centre(kShapeClosePlace));
  MoveTo(on_close);
  EXPECT_TRUE(WaitUntil([&] { return Ask(shape_, kAskHandShown) == 1; }));
  // The shaped window's close is a single picture, so it keeps its normal look under the pointer
  // while the hand cursor shows.
  EXPECT_TRUE(Shows(shape_, kShapeClose, kNormalShows)) << "a single picture: nothing swaps in";
  MoveTo(At(shape_, kShapePaper));
  EXPECT_TRUE(WaitUntil([&] { return Ask(shape_, kAskHandShown) == 0; }));

  // Pressed and released elsewhere: it does nothing. Clicked: the window's close step runs.
  MoveTo(on_close);
  MouseDown(on_close.x, on_close.y);
  // Pressed but not hot: the pressed bit is added to the normal bit.
  ASSERT_TRUE(WaitUntil([&] { return Shows(shape_, kShapeClose, kNormalShows | kPressed); }));
  const POINT paper = At(shape_, kShapePaper);
  MoveTo(paper);
  MouseUp(paper.x, paper.y);
  // Releasing on the paper clears the press without running the close step, so the window stays
  // shown and the count stays 0.
  ASSERT_TRUE(WaitUntil([&] { return Shows(shape_, kShapeClose, kNormalShows); }));
  EXPECT_TRUE(ReadWindow(shape_).visible);
  EXPECT_EQ(Ask(shape_, kAskActions, kShapeClose), 0);
  Click(on_close.x, on_close.y);
  EXPECT_TRUE(WaitUntil([&] { return !ReadWindow(shape_).visible; }));
  EXPECT_EQ(Ask(shape_, kAskActions, kShapeClose), 1);
  EXPECT_TRUE(program_.Running());
}

}  // namespace
}  // namespace norvella::e2e
