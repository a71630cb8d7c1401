// Scrivlet under Wine: start-up and the settings file, running and undoing operations from the
// keyboard and the picture button, the count boxes' key filter and leaving through the menu.
#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

#include "common/random_source.h"
#include "common/win/wide.h"
#include "common/win/win32_services.h"
#include "tests/e2e/text_tool/scrivlet_driver.h"
#include "tests/support/desktop_fakes.h"
#include "tests/support/fake_guid_source.h"
#include "tests/support/fake_screen.h"
#include "tests/support/fake_shell.h"
#include "tests/support/memory_file_system.h"
#include "tests/unit/text_tool/fake_view.h"

namespace norvella::e2e {
namespace {

using text_tool::Command;
using text_tool::Ctl;

// "宋体" in the code page, as the settings file holds it.
constexpr char kSongTi[] = "\xCB\xCE\xCC\xE5";

TEST_F(ScrivletTest, FirstStartThenCloseWritesAllNineLines) {
  ASSERT_TRUE(Start());
  RECT client{};
  ::GetClientRect(window_, &client);
  EXPECT_EQ(client.right, Px(12030));
  EXPECT_EQ(client.bottom, Px(6690));
  const RECT outer = ReadWindow(window_).rect;
  const int width = outer.right - outer.left;
  const int height = outer.bottom - outer.top;
  EXPECT_NEAR(outer.left, (1024 - width) / 2, 1);
  EXPECT_NEAR(outer.top, (768 - height) / 2, 1);
  EXPECT_EQ(Text(Ctl::MessageField), L"");
  EXPECT_EQ(Text(Ctl::LastAction), L"欢迎使用Scrivlet");
  EXPECT_TRUE(::IsWindowVisible(Control(Ctl::DeletePanel)));
  EXPECT_FALSE(::IsWindowVisible(Control(Ctl::ConvertPanel)));
  EXPECT_TRUE(WaitUntil([&] { return Text(Ctl::CharCount) == L"字符数量(包括回车)：0"; }, 2000ms));
  Screenshot("scrivlet_1_delete_panel");

  // The timer keeps the outer size at least 12150 by 7500 twips; the menu bar of this system may
  // be lower than the design's, so the height can have grown by now.
  const RECT now = ReadWindow(window_).rect;
  EXPECT_EQ(now.right - now.left, width);
  EXPECT_EQ(now.bottom - now.top, std::max(height, Px(7500)));
  ASSERT_TRUE(CloseAndWait());
  const std::string expected =
      std::string("FontName = ") + kSongTi +
      "\r\nFontSize = 10.5\r\nFontBold = 0\r\nFontItalic = 0\r\nFontUnderline = 0\r\n"
      "ForeColor = -2147483640\r\nAutoMaxSize = Close\r\nFormWidth = " +
      std::to_string(width * 15) +
      "\r\nFormHeight = " + std::to_string((now.bottom - now.top) * 15) + "\r\n";
  EXPECT_EQ(IniBytes(), expected);
}

TEST_F(ScrivletTest, StoredSettingsAreAppliedAndAMaximisedCloseWritesTheFixedSize) {
  WriteIni(std::string("FontName = ") + kSongTi +
           "\r\nFontSize = 12\r\nFontBold = 1\r\nFontItalic = 0\r\nFontUnderline = 0\r\nForeColor "
           "= 128\r\n"
           "AutoMaxSize = Close\r\nFormWidth = 13500\r\nFormHeight = 8100\r\n");
  ASSERT_TRUE(Start());
  const RECT outer = ReadWindow(window_).rect;
  EXPECT_EQ(outer.right - outer.left, Px(13500));
  EXPECT_EQ(outer.bottom - outer.top, Px(8100));

  ::ShowWindow(window_, SW_MAXIMIZE);
  ASSERT_TRUE(WaitUntil([&] { return ::IsZoomed(window_) != FALSE; }));
  ASSERT_TRUE(CloseAndWait());
  const std::string ini = IniBytes();
  EXPECT_NE(ini.find("FontSize = 12\r\nFontBold = 1\r\n"), std::string::npos) << ini;
  EXPECT_NE(
      ini.find(
          "ForeColor = 128\r\nAutoMaxSize = Close\r\nFormWidth = 11500\r\nFormHeight = 6360\r\n"),
      std::string::npos)
      << ini;
}

TEST_F(ScrivletTest, AWindowDraggedTooSmallSpringsBack) {
  ASSERT_TRUE(Start());
  ::SetWindowPos(window_, nullptr, 0, 0, 500, 300, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_TRUE(WaitUntil(
      [&] {
        const RECT r = ReadWindow(window_).rect;
        return r.right - r.left == Px(12150) && r.bottom - r.top == Px(7500);
      },
      2000ms));
}

// The panels grow and shrink with the window, and their etched edge goes with them: a taller
// window shows no bottom edge of the shorter panel inside the panel, a shorter one keeps the edge
// at the panel's new bottom.
TEST_F(ScrivletTest, APanelsEdgeFollowsItsBottomWhenTheWindowIsResized) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Activate(window_));
  // The first tick sets the minimum size the window keeps; resizes come after it.
  ASSERT_TRUE(WaitUntil([&] { return Text(Ctl::CharCount) == L"字符数量(包括回车)：0"; }, 2000ms));
  const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
  const auto rect_of = [&](Ctl id) {
    RECT r{};
    ::GetWindowRect(Control(id), &r);
    return r;
  };
  // The two rows of the etched edge at the bottom of `r`, at the middle of its width.
  const auto edge_at = [&](const RECT& r) {
    const int x = (r.left + r.right) / 2;
    return ScreenPixel(x, r.bottom - 1) != face || ScreenPixel(x, r.bottom - 2) != face;
  };
  // 120 pixels taller, then 60 back: the second bottom lies where the panel had no edge yet.
  const RECT outer = ReadWindow(window_).rect;
  for (const int taller : {120, 60}) {
    SCOPED_TRACE(taller);
    const RECT before[] = {rect_of(Ctl::KindSelector), rect_of(Ctl::DeletePanel)};
    ::SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left,
                   outer.bottom - outer.top + taller, SWP_NOMOVE | SWP_NOZORDER);
    ASSERT_TRUE(WaitUntil([&] { return rect_of(Ctl::DeletePanel).bottom != before[1].bottom; }));
    for (const auto& [panel, was] :
         {std::pair{Ctl::KindSelector, before[0]}, std::pair{Ctl::DeletePanel, before[1]}}) {
      SCOPED_TRACE(static_cast<int>(panel));
      const RECT now = rect_of(panel);
      EXPECT_TRUE(WaitUntil([&] { return edge_at(now); }, 1000ms));
      if (now.bottom > was.bottom) EXPECT_TRUE(WaitUntil([&] { return !edge_at(was); }, 1000ms));
    }
  }
  Screenshot("scrivlet_resized_panels");
}

