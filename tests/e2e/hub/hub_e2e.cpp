// NVGuide under Wine, started from a folder whose path holds a blank and Chinese characters, from
// another working folder: its tiles, pages, hand-overs and the two settings pages' OK and clear
// buttons, read back from the screen, the store and the Run values.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/run_values.h"
#include "common/win/wide.h"
#include "common/win/win32_run_values.h"
#include "hub/win/global_settings_window.h"
#include "tests/e2e/harness/harness.h"

namespace norvella::e2e {
namespace {

constexpr wchar_t kLauncher[] = L"启动向导";
constexpr wchar_t kCentre[] = L"设置中心";
constexpr wchar_t kGlobal[] = L"相关信息";
constexpr wchar_t kStandIn[] = L"别的程序";  // the window of the stand-in for the personal note

// Places on the launcher, in window twips.
constexpr TwipPoint kBackground{1100, 5600};  // the left column below its buttons
TwipPoint LeftButton(int top) { return {1100, top + 240}; }
constexpr int kHomeTop = 840, kCentreTop = 1560, kGlobalTop = 2280, kHelpTop = 3000,
              kVersionTop = 3720;
constexpr TwipPoint kPersonalTile{2460 + 1875, 960 + 900};
constexpr TwipPoint kGlobalTile{6290 + 900, 960 + 900};
constexpr TwipPoint kAboutTile{8160 + 900, 960 + 900};
constexpr TwipPoint kSettingsTile{8160 + 900, 2835 + 900};
constexpr TwipPoint kTextToolTile{2460 + 1875, 4710 + 900};
// On the settings windows.
constexpr TwipPoint kBack{1100, 480};
constexpr TwipPoint kPracticalPage{1100, 2280 + 240};
constexpr TwipPoint kStyle3{7320 + 180, 3720 + 180};
constexpr TwipPoint kCentreOk{7200 + 840, 4920 + 360};
constexpr TwipPoint kGlobalOk{8280 + 840, 4080 + 360};
constexpr TwipPoint kCleaner{8280 + 840, 3120 + 360};
constexpr TwipPoint kPickPicture{4320 + 180, 3120 + 180};
constexpr TwipPoint kBackColour{4080 + 180, 1080 + 180};
constexpr TwipPoint kPickFont{4080 + 180, 1560 + 180};

// The pixels of a screen rectangle, to compare two looks of a window.
std::vector<COLORREF> Capture(const RECT& r) {
  const int w = r.right - r.left, h = r.bottom - r.top;
  const win::WindowDc screen(nullptr);
  win::UniqueMemoryDc memory(::CreateCompatibleDC(screen.get()));
  win::UniqueBitmap bitmap(::CreateCompatibleBitmap(screen.get(), w, h));
  {
    win::SelectedObject selected(memory.get(), bitmap.get());
    ::BitBlt(memory.get(), 0, 0, w, h, screen.get(), r.left, r.top, SRCCOPY);
  }
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  std::vector<COLORREF> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
  ::GetDIBits(memory.get(), bitmap.get(), 0, static_cast<UINT>(h), pixels.data(), &info,
              DIB_RGB_COLORS);
  return pixels;
}

class HubTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The hub's folder: a blank and Chinese characters in its path. Beside the hub, the practical
    // note and a stand-in for the personal note; no Scrivlet.
    folder_ = new std::wstring(ScratchFolder("hub") + L"诺维 工具");
    ::CreateDirectoryW(folder_->c_str(), nullptr);
    for (const auto& [from, to] :
         {std::pair{DistPath(suite::Program::Hub), L"NVGuide.exe"},
          std::pair{DistPath(suite::Program::PracticalNote), L"NorvellaB.exe"},
          std::pair{WindowsPathOf(std::string(std::getenv("NORVELLA_STAND_IN"))),
                    L"NorvellaA.exe"}})
      ::CopyFileW(from.c_str(), (*folder_ + L"\\" + to).c_str(), FALSE);
    ::DeleteFileW((*folder_ + L"\\Scrivlet.exe").c_str());
  }
  static void TearDownTestSuite() { delete folder_; }