// How many pixels of a control's client area differ from the face colour behind its text.
int InkOf(HWND control) {
  RECT r{};
  ::GetClientRect(control, &r);
  ::MapWindowPoints(control, HWND_DESKTOP, reinterpret_cast<POINT*>(&r), 2);
  const int width = r.right - r.left, height = r.bottom - r.top;
  const win::WindowDc screen(nullptr);
  const win::UniqueMemoryDc memory(::CreateCompatibleDC(screen.get()));
  const win::UniqueBitmap bitmap(::CreateCompatibleBitmap(screen.get(), width, height));
  {
    const win::SelectedObject selected(memory.get(), bitmap.get());
    ::BitBlt(memory.get(), 0, 0, width, height, screen.get(), r.left, r.top, SRCCOPY);
  }
  BITMAPINFO info{};
  info.bmiHeader = {sizeof info.bmiHeader, width, -height, 1, 32, BI_RGB};
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  ::GetDIBits(memory.get(), bitmap.get(), 0, height, pixels.data(), &info, DIB_RGB_COLORS);
  const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
  const std::uint32_t face_pixel =
      (GetRValue(face) << 16) | (GetGValue(face) << 8) | GetBValue(face);
  return static_cast<int>(std::count_if(
      pixels.begin(), pixels.end(), [&](std::uint32_t p) { return (p & 0xFFFFFF) != face_pixel; }));
}

// The status fields move and grow when the window is maximised, and show their whole text
// there: the message field showed only the last character of the kind's caption.
TEST_F(ScrivletTest, TheStatusLineShowsItsWholeTextsWhenTheWindowIsMaximised) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Activate(window_));
  ClickOn(Ctl::GenerateChoice);
  ASSERT_TRUE(WaitUntil([&] { return Text(Ctl::MessageField) == L"批量生成字符"; }));
  const Ctl fields[] = {Ctl::LastAction, Ctl::CharCount, Ctl::MessageField};
  ASSERT_TRUE(WaitUntil([&] { return Text(Ctl::CharCount) == L"字符数量(包括回车)：0"; }, 2000ms));
  std::this_thread::sleep_for(300ms);  // painted
  int ink[3] = {};
  for (int i = 0; i < 3; ++i) ink[i] = InkOf(Control(fields[i]));
  RECT before{};
  ::GetWindowRect(Control(Ctl::MessageField), &before);
  ::ShowWindow(window_, SW_MAXIMIZE);
  ASSERT_TRUE(WaitUntil([&] {
    RECT now{};
    ::GetWindowRect(Control(Ctl::MessageField), &now);
    return now.left != before.left;
  }));
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(static_cast<int>(fields[i]));
    EXPECT_TRUE(WaitUntil([&] { return InkOf(Control(fields[i])) == ink[i]; }, 1000ms))
        << InkOf(Control(fields[i])) << " pixels of text, " << ink[i] << " before";
  }
  Screenshot("scrivlet_maximised");
}

// Input the user gives as soon as the window shows reaches what it was meant for, also before the
// first panel's lists are made: a click where a list stands drops that list, keys typed go into
// the editor.
TEST_F(ScrivletTest, AClickOrKeysAtOnceAfterTheWindowShowsReachTheirControl) {
  ASSERT_TRUE(Start(false));
  const HWND panel = Control(Ctl::DeletePanel);
  ASSERT_NE(panel, nullptr);
  RECT frame{};
  ::GetWindowRect(panel, &frame);
  const TwipRect list = text_tool::Spec(Ctl::DeleteType).rect;
  Click(frame.left + Px(list.left + list.width / 2), frame.top + Px(list.top + list.height / 2));
  EXPECT_TRUE(WaitUntil(
      [&] { return ::SendMessageW(Control(Ctl::DeleteType), CB_GETDROPPEDSTATE, 0, 0) != FALSE; }));
  Screenshot("scrivlet_list_dropped_at_once");
  PressKey(VK_ESCAPE);
  program_.Kill();

  ASSERT_TRUE(Start(false));
  ASSERT_TRUE(WaitUntil([&] { return ::GetForegroundWindow() == window_; }));
  TypeText(L"ab");
  EXPECT_TRUE(EditorIs(L"ab")) << WindowText(editor_);
}

TEST_F(ScrivletTest, F5RunsTheOperationAndCtrlZUndoesIt) {
  ASSERT_TRUE(Start());
  TypeIntoEditor(L"a1b22c");
  ASSERT_TRUE(EditorIs(L"a1b22c"));
  Choose(Ctl::DeleteType, 2);  // 数字
  EXPECT_EQ(Text(Ctl::MessageField), L"点击执行按类型删除字符");
  PressKey(VK_F5);
  EXPECT_TRUE(EditorIs(L"abc"));
  EXPECT_EQ(Text(Ctl::MessageField), L"操作完成");
  EXPECT_EQ(Text(Ctl::LastAction), L"上一步操作：按类型删除字符");
  PressKey('Z', {VK_CONTROL});
  EXPECT_TRUE(EditorIs(L"a1b22c"));
  EXPECT_EQ(Text(Ctl::LastAction), L"上一步操作：撤销");
  PressKey('R', {VK_CONTROL});
  EXPECT_TRUE(EditorIs(L"abc"));
}

TEST_F(ScrivletTest, ADoubleClickOnTheRunButtonRunsTwice) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Activate(window_));
  ClickOn(Ctl::InsertChoice);
  ASSERT_TRUE(WaitUntil([&] { return ::IsWindowVisible(Control(Ctl::InsertPanel)) != FALSE; }));
  EXPECT_EQ(Text(Ctl::MessageField), L"批量插入字符");
  SetText(Ctl::InsertInput, L"abcdefg");
  SetText(Ctl::InsertCount, L"3");
  SetText(Ctl::InsertText, L"-");
  const POINT button = CentreOf(Control(Ctl::RunButton));
  MoveMouse(button.x, button.y);
  Click(button.x, button.y);
  Click(button.x, button.y);
  EXPECT_TRUE(EditorIs(L"\r\nabc-def-g\r\nabc-def-g"));
  Screenshot("scrivlet_7_insert_panel");
  PressKey('Z', {VK_CONTROL});
  EXPECT_TRUE(EditorIs(L"\r\nabc-def-g"));
}

TEST_F(ScrivletTest, CountBoxesRefuseLettersAndCtrlV) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Activate(window_));
  ClickOn(Ctl::DeleteCount);
  PressKey(VK_END);
  TypeText(L"a -x");
  TypeText(L"7");
  ASSERT_TRUE(WaitUntil([&] { return Text(Ctl::DeleteCount) == L"17"; }));
  SetClipboardText(L"99");
  PressKey('V', {VK_CONTROL});
  TypeText(L"4");
  ASSERT_TRUE(WaitUntil([&] { return Text(Ctl::DeleteCount) == L"174"; }));
  // A paste from the box's own menu arrives without a key and is not filtered.
  ::SendMessageW(Control(Ctl::DeleteCount), WM_PASTE, 0, 0);
  EXPECT_EQ(Text(Ctl::DeleteCount), L"17499");
}

// The selector's option button that shows a panel.
Ctl OptionShowing(Ctl panel) {
  switch (panel) {
    case Ctl::ConvertPanel:
      return Ctl::ConvertChoice;
    case Ctl::GeneratePanel:
      return Ctl::GenerateChoice;
    case Ctl::ArrangePanel:
      return Ctl::ArrangeChoice;
    case Ctl::CompressPanel:
      return Ctl::CompressChoice;
    case Ctl::SpecialPanel:
      return Ctl::SpecialChoice;
    case Ctl::InsertPanel:
      return Ctl::InsertChoice;
    default:
      return Ctl::DeleteChoice;
  }
}