  void SetUp() override {
    KillWindowsTitled(kStandIn);
    KillWindowsTitled(L"NorvellaB");
    Store().RemoveAllSettings();
    for (const auto& run : suite::kRunValues) startup_.Remove(run.name);
    ParkPointer();
    // Started as a shortcut on the desktop would: another working folder than its own.
    hub_ = Program::Start(*folder_ + L"\\NVGuide.exe", L"C:\\windows");
    ASSERT_TRUE(hub_.started());
    launcher_ = WaitForWindow(hub_.pid(), kLauncher);
    ASSERT_NE(launcher_, nullptr);
  }
  void TearDown() override {
    hub_.Kill();
    KillWindowsTitled(kStandIn);
    KillWindowsTitled(L"NorvellaB");
    Store().RemoveAllSettings();
    for (const auto& run : suite::kRunValues) startup_.Remove(run.name);
  }

  static std::u16string InFolder(std::u16string_view file) {
    return win::FromWide(*folder_) + u"\\" + std::u16string(file);
  }
  POINT At(HWND window, TwipPoint p) const {
    const RECT r = ReadWindow(window).rect;
    return {r.left + Px(p.x), r.top + Px(p.y)};
  }
  void ClickOn(HWND window, TwipPoint p) {
    const POINT s = At(window, p);
    MoveMouse(s.x, s.y);
    std::this_thread::sleep_for(60ms);  // the hover swaps the pictures before the press
    Click(s.x, s.y);
    std::this_thread::sleep_for(60ms);
  }
  // The launcher's look with the pointer on its background, which restores every hot picture,
  // once it has been painted (a window that went from above it leaves it to repaint).
  std::vector<COLORREF> LauncherLook() {
    const POINT rest = At(launcher_, kBackground);
    MoveMouse(rest.x, rest.y);
    std::vector<COLORREF> look = Capture(ReadWindow(launcher_).rect);
    for (int i = 0; i < 20; ++i) {
      std::this_thread::sleep_for(100ms);
      std::vector<COLORREF> again = Capture(ReadWindow(launcher_).rect);
      if (again == look) break;
      look = std::move(again);
    }
    return look;
  }
  // A program started on a busy machine may take longer than the usual wait to show.
  bool StandInStarted() const {
    return WaitUntil([&] { return FindWindowOfAnotherProcess(hub_.pid(), kStandIn) != nullptr; },
                     15s);
  }
  HWND Open(TwipPoint tile, const wchar_t* title) {
    ClickOn(launcher_, tile);
    const HWND window = WaitForWindow(hub_.pid(), title);
    EXPECT_NE(window, nullptr) << "no window " << win::FromWide(title).size();
    if (window) {
      EXPECT_TRUE(WaitUntil([&] { return !::IsWindowVisible(launcher_); }));
      // Keys go to the front window: the tests type into this one.
      EXPECT_TRUE(WaitUntil([&] { return ::GetForegroundWindow() == window; }));
      // Painted before the test looks: a screenshot taken at once showed its panels black.
      ::RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    return window;
  }
  void Drag(HWND window, TwipPoint from_twips, int dx, int dy) {
    const POINT from = At(window, from_twips);
    const RECT before = ReadWindow(window).rect;
    MoveMouse(from.x, from.y);
    MouseDown(from.x, from.y);
    for (int step = 1; step <= 4; ++step) MoveMouse(from.x + dx * step / 4, from.y + dy * step / 4);
    MouseUp(from.x + dx, from.y + dy);
    ASSERT_TRUE(WaitUntil([&] {
      const RECT now = ReadWindow(window).rect;
      return now.left == before.left + dx && now.top == before.top + dy;
    }));
  }

  static std::wstring* folder_;
  win::Win32RunValues startup_;
  Program hub_;
  HWND launcher_ = nullptr;
};

std::wstring* HubTest::folder_ = nullptr;

TEST_F(HubTest, LauncherOpensCentredWithItsHomePage) {
  const WindowState w = ReadWindow(launcher_);
  EXPECT_EQ(w.rect.right - w.rect.left, 680);
  EXPECT_EQ(w.rect.bottom - w.rect.top, 450);
  EXPECT_EQ(w.rect.left, (1024 - 680) / 2);
  EXPECT_TRUE(w.ex_style & WS_EX_LAYERED);
  LauncherLook();
  Screenshot("hub_launcher_home");
}

TEST_F(HubTest, TilesStartProgramsFromTheHubsFolderAndAMissingOneDoesNothing) {
  ClickOn(launcher_, kPersonalTile);
  EXPECT_TRUE(StandInStarted())
      << "the personal note's tile did not start NorvellaA.exe of the hub's folder";
  KillWindowsTitled(kStandIn);
  ASSERT_TRUE(Activate(launcher_));  // the front went with the program that held it

  const std::vector<COLORREF> before = LauncherLook();
  ClickOn(launcher_, kTextToolTile);  // no Scrivlet.exe there
  std::this_thread::sleep_for(500ms);
  EXPECT_TRUE(hub_.Running());
  EXPECT_TRUE(::IsWindowVisible(launcher_));
  EXPECT_EQ(::GetForegroundWindow(), launcher_);
  EXPECT_TRUE(LauncherLook() == before);
}

TEST_F(HubTest, TilePressedLeftAndReleasedElsewhereStillActs) {
  const POINT on = At(launcher_, kPersonalTile);
  MoveMouse(on.x, on.y);
  std::this_thread::sleep_for(60ms);
  MouseDown(on.x, on.y);
  const RECT r = ReadWindow(launcher_).rect;
  MoveMouse(r.right + 40, r.bottom + 30);  // off the tile and off the window
  MouseUp(r.right + 40, r.bottom + 30);
  EXPECT_TRUE(StandInStarted());
  // The tile is back at its place: its top-left corner is the tile's colour again, not the page.
  const POINT corner = At(launcher_, {2460 + 60, 960 + 60});
  EXPECT_TRUE(WaitUntil([&] {
    return GetRValue(ScreenPixel(corner.x, corner.y)) > 200 &&
           GetGValue(ScreenPixel(corner.x, corner.y)) < 150;
  }));
}

TEST_F(HubTest, VersionTileAndTheLeftColumnLeaveTheSameLook) {
  ClickOn(launcher_, kAboutTile);
  const std::vector<COLORREF> by_tile = LauncherLook();
  Screenshot("hub_launcher_version");
  ClickOn(launcher_, LeftButton(kHomeTop));
  EXPECT_FALSE(LauncherLook() == by_tile);
  ClickOn(launcher_, LeftButton(kVersionTop));
  EXPECT_TRUE(LauncherLook() == by_tile);
  ClickOn(launcher_, LeftButton(kHelpTop));
  LauncherLook();
  Screenshot("hub_launcher_help");
}

TEST_F(HubTest, DraggedLauncherAndItsPageComeBackFromASettingsWindow) {
  ClickOn(launcher_, LeftButton(kHelpTop));
  Drag(launcher_, {5000, 3000}, -90, -70);  // by the help text
  const RECT moved = ReadWindow(launcher_).rect;
  const std::vector<COLORREF> help = LauncherLook();

  ClickOn(launcher_, LeftButton(kCentreTop));
  const HWND centre = WaitForWindow(hub_.pid(), kCentre);
  ASSERT_NE(centre, nullptr);
  EXPECT_EQ(ReadWindow(centre).rect.left, moved.left);
  EXPECT_EQ(ReadWindow(centre).rect.top, moved.top);
  // The settings window shows first, then the launcher hides.
  EXPECT_TRUE(WaitUntil([&] { return !::IsWindowVisible(launcher_); }));
  Drag(centre, {1100, 5600}, 40, 30);
  ClickOn(centre, kBack);
  ASSERT_TRUE(WaitUntil([&] { return ::IsWindowVisible(launcher_); }));
  EXPECT_TRUE(WaitUntil([&] { return !::IsWindow(centre); })) << "the settings window stays";
  EXPECT_EQ(ReadWindow(launcher_).rect.left, moved.left + 40);
  EXPECT_EQ(ReadWindow(launcher_).rect.top, moved.top + 30);
  // The help page, as it was; Alt+F4 on the global settings comes back the same way.
  ClickOn(launcher_, LeftButton(kGlobalTop));
  const HWND global = WaitForWindow(hub_.pid(), kGlobal);
  ASSERT_NE(global, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return ::GetForegroundWindow() == global; }));
  PressKey(VK_F4, {VK_MENU});
  ASSERT_TRUE(WaitUntil([&] { return ::IsWindowVisible(launcher_); }));
  const RECT back = ReadWindow(launcher_).rect;
  Drag(launcher_, kBackground, moved.left - back.left, moved.top - back.top);
  EXPECT_TRUE(LauncherLook() == help);
}