// Esc does nothing in a box: the editor's does not close the program, a multi-line box's does not
// take its panel away. A key typed after the Esc comes after whatever the Esc set off, and reaches
// the box only while the box is still there.
TEST_F(ScrivletTest, EscapeInAnyBoxLeavesTheProgramThePanelAndTheText) {
  ASSERT_TRUE(Start());
  TypeIntoEditor(L"ab");
  ASSERT_TRUE(EditorIs(L"ab"));
  PressKey(VK_ESCAPE);
  TypeText(L"c");
  EXPECT_TRUE(EditorIs(L"abc"));
  ASSERT_TRUE(program_.Running());

  for (const ControlRecord& spec : text_tool::DesignControls()) {
    const Ctl id = spec.id.As<Ctl>();
    const Ctl panel = spec.parent.As<Ctl>();
    const bool panel_box = spec.kind == ControlKind::MultiLineBox && id != Ctl::Editor;
    if (!panel_box && id != Ctl::DeleteCount) continue;
    SCOPED_TRACE(ControlIdOf(id));
    ClickOn(OptionShowing(panel));
    ASSERT_TRUE(WaitUntil([&] { return PanelShown(panel); }));
    ClickOn(id);
    ASSERT_TRUE(WaitUntil([&] { return Focused() == Control(id); }));
    PressKey(VK_END, {VK_CONTROL});
    const std::wstring before = Text(id);
    TypeText(L"1");
    PressKey(VK_ESCAPE);
    TypeText(L"2");
    EXPECT_TRUE(WaitUntil([&] { return Text(id) == before + L"12"; })) << Text(id);
    EXPECT_TRUE(PanelShown(panel));
  }
  // Tab still goes on to the next box.
  ClickOn(OptionShowing(Ctl::DeletePanel));
  ClickOn(Ctl::DeleteCount);
  ASSERT_TRUE(WaitUntil([&] { return Focused() == Control(Ctl::DeleteCount); }));
  PressKey(VK_TAB);
  EXPECT_TRUE(WaitUntil([&] { return Focused() == Control(Ctl::DeleteText); }));
  PressKey(VK_ESCAPE);
  PressKey(VK_TAB, {VK_SHIFT});
  EXPECT_TRUE(WaitUntil([&] { return Focused() == Control(Ctl::DeleteCount); }));
  EXPECT_EQ(WindowText(editor_), L"abc");
  EXPECT_TRUE(program_.Running());
}

// Esc closes nothing from the other controls either (an option button, a check box, a list closed
// or dropped); Alt+F4 closes the window as its close box does, writing the settings, also from a
// list.
TEST_F(ScrivletTest, EscapeElsewhereClosesNothingAndAltF4ClosesWithTheSettings) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Activate(window_));
  ClickOn(Ctl::ConvertChoice);
  ASSERT_TRUE(WaitUntil([&] { return PanelShown(Ctl::ConvertPanel); }));
  for (const Ctl id : {Ctl::ConvertChoice, Ctl::ConvertToLineBreak, Ctl::ConvertType}) {
    SCOPED_TRACE(static_cast<int>(id));
    ::SetFocus(nullptr);
    ClickOn(id);
    ASSERT_TRUE(WaitUntil([&] { return Focused() == Control(id); }));
    PressKey(VK_ESCAPE);
    PressKey(VK_ESCAPE);  // the dropped list closed by the first
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(program_.Running());
    EXPECT_TRUE(PanelShown(Ctl::ConvertPanel));
  }
  EXPECT_FALSE(IniExists());
  PressKey(VK_F4, {VK_MENU});
  EXPECT_TRUE(program_.WaitForExit());
  EXPECT_TRUE(IniExists());
}

// Tab and Shift+Tab go on from a multi-line box as from any other box; no tab character goes in.
TEST_F(ScrivletTest, TabLeavesEveryMultiLineBoxAndShiftTabComesBack) {
  ASSERT_TRUE(Start());
  TypeIntoEditor(L"ab");
  ASSERT_TRUE(EditorIs(L"ab"));
  for (const ControlRecord& spec : text_tool::DesignControls()) {
    if (spec.kind != ControlKind::MultiLineBox) continue;
    const Ctl id = spec.id.As<Ctl>();
    const Ctl panel = spec.parent.As<Ctl>();
    SCOPED_TRACE(ControlIdOf(id));
    if (panel != Ctl::Window) {
      ClickOn(OptionShowing(panel));
      ASSERT_TRUE(WaitUntil([&] { return PanelShown(panel); }));
    }
    ClickOn(id);
    ASSERT_TRUE(WaitUntil([&] { return Focused() == Control(id); }));
    const std::wstring before = Text(id);
    PressKey(VK_TAB);
    EXPECT_TRUE(WaitUntil([&] { return Focused() && Focused() != Control(id); }));
    PressKey(VK_TAB, {VK_SHIFT});
    EXPECT_TRUE(WaitUntil([&] { return Focused() == Control(id); }));
    EXPECT_EQ(Text(id), before);
  }
  EXPECT_EQ(WindowText(editor_), L"ab");
}

// A multi-line box reached with Tab or Shift+Tab keeps its caret: the next key goes in there and
// replaces nothing of the user's text.
TEST_F(ScrivletTest, TabBackIntoAMultiLineBoxKeepsItsCaret) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Activate(window_));
  for (const ControlRecord& spec : text_tool::DesignControls()) {
    if (spec.kind != ControlKind::MultiLineBox) continue;
    const Ctl id = spec.id.As<Ctl>();
    const Ctl panel = spec.parent.As<Ctl>();
    SCOPED_TRACE(ControlIdOf(id));
    if (panel != Ctl::Window) {
      ClickOn(OptionShowing(panel));
      ASSERT_TRUE(WaitUntil([&] { return PanelShown(panel); }));
    }
    ClickOn(id);
    ASSERT_TRUE(WaitUntil([&] { return Focused() == Control(id); }));
    PressKey(VK_END, {VK_CONTROL});
    const std::wstring before = Text(id);
    TypeText(L"12");
    ASSERT_TRUE(WaitUntil([&] { return Text(id) == before + L"12"; })) << Text(id);
    const auto between = static_cast<WPARAM>(before.size() + 1);
    ::SendMessageW(Control(id), EM_SETSEL, between, static_cast<LPARAM>(between));
    PressKey(VK_TAB);
    ASSERT_TRUE(WaitUntil([&] { return Focused() && Focused() != Control(id); }));
    PressKey(VK_TAB, {VK_SHIFT});
    ASSERT_TRUE(WaitUntil([&] { return Focused() == Control(id); }));
    TypeText(L"3");
    EXPECT_TRUE(WaitUntil([&] { return Text(id) == before + L"132"; })) << Text(id);
  }
}

// A cut takes the text away only once it is on the clipboard: while another program holds the
// clipboard, Ctrl+X in the editor and the context menu's cut (WM_CUT) in a panel's box keep the
// selection and the status line says so.
TEST_F(ScrivletTest, CutWhileAnotherProgramHoldsTheClipboardKeepsTheTextAndSaysSo) {
  ASSERT_TRUE(Start());
  TypeIntoEditor(L"abcdef");
  ASSERT_TRUE(EditorIs(L"abcdef"));
  ClickOn(OptionShowing(Ctl::ArrangePanel));
  ASSERT_TRUE(WaitUntil([&] { return PanelShown(Ctl::ArrangePanel); }));
  SetText(Ctl::ArrangeInput, L"123456");
  SetClipboardText(L"before");
  const auto selection = [](HWND box) {
    DWORD start = 0, end = 0;
    ::SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                   reinterpret_cast<LPARAM>(&end));
    return std::make_pair(start, end);
  };
  {
    ClipboardHolder holder;
    ASSERT_TRUE(holder.holding());
    ASSERT_TRUE(Activate(window_));
    ClickOn(Ctl::Editor);
    ::SendMessageW(editor_, EM_SETSEL, 2, 4);
    PressKey('X', {VK_CONTROL});
    EXPECT_TRUE(WaitUntil([&] { return Text(Ctl::MessageField) == L"剪切失败，剪贴板被占用"; }))
        << Text(Ctl::MessageField);
    EXPECT_EQ(WindowText(editor_), L"abcdef");
    EXPECT_EQ(selection(editor_), std::make_pair(DWORD{2}, DWORD{4}));
    // Shift+Delete is an edit box's other cut key.
    ::SetWindowTextW(Control(Ctl::MessageField), L"");
    PressKey(VK_DELETE, {VK_SHIFT});
    EXPECT_TRUE(WaitUntil([&] { return Text(Ctl::MessageField) == L"剪切失败，剪贴板被占用"; }))
        << Text(Ctl::MessageField);
    EXPECT_EQ(WindowText(editor_), L"abcdef");
    EXPECT_EQ(selection(editor_), std::make_pair(DWORD{2}, DWORD{4}));

    const HWND box = Control(Ctl::ArrangeInput);
    ::SendMessageW(box, EM_SETSEL, 1, 3);
    ::SendMessageW(box, WM_CUT, 0, 0);
    EXPECT_EQ(Text(Ctl::ArrangeInput), L"123456");
    EXPECT_EQ(selection(box), std::make_pair(DWORD{1}, DWORD{3}));
  }
  EXPECT_EQ(ClipboardText(), std::optional<std::wstring>(L"before"));
  // Once the clipboard is free the same cuts go through.
  ::SendMessageW(Control(Ctl::ArrangeInput), WM_CUT, 0, 0);
  EXPECT_EQ(Text(Ctl::ArrangeInput), L"1456");
  EXPECT_EQ(ClipboardText(), std::optional<std::wstring>(L"23"));
  ClickOn(Ctl::Editor);
  ::SendMessageW(editor_, EM_SETSEL, 2, 4);
  PressKey('X', {VK_CONTROL});
  EXPECT_TRUE(EditorIs(L"abef"));
  EXPECT_EQ(ClipboardText(), std::optional<std::wstring>(L"cd"));
  ::SendMessageW(editor_, EM_SETSEL, 0, 1);
  PressKey(VK_DELETE, {VK_SHIFT});
  EXPECT_TRUE(EditorIs(L"bef"));
  EXPECT_EQ(ClipboardText(), std::optional<std::wstring>(L"a"));
}