TEST_F(HubTest, SettingsCentreOkWritesBothSectionsAndTheNoteShowsThem) {
  const HWND centre = Open(kSettingsTile, kCentre);
  ASSERT_NE(centre, nullptr);
  Screenshot("hub_settings_centre_personal");
  ClickOn(centre, kPracticalPage);
  ClickOn(centre, kStyle3);
  ClickOn(centre, kCentreOk);
  EXPECT_TRUE(WaitUntil([] { return StoredB(u"UnderLine") == u"0"; }));
  EXPECT_EQ(Store().ReadSetting(u"NorvellaA", u"Skin", u"<missing>"), u"1");
  EXPECT_EQ(Store().ReadSetting(u"NorvellaA", u"Color", u"<missing>"), u"B");
  EXPECT_EQ(StoredB(u"FontName"), u"微软雅黑");
  EXPECT_EQ(StoredB(u"FontSize"), u"11");
  EXPECT_EQ(StoredB(u"FontItalic"), u"0");
  EXPECT_EQ(StoredB(u"FontColor"), u"16777215");
  EXPECT_EQ(StoredB(u"FontBold"), u"0");
  EXPECT_EQ(StoredB(u"BackColor"), u"2960680");  // red 40, green 45, blue 45
  EXPECT_TRUE(::IsWindowVisible(centre));        // the window stays, saying so
  ClickOn(centre, {1100, 5600});
  Screenshot("hub_settings_centre_practical_saved");

  // A practical note started now, from the hub's folder, shows the style.
  Program note = Program::Start(*folder_ + L"\\NorvellaB.exe");
  const HWND note_window = WaitForWindow(note.pid(), L"NorvellaB");
  ASSERT_NE(note_window, nullptr);
  const HWND text = FindChild(note_window, L"RichEdit");
  ASSERT_NE(text, nullptr);
  RECT body{};
  ::GetWindowRect(text, &body);
  EXPECT_TRUE(
      WaitUntil([&] { return ScreenPixel(body.right - 8, body.bottom - 8) == RGB(40, 45, 45); }));
  ASSERT_TRUE(Activate(note_window));
  TypeText(L"新样式");
  EXPECT_TRUE(WaitUntil([&] {
    return AnyPixel({body.left, body.top, body.left + 80, body.top + 30},
                    [](COLORREF c) { return c == RGB(255, 255, 255); });
  }));
  WaitUntil(
      [&] {
        const HWND toast = FindWindowOf(note.pid(), L"消息", false);
        return toast && !::IsWindowVisible(toast);
      },
      3000ms);
  Screenshot("hub_practical_note_with_style");
}