// The arrow keys move through the selector's buttons as clicks do: each shows its panel.
TEST_F(ScrivletTest, ArrowKeysThroughTheSelectorShowEachPanel) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Activate(window_));
  ClickOn(Ctl::DeleteChoice);
  ASSERT_TRUE(WaitUntil([&] { return Focused() == Control(Ctl::DeleteChoice); }));
  struct Step {
    WORD key;
    Ctl option;
    Ctl panel;
  };
  const Step steps[] = {{VK_DOWN, Ctl::ConvertChoice, Ctl::ConvertPanel},
                        {VK_DOWN, Ctl::GenerateChoice, Ctl::GeneratePanel},
                        {VK_RIGHT, Ctl::InsertChoice, Ctl::InsertPanel},
                        {VK_UP, Ctl::GenerateChoice, Ctl::GeneratePanel},
                        {VK_LEFT, Ctl::ConvertChoice, Ctl::ConvertPanel},
                        {VK_UP, Ctl::DeleteChoice, Ctl::DeletePanel}};
  for (const Step& step : steps) {
    SCOPED_TRACE(ControlIdOf(step.option));
    PressKey(step.key);
    EXPECT_TRUE(WaitUntil([&] { return PanelShown(step.panel); }));
    EXPECT_EQ(Text(Ctl::MessageField), std::wstring(Text(step.option)));
    EXPECT_EQ(::SendMessageW(Control(step.option), BM_GETCHECK, 0, 0), BST_CHECKED);
    if (step.panel == Ctl::ConvertPanel) Screenshot("scrivlet_arrow_to_convert_panel");
  }
}

// The serial-number choice is a group of its own: the arrow keys go round its three buttons and
// never step on to the count box below them.
TEST_F(ScrivletTest, ArrowKeysStayInTheSerialNumberChoice) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Activate(window_));
  ClickOn(Ctl::SpecialChoice);
  ASSERT_TRUE(WaitUntil([&] { return PanelShown(Ctl::SpecialPanel); }));
  ClickOn(Ctl::SerialFiveByFour);
  ASSERT_TRUE(WaitUntil([&] { return Focused() == Control(Ctl::SerialFiveByFour); }));
  PressKey(VK_DOWN);
  EXPECT_TRUE(WaitUntil([&] { return Focused() == Control(Ctl::SerialNone); }));
  EXPECT_EQ(::SendMessageW(Control(Ctl::SerialNone), BM_GETCHECK, 0, 0), BST_CHECKED);
  PressKey(VK_UP);
  EXPECT_TRUE(WaitUntil([&] { return Focused() == Control(Ctl::SerialFiveByFour); }));
  EXPECT_EQ(::SendMessageW(Control(Ctl::SerialFiveByFour), BM_GETCHECK, 0, 0), BST_CHECKED);
}