// The system's colour and font dialogs, driven as a user would: what they hand back is what OK
// stores, the font's size in whole points as picked.
TEST_F(HubTest, ColourAndFontDialogsSetTheSampleThatOkStores) {
  const HWND centre = Open(kSettingsTile, kCentre);
  ASSERT_NE(centre, nullptr);
  ClickOn(centre, kPracticalPage);

  // The background colour: red 10, green 120, blue 200 typed into the dialog's three boxes.
  ClickOn(centre, kBackColour);
  HWND dialog = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (dialog = FindWindowOf(hub_.pid(), L"颜色")) != nullptr; }));
  for (const auto& [id, value] : {std::pair{706, L"10"}, {707, L"120"}, {708, L"200"}}) {
    const HWND box = FindDescendant(dialog, id, L"Edit");
    ASSERT_NE(box, nullptr) << id;
    ::SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(value));
    ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, EN_UPDATE), reinterpret_cast<LPARAM>(box));
  }
  Screenshot("hub_colour_dialog");
  ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(::GetDlgItem(dialog, IDOK)));
  ASSERT_TRUE(WaitUntil([&] { return !::IsWindow(dialog); }));

  // The font: another face and 14 points, chosen from the dialog's lists.
  ClickOn(centre, kPickFont);
  ASSERT_TRUE(WaitUntil([&] { return (dialog = FindWindowOf(hub_.pid(), L"字体")) != nullptr; }));
  const auto choose = [&](int id, const wchar_t* item) {
    const HWND list = FindDescendant(dialog, id, L"ComboBox");
    if (!list) return std::wstring(L"<no list>");
    LRESULT index = ::SendMessageW(list, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                   reinterpret_cast<LPARAM>(item));
    if (index == CB_ERR) index = 0;
    ::SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(list));
    return WindowText(list);
  };
  const std::wstring face = choose(0x470, L"新宋体");
  EXPECT_EQ(choose(0x472, L"14"), L"14");
  Screenshot("hub_font_dialog");
  ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(::GetDlgItem(dialog, IDOK)));
  ASSERT_TRUE(WaitUntil([&] { return !::IsWindow(dialog); }));

  ClickOn(centre, kCentreOk);
  ASSERT_TRUE(WaitUntil([] { return StoredB(u"UnderLine") == u"0"; }));
  EXPECT_EQ(StoredB(u"BackColor"), u"13137930");  // 200 * 65536 + 120 * 256 + 10
  EXPECT_EQ(StoredB(u"FontName"), win::FromWide(face));
  EXPECT_EQ(StoredB(u"FontSize"), u"14");
  EXPECT_EQ(StoredB(u"FontColor"), u"0");  // the dialog's colour: the sample's, unchanged
}