// A close asked for while the font dialog is open waits for the dialog to end: the settings file
// gets the window's size, never that of a window already gone.
TEST_F(ScrivletTest, ACloseWhileTheFontDialogIsOpenWaitsForTheDialog) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(WaitUntil([&] { return Text(Ctl::CharCount) == L"字符数量(包括回车)：0"; }, 2000ms));
  const RECT outer = ReadWindow(window_).rect;  // after the first tick, which may size it
  ::PostMessageW(window_, WM_COMMAND, CommandIdOf(Command::Font), 0);
  struct Search {
    DWORD pid;
    HWND found = nullptr;
  } search{program_.pid()};
  const auto find_dialog = [&] {
    search.found = nullptr;
    ::EnumWindows(
        [](HWND w, LPARAM data) -> BOOL {
          auto* s = reinterpret_cast<Search*>(data);
          DWORD pid = 0;
          ::GetWindowThreadProcessId(w, &pid);
          wchar_t name[16] = {};
          ::GetClassNameW(w, name, 16);
          if (pid != s->pid || std::wstring_view(name) != L"#32770" || !::IsWindowVisible(w))
            return TRUE;
          s->found = w;
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found != nullptr;
  };
  ASSERT_TRUE(WaitUntil(find_dialog)) << "the font dialog did not open";
  const HWND dialog = search.found;
  ::PostMessageW(window_, WM_CLOSE, 0, 0);
  EXPECT_FALSE(program_.WaitForExit(800ms));
  EXPECT_TRUE(::IsWindow(dialog));
  ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
  ASSERT_TRUE(program_.WaitForExit());
  const std::string ini = IniBytes();
  EXPECT_NE(ini.find("\r\nFormWidth = " + std::to_string((outer.right - outer.left) * 15) + "\r\n"),
            std::string::npos)
      << ini;
  EXPECT_NE(
      ini.find("\r\nFormHeight = " + std::to_string((outer.bottom - outer.top) * 15) + "\r\n"),
      std::string::npos)
      << ini;
}

TEST_F(ScrivletTest, ExitWithUnsavedTextAsksAndCancelKeepsTheProgram) {
  ASSERT_TRUE(Start());
  TypeIntoEditor(L"x");
  ASSERT_TRUE(EditorIs(L"x"));
  ::PostMessageW(window_, WM_COMMAND, CommandIdOf(Command::Exit), 0);
  HWND question = WaitForWindow(program_.pid(), L"注意");
  ASSERT_NE(question, nullptr);
  Screenshot("scrivlet_exit_question");
  ::PostMessageW(question, WM_COMMAND, IDCANCEL, 0);
  ASSERT_TRUE(WaitUntil([&] { return !::IsWindow(question); }));
  EXPECT_FALSE(program_.WaitForExit(300ms));

  ::PostMessageW(window_, WM_COMMAND, CommandIdOf(Command::Exit), 0);
  question = WaitForWindow(program_.pid(), L"注意");
  ASSERT_NE(question, nullptr);
  ::PostMessageW(question, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(program_.WaitForExit());
  EXPECT_FALSE(IniExists());  // leaving through the menu writes no settings
}

// The controls of a panel come up as the model left them at start, whenever the panel first
// shows: the model's start, run against the window double of the unit tests, says what each
// control of each panel must show.
TEST_F(ScrivletTest, EveryPanelShowsItsStartState) {
  norvella::testing::MemoryFileSystem files;
  win::Win32NarrowCodec codec;
  SeededRandom random{1};
  norvella::testing::FakeGuidSource guids;
  norvella::testing::FakeShell shell;
  norvella::testing::FakeClipboard clipboard;
  norvella::testing::FakeSaveDialog save_dialog;
  norvella::testing::FakeScreen screen;
  text_tool::testing::FakeToolView expected;
  text_tool::TextTool model(
      expected, text_tool::Services{files, codec, random, guids, shell, clipboard, save_dialog,
                                    screen, u"C:\\Tools", u""});
  expected.tool = &model;
  model.Start();

  ASSERT_TRUE(Start());
  const std::pair<Ctl, Ctl> panels[] = {
      {Ctl::DeleteChoice, Ctl::DeletePanel},     {Ctl::ConvertChoice, Ctl::ConvertPanel},
      {Ctl::GenerateChoice, Ctl::GeneratePanel}, {Ctl::InsertChoice, Ctl::InsertPanel},
      {Ctl::ArrangeChoice, Ctl::ArrangePanel},   {Ctl::CompressChoice, Ctl::CompressPanel},
      {Ctl::SpecialChoice, Ctl::SpecialPanel}};
  for (const auto& [option, panel] : panels) {
    ASSERT_TRUE(Activate(window_));
    ClickOn(option);
    ASSERT_TRUE(WaitUntil([&] { return ::IsWindowVisible(Control(panel)) != FALSE; }));
    for (const ControlRecord& spec : text_tool::DesignControls()) {
      if (spec.parent != panel || spec.kind == ControlKind::Line) continue;
      const Ctl id = spec.id.As<Ctl>();
      const text_tool::testing::FakeControl& want = expected[id];
      const HWND control = Control(id);
      ASSERT_NE(control, nullptr) << "control " << static_cast<int>(id);
      SCOPED_TRACE(::testing::Message() << "control " << static_cast<int>(id));
      EXPECT_EQ(::IsWindowVisible(control) != FALSE, want.visible);
      EXPECT_EQ(::IsWindowEnabled(control) != FALSE, want.enabled);
      switch (spec.kind) {
        case ControlKind::DropDownList:
          EXPECT_EQ(::SendMessageW(control, CB_GETCURSEL, 0, 0), want.combo);
          break;
        case ControlKind::CheckBox:
        case ControlKind::OptionButton:
          EXPECT_EQ(::SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED, want.checked);
          break;
        case ControlKind::TextBox:
        case ControlKind::MultiLineBox:
          EXPECT_EQ(WindowText(control), win::ToWide(want.text));
          EXPECT_EQ((::GetWindowLongW(control, GWL_STYLE) & ES_READONLY) != 0, want.read_only);
          EXPECT_EQ(::SendMessageW(control, EM_GETLIMITTEXT, 0, 0),
                    want.max_length > 0 ? want.max_length : 0x7FFFFFFE);
          break;
        default:
          EXPECT_EQ(WindowText(control), win::ToWide(want.text));
          break;
      }
    }
    // A panel made when first shown stands where the first panel stands.
    RECT first{}, shown{};
    ::GetWindowRect(Control(Ctl::DeletePanel), &first);
    ::GetWindowRect(Control(panel), &shown);
    EXPECT_TRUE(::EqualRect(&first, &shown)) << static_cast<int>(panel);
  }
  // Controls made late (a panel when first shown, the first panel's lists after the first paint)
  // keep their place among their siblings, which is their tab order: the table's.
  for (const Ctl parent :
       {Ctl::Window, Ctl::DeletePanel, Ctl::ConvertPanel, Ctl::GeneratePanel, Ctl::ArrangePanel,
        Ctl::CompressPanel, Ctl::SpecialPanel, Ctl::InsertPanel}) {
    SCOPED_TRACE(::testing::Message() << "children of " << static_cast<int>(parent));
    std::vector<int> order;
    const HWND window = parent == Ctl::Window ? window_ : Control(parent);
    for (HWND child = ::GetWindow(window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
      order.push_back(::GetDlgCtrlID(child));
    const auto controls = std::count_if(
        text_tool::DesignControls().begin(), text_tool::DesignControls().end(),
        [&](const ControlRecord& r) { return r.parent == parent && r.kind != ControlKind::Shape; });
    EXPECT_EQ(order.size(), static_cast<std::size_t>(controls));
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
  }
}

// Each panel run once with F5 and undone, with a screenshot of the panel.
struct PanelRun {
  Ctl option;
  Ctl panel;
  const char* screenshot;
  std::wstring start;
};

class PanelTest : public ScrivletTest {
 protected:
  void Open(const PanelRun& run) {
    ASSERT_TRUE(Activate(window_));
    ClickOn(run.option);
    ASSERT_TRUE(WaitUntil([&] { return ::IsWindowVisible(Control(run.panel)) != FALSE; }));
    ::SendMessageW(editor_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(run.start.c_str()));
  }
  void RunAndUndo(const PanelRun& run, const std::wstring& expected) {
    PressKey(VK_F5);
    EXPECT_TRUE(EditorIs(expected)) << WindowText(editor_).size();
    Screenshot(run.screenshot);
    PressKey('Z', {VK_CONTROL});
    EXPECT_TRUE(EditorIs(run.start));
  }
};

TEST_F(PanelTest, EveryPanelRunsWithF5AndUndoes) {
  ASSERT_TRUE(Start());

  const PanelRun convert{Ctl::ConvertChoice, Ctl::ConvertPanel, "scrivlet_2_convert_panel",
                         L"abab"};
  Open(convert);
  SetText(Ctl::ConvertFrom, L"ab");
  SetText(Ctl::ConvertTo, L"ab-ab");
  RunAndUndo(convert, L"ab-abab-ab");

  const PanelRun generate{Ctl::GenerateChoice, Ctl::GeneratePanel, "scrivlet_3_generate_panel",
                          L""};
  Open(generate);
  SetText(Ctl::GenerateSingle, L"a");
  SetText(Ctl::GenerateSingleCount, L"3");
  RunAndUndo(generate, L"a\r\na\r\na\r\n\r\r");
  SetText(Ctl::GenerateSingle, L"");
  SetText(Ctl::GenerateSingleCount, L"");
  Choose(Ctl::GenerateRule, 1);  // 加法运算
  SetText(Ctl::GenerateFirst, L"5");
  SetText(Ctl::GenerateRuleCount, L"2");
  SetText(Ctl::GenerateStep, L"3");
  RunAndUndo(generate, L"\r\n5\r\n8\r\n11");

  const PanelRun arrange{Ctl::ArrangeChoice, Ctl::ArrangePanel, "scrivlet_4_arrange_panel", L"x"};
  Open(arrange);
  SetText(Ctl::ArrangeInput, L"abc");
  SetText(Ctl::ArrangeCount, L"2");
  PressKey(VK_F5);
  ASSERT_TRUE(WaitUntil([&] { return WindowText(editor_).size() == 12; }));
  const std::wstring arranged = WindowText(editor_);
  EXPECT_EQ(arranged.substr(0, 3), L"x\r\n");
  EXPECT_EQ(arranged.back(), L'\r');
  Screenshot(arrange.screenshot);
  PressKey('Z', {VK_CONTROL});
  EXPECT_TRUE(EditorIs(L"x"));

  const PanelRun compress{Ctl::CompressChoice, Ctl::CompressPanel, "scrivlet_5_compress_panel",
                          L""};
  Open(compress);
  SetText(Ctl::CompressInput, L"123456789");
  RunAndUndo(compress, L"\r\n-{YC");

  const PanelRun special{Ctl::SpecialChoice, Ctl::SpecialPanel, "scrivlet_6_special_panel",
                         L"a\r\nb"};
  Open(special);
  ClickOn(Ctl::JoinLines);
  ASSERT_TRUE(WaitUntil(
      [&] { return ::SendMessageW(Control(Ctl::JoinLines), BM_GETCHECK, 0, 0) == BST_CHECKED; }));
  RunAndUndo(special, L"a\nb");
  ClickOn(Ctl::JoinLines);
  ClickOn(Ctl::SerialFiveByFour);
  ASSERT_TRUE(WaitUntil([&] { return ::IsWindowEnabled(Control(Ctl::SerialCount)) != FALSE; }));
  SetText(Ctl::SerialCount, L"2");
  ::SendMessageW(editor_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
  PressKey(VK_F5);
  EXPECT_TRUE(WaitUntil([&] { return WindowText(editor_).size() == 52; }))
      << WindowText(editor_).size();
  const std::wstring serials = WindowText(editor_);
  EXPECT_EQ(serials[10], L'4');  // the third group starts with the GUID's version
  EXPECT_EQ(serials.substr(24, 2), L"\r\n");
  Screenshot("scrivlet_6_special_panel_serials");
}

}  // namespace
}  // namespace norvella::e2e