// A picture whose path holds a letter outside the narrow code page (Ő is not in GBK) is picked
// through the wide open-file dialog and copied beside the hub as its user skin.
TEST_F(HubTest, PictureWithALetterOutsideTheCodePageBecomesTheUserSkin) {
  const std::wstring picture = ScratchFolder("hub") + L"Ő 皮肤.png";
  const std::string bytes = "\x89PNG\r\n\x1a\n not decoded: a PNG keeps the thumbnail as it was";
  {
    win::UniqueFile f(::CreateFileW(picture.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(f);
    DWORD written = 0;
    ::WriteFile(f.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  }
  const std::wstring skin = *folder_ + L"\\UserSkin";
  ::DeleteFileW(skin.c_str());
  const HWND centre = Open(kSettingsTile, kCentre);
  ASSERT_NE(centre, nullptr);
  ClickOn(centre, kPickPicture);
  HWND dialog = nullptr;
  ASSERT_TRUE(
      WaitUntil([&] { return (dialog = FindWindowOf(hub_.pid(), L"选择图片")) != nullptr; }));
  // The file name box of the system's dialog (cmb13, or edt1 in the old style).
  HWND name = FindDescendant(dialog, 0x47C);
  if (!name) name = FindDescendant(dialog, 0x480);
  ASSERT_NE(name, nullptr);
  ::SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(picture.c_str()));
  ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(::GetDlgItem(dialog, IDOK)));
  ASSERT_TRUE(WaitUntil([&] { return !::IsWindow(dialog); }));
  ClickOn(centre, {1100, 5600});
  Screenshot("hub_settings_centre_png_picked");
  ClickOn(centre, kCentreOk);
  ASSERT_TRUE(WaitUntil([] { return StoredB(u"UnderLine") == u"0"; }));
  EXPECT_EQ(Store().ReadSetting(u"NorvellaA", u"Skin", u"<missing>"), u"2");
  EXPECT_EQ(Store().ReadSetting(u"NorvellaA", u"UserImage", u"<missing>"), win::FromWide(skin));
  std::string copied(bytes.size() + 8, '\0');
  {
    win::UniqueFile f(::CreateFileW(skin.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(f) << "no UserSkin beside the hub";
    DWORD read = 0;
    ::ReadFile(f.get(), copied.data(), static_cast<DWORD>(copied.size()), &read, nullptr);
    copied.resize(read);
  }
  EXPECT_EQ(copied, bytes);
}

TEST_F(HubTest, GlobalSettingsOkWritesQuotedRunValuesAndTheClearButtonKeepsThem) {
  startup_.Write(u"NorvellaA", u"D:\\旧版 Norvella\\NorvellaA.exe");  // another installation
  const HWND global = Open(kGlobalTile, kGlobal);
  ASSERT_NE(global, nullptr);
  Screenshot("hub_global_settings");
  for (const hub::Box box : {hub::Box::Check2, hub::Box::Check4, hub::Box::Check10}) {
    const HWND check =
        FindDescendant(global, hub::win::kFirstBoxId + static_cast<int>(box), L"Button");
    ASSERT_NE(check, nullptr);
    ::SendMessageW(check, BM_CLICK, 0, 0);
  }
  ClickOn(global, kGlobalOk);
  EXPECT_TRUE(WaitUntil([] { return StoredB(u"AutoMove") == u"Yes"; }));
  EXPECT_EQ(startup_.Read(u"NorvellaB"), RunCommandFor(InFolder(u"NorvellaB.exe")));
  std::u16string quoted_hub = InFolder(u"NVGuide.exe");  // the folder's path holds a blank
  quoted_hub.insert(0, 1, u'"');
  quoted_hub.push_back(u'"');
  EXPECT_EQ(startup_.Read(u"Norvella"), quoted_hub);
  EXPECT_EQ(startup_.Read(u"NorvellaA"), u"D:\\旧版 Norvella\\NorvellaA.exe");
  EXPECT_EQ(Store().ReadSetting(u"NorvellaA", u"Front", u"<missing>"), u"No");
  EXPECT_EQ(Store().ReadSetting(u"NorvellaA", u"RememberText", u"<missing>"), u"Yes");
  EXPECT_EQ(Store().ReadSetting(u"NorvellaA", u"FastSavePath", u"<missing>"), u"");
  EXPECT_EQ(StoredB(u"RememberSize"), u"Yes");
  ClickOn(global, {1100, 5600});
  Screenshot("hub_global_settings_saved");

  ClickOn(global, kCleaner);
  HWND question = nullptr;
  ASSERT_TRUE(
      WaitUntil([&] { return (question = FindWindowOf(hub_.pid(), L"清空配置")) != nullptr; }));
  ::PostMessageW(question, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(WaitUntil([&] { return ::IsWindowVisible(launcher_); }));
  win::UniqueKey key;
  EXPECT_NE(
      ::RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Kelmora\\Norvella", 0, KEY_READ, key.put()),
      ERROR_SUCCESS)
      << "the store's key is still there";
  EXPECT_EQ(startup_.Read(u"NorvellaB"), RunCommandFor(InFolder(u"NorvellaB.exe")));
  EXPECT_EQ(startup_.Read(u"NorvellaA"), u"D:\\旧版 Norvella\\NorvellaA.exe");
}

// Every button of the global settings shows its picture at load, the cancel button among them:
// its place is the button's colour, not the white page.
TEST_F(HubTest, GlobalSettingsShowsEveryButtonOfItsPage) {
  const HWND global = Open(kGlobalTile, kGlobal);
  ASSERT_NE(global, nullptr);
  ClickOn(global, {1100, 5600});
  for (const int top : {3120, 4080, 5040}) {  // clear, OK, cancel
    const POINT p = At(global, {8280 + 60, top + 60});
    EXPECT_TRUE(WaitUntil([&] { return ScreenPixel(p.x, p.y) != RGB(255, 255, 255); }))
        << "no button at top " << top;
  }
}

// The global settings answer the keyboard as a dialog: Tab and Shift+Tab move through the boxes,
// and Esc goes back to the launcher as the cancel button does, writing nothing.
TEST_F(HubTest, GlobalSettingsTabMovesThroughTheBoxesAndEscGoesBack) {
  const HWND global = Open(kGlobalTile, kGlobal);
  ASSERT_NE(global, nullptr);
  const auto focus = [&] {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    ::GetGUIThreadInfo(::GetWindowThreadProcessId(global, nullptr), &info);
    return info.hwndFocus;
  };
  const auto box = [&](hub::Box b) {
    return FindDescendant(global, hub::win::kFirstBoxId + static_cast<int>(b), L"Button");
  };
  // Two clicks on the first box: it keeps its state and takes the focus.
  const HWND first = box(hub::Box::Check1);
  ASSERT_NE(first, nullptr);
  RECT r{};
  ::GetWindowRect(first, &r);
  Click(r.left + 8, (r.top + r.bottom) / 2);
  Click(r.left + 8, (r.top + r.bottom) / 2);
  ASSERT_TRUE(WaitUntil([&] { return focus() == first; }));
  PressKey(VK_TAB);
  EXPECT_TRUE(WaitUntil([&] { return focus() == box(hub::Box::Check2); }));
  PressKey(VK_TAB, {VK_SHIFT});
  EXPECT_TRUE(WaitUntil([&] { return focus() == first; }));
  PressKey(VK_ESCAPE);
  ASSERT_TRUE(WaitUntil([&] { return ::IsWindowVisible(launcher_); }));
  EXPECT_TRUE(WaitUntil([&] { return !::IsWindow(global); }));
  EXPECT_EQ(StoredB(u"AutoMove"), u"<missing>");
}

// Esc on the settings centre goes back as its cancel button does, writing nothing.
TEST_F(HubTest, SettingsCentreEscGoesBack) {
  const HWND centre = Open(kSettingsTile, kCentre);
  ASSERT_NE(centre, nullptr);
  ClickOn(centre, kPracticalPage);
  ClickOn(centre, kStyle3);
  PressKey(VK_ESCAPE);
  ASSERT_TRUE(WaitUntil([&] { return ::IsWindowVisible(launcher_); }));
  EXPECT_TRUE(WaitUntil([&] { return !::IsWindow(centre); }));
  EXPECT_EQ(StoredB(u"FontName"), u"<missing>");
}

}  // namespace
}  // namespace norvella::e2e
