// NorvellaA driven under Wine: its start, skins, editors, close paths, further notes, quick save
// and the reminder with its tray icon.
#include <windows.h>
#include <gtest/gtest.h>
#include <shellapi.h>
#include <shlobj.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "common/note_settings.h"
#include "common/win/wide.h"
#include "personal_note/note.h"
#include "personal_note/texts.h"
#include "personal_note/win/control_ids.h"
#include "personal_note/win/reminder_window.h"
#include "tests/e2e/harness/harness.h"

namespace norvella::e2e {
namespace {

using namespace personal_note;
using personal_note::win::kBodyEditorId;
using personal_note::win::kBodyLabelId;
using personal_note::win::kTitleEditorId;
using personal_note::win::kTitleLabelId;
using personal_note::win::ReminderControlId;

constexpr wchar_t kNoteTitle[] = L"NorvellaA";
constexpr wchar_t kNoteClass[] = L"Norvella.Skinned";
constexpr wchar_t kWineTray[] = L"Wine System Tray";
constexpr wchar_t kXdotool[] = L"Z:\\usr\\bin\\xdotool";

std::wstring W(std::u16string_view text) { return norvella::win::ToWide(text); }

std::wstring ClassOf(HWND hwnd) {
  wchar_t name[128] = {};
  ::GetClassNameW(hwnd, name, 128);
  return name;
}

DWORD ProcessOf(HWND hwnd) {
  DWORD pid = 0;
  ::GetWindowThreadProcessId(hwnd, &pid);
  return pid;
}

struct Search {
  DWORD pid;
  std::wstring_view cls;
  std::wstring_view title;  // empty: any
  bool visible_only;
  bool other_process;
  HWND found = nullptr;
};

HWND FindTopLevel(DWORD pid, std::wstring_view cls, std::wstring_view title = {},
                  bool visible_only = true, bool other_process = false) {
  Search s{pid, cls, title, visible_only, other_process};
  ::EnumWindows(
      [](HWND hwnd, LPARAM param) -> BOOL {
        auto& search = *reinterpret_cast<Search*>(param);
        const bool process =
            search.other_process ? ProcessOf(hwnd) != search.pid : ProcessOf(hwnd) == search.pid;
        if (process && ClassOf(hwnd) == search.cls &&
            (!search.visible_only || ::IsWindowVisible(hwnd)) &&
            (search.title.empty() || TitleOf(hwnd) == search.title)) {
          search.found = hwnd;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&s));
  return s.found;
}

// A left click as the X server delivers it: it lands where the colour key's cut-out leaves it.
void XClick(POINT p) {
  std::wstring command =
      L"xdotool mousemove " + std::to_wstring(p.x) + L" " + std::to_wstring(p.y) + L" click 1";
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!::CreateProcessW(kXdotool, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                        &pi))
    return;
  ::WaitForSingleObject(pi.hProcess, 5000);
  ::CloseHandle(pi.hProcess);
  ::CloseHandle(pi.hThread);
}

// A 24-bit BMP of one colour.
void WriteBmp(const std::wstring& path, int width, int height, COLORREF colour) {
  const int row = (width * 3 + 3) & ~3;
  std::string bytes(54 + static_cast<size_t>(row) * height, '\0');
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  bytes[0] = 'B', bytes[1] = 'M';
  put32(2, static_cast<uint32_t>(bytes.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(width));
  put32(22, static_cast<uint32_t>(height));
  bytes[26] = 1;
  bytes[28] = 24;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const size_t at = 54 + static_cast<size_t>(y) * row + static_cast<size_t>(x) * 3;
      bytes[at] = static_cast<char>(GetBValue(colour));
      bytes[at + 1] = static_cast<char>(GetGValue(colour));
      bytes[at + 2] = static_cast<char>(GetRValue(colour));
    }
  const norvella::win::UniqueFile file(::CreateFileW(
      path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD written = 0;
  ::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

std::optional<std::string> ReadBytes(const std::wstring& path) {
  const norvella::win::UniqueFile file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ,
                                                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                                     nullptr));
  if (!file) return std::nullopt;
  std::string bytes(1 << 16, '\0');
  DWORD read = 0;
  ::ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
  bytes.resize(read);
  return bytes;
}

std::wstring Narrow(std::string_view bytes) {
  const int n =
      ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  std::wstring text(static_cast<size_t>(n), L'\0');
  ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(), n);
  return text;
}

constexpr wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

std::wstring RunValue(const wchar_t* name) {
  HKEY key = nullptr;
  if (::RegOpenKeyExW(HKEY_CURRENT_USER, kRunKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
    return L"<missing>";
  const norvella::win::UniqueKey owned(key);
  wchar_t value[1024] = {};
  DWORD size = sizeof value - sizeof(wchar_t);
  if (::RegQueryValueExW(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size) !=
      ERROR_SUCCESS)
    return L"<missing>";
  return value;
}

void RemoveRunValue(const wchar_t* name) {
  HKEY key = nullptr;
  if (::RegOpenKeyExW(HKEY_CURRENT_USER, kRunKey, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return;
  const norvella::win::UniqueKey owned(key);
  ::RegDeleteValueW(key, name);
}

class PersonalNoteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KillWindowsTitled(kNoteTitle);
    Store().RemoveAllSettings();
  }
  void TearDown() override {
    for (Program* p : {&program_, &second_}) p->Kill();
    KillWindowsTitled(kNoteTitle);
    Store().RemoveAllSettings();
    RemoveRunValue(L"NorvellaA");
  }

  void Put(std::u16string_view key, std::u16string_view value) {
    Store().WriteSetting(kPersonalNoteSection, key, value);
  }
  std::u16string Stored(std::u16string_view key) {
    return Store().ReadSetting(kPersonalNoteSection, key, u"<missing>");
  }

  // Starts NorvellaA (from dist/, or the copy at `exe`); waits for its note, or for its first
  // message box when `until_message`.
  HWND StartNote(bool wait_for_note = true,
                 const std::wstring& exe = DistPath(suite::Program::PersonalNote)) {
    ParkPointer();
    program_ = Program::Start(exe);
    EXPECT_TRUE(program_.started());
    if (!wait_for_note) return nullptr;
    WaitUntil([&] { return (note_ = FindTopLevel(program_.pid(), kNoteClass, kNoteTitle)); });
    EXPECT_NE(note_, nullptr) << "the note did not appear";
    return note_;
  }
  HWND Child(int id) const { return FindDescendant(note_, id); }
  std::wstring Label(int id) const { return WindowText(Child(id)); }
  bool Shows(int id) const { return ::IsWindowVisible(Child(id)) != FALSE; }
  POINT At(int x_twips, int y_twips) const {
    const RECT r = ReadWindow(note_).rect;
    return {r.left + Px(x_twips), r.top + Px(y_twips)};
  }
  POINT Middle(const TwipRect& r) const { return At(r.left + r.width / 2, r.top + r.height / 2); }
  void ClickAt(POINT p) { Click(p.x, p.y); }
  // Waits until the note stands still at the end of its rise.
  // The rise moves the note every 20 ms: it has ended once the note has stood still for a
  // quarter of a second (one quiet read could fall between two steps on a busy machine).
  void WaitForRise() {
    RECT last = ReadWindow(note_).rect;
    int still_reads = 0;
    WaitUntil([&] {
      std::this_thread::sleep_for(50ms);
      const RECT now = ReadWindow(note_).rect;
      still_reads = ::EqualRect(&now, &last) ? still_reads + 1 : 0;
      last = now;
      return still_reads >= 5;
    });
  }

  // The program's message box with that caption, and its text.
  HWND WaitForMessage(std::wstring_view caption, std::chrono::milliseconds timeout = 5000ms) {
    HWND box = nullptr;
    WaitUntil([&] { return (box = FindTopLevel(program_.pid(), L"#32770", caption)) != nullptr; },
              timeout);
    return box;
  }
  static std::wstring MessageText(HWND box) { return WindowText(::GetDlgItem(box, 0xFFFF)); }
  void Answer(HWND box, int id = IDOK) {
    ::PostMessageW(box, WM_COMMAND, static_cast<WPARAM>(id), 0);
    WaitUntil([&] { return !::IsWindow(box); });
  }
  // Waits for the message, checks its text and closes it.
  void ExpectMessage(std::wstring_view caption, std::wstring_view text) {
    const HWND box = WaitForMessage(caption);
    ASSERT_NE(box, nullptr) << "the message did not appear";
    EXPECT_EQ(MessageText(box), text);
    Answer(box);
  }

  void OpenMenuBar() {
    ClickAt(Middle(kMenuPlace));
    ASSERT_TRUE(WaitUntil([&] {
      return ReadWindow(note_).rect.bottom - ReadWindow(note_).rect.top ==
             Px(kSkinSize.height + kMenuBarExtra);
    }));
  }
  void ClickMenuIcon(int left) { ClickAt(At(left + 150, kMenuIconTop + 150)); }

  Program program_;
  Program second_;
  HWND note_ = nullptr;
};

TEST_F(PersonalNoteTest, FirstStartAtTheTopLeftWithBothPlaceholdersOnTop) {
  StartNote();
  WaitForRise();
  const WindowState w = ReadWindow(note_);
  EXPECT_EQ(w.rect.left, 0);
  EXPECT_EQ(w.rect.top, 0);
  EXPECT_EQ(w.rect.right - w.rect.left, Px(3600));
  EXPECT_EQ(w.rect.bottom - w.rect.top, Px(4200));
  EXPECT_TRUE(w.topmost);
  EXPECT_TRUE(w.ex_style & WS_EX_TOOLWINDOW) << "no taskbar button";
  COLORREF key = 0;
  DWORD flags = 0;
  ASSERT_TRUE(::GetLayeredWindowAttributes(note_, &key, nullptr, &flags));
  EXPECT_EQ(key, RGB(224, 224, 224));
  EXPECT_EQ(flags, static_cast<DWORD>(LWA_COLORKEY)) << "no constant alpha";
  EXPECT_EQ(Label(kTitleLabelId), W(text::kTitlePlaceholder));
  EXPECT_EQ(Label(kBodyLabelId), W(text::kBodyPlaceholder));
  EXPECT_FALSE(Shows(kTitleEditorId));
  Screenshot("personal_note_built_in");
}

TEST_F(PersonalNoteTest, NoteStoredAtTop100RisesToTop10) {
  Put(u"Left", u"1500");
  Put(u"Top", u"1500");
  StartNote();
  WaitForRise();
  const RECT r = ReadWindow(note_).rect;
  EXPECT_EQ(r.left, Px(1500));
  EXPECT_EQ(r.top, Px(1500 - 150));
}

TEST_F(PersonalNoteTest, UserSkinSmallerThanTheWindowLeavesTheRestTransparentAndClickThrough) {
  const std::wstring picture = ScratchFolder("personal_note") + L"skin.bmp";
  WriteBmp(picture, 120, 140, RGB(70, 130, 200));
  Put(u"Skin", u"2");
  Put(u"UserImage", norvella::win::FromWide(picture));
  Put(u"Left", u"3000");
  Put(u"Top", u"3000");
  StartNote();
  WaitForRise();
  const POINT on_picture = At(1500, 1500);  // 100 by 100 pixels in: the picture
  const POINT beyond = At(2700, 3000);      // 180 by 200: the canvas beyond it
  ASSERT_TRUE(
      WaitUntil([&] { return ScreenPixel(on_picture.x, on_picture.y) == RGB(70, 130, 200); }));
  EXPECT_NE(ScreenPixel(beyond.x, beyond.y), RGB(224, 224, 224));
  EXPECT_NE(ScreenPixel(beyond.x, beyond.y), RGB(70, 130, 200));
  Screenshot("personal_note_user_skin");
  // A click through the cut-out reaches no label of the note; one on the picture does.
  XClick(beyond);
  std::this_thread::sleep_for(500ms);
  EXPECT_FALSE(Shows(kBodyEditorId));
  XClick(At(1200, 1200));
  EXPECT_TRUE(WaitUntil([&] { return Shows(kBodyEditorId); }));
}

// A picture that cannot be shown says so and leaves the built-in skin: the note can be seen and
// its stored texts are loaded, and closing it writes them back, never empty ones.
TEST_F(PersonalNoteTest, MissingUserSkinSaysSoAndKeepsTheBuiltInSkinAndTheTexts) {
  Put(u"Skin", u"2");
  Put(u"UserImage", u"C:\\没有这张图.png");
  Put(u"Caption", u"旧标题");
  Put(u"Text", u"旧正文");
  StartNote(false);
  ExpectMessage(kNoteTitle, W(text::kDrawFailed));
  WaitUntil([&] { return (note_ = FindTopLevel(program_.pid(), kNoteClass, kNoteTitle)); });
  ASSERT_NE(note_, nullptr);
  WaitForRise();
  const POINT paper = At(2000, 1600);  // between two ruled lines
  const COLORREF c = ScreenPixel(paper.x, paper.y);
  EXPECT_GT(GetRValue(c), 240) << "the cream sheet, not the key colour";
  EXPECT_LT(GetBValue(c), 230);
  EXPECT_EQ(Label(kTitleLabelId), L"旧标题");
  EXPECT_EQ(Label(kBodyLabelId), L"旧正文");
  ClickAt(Middle(kClosePlace));
  ASSERT_TRUE(program_.WaitForExit());
  EXPECT_EQ(Stored(u"Caption"), u"旧标题");
  EXPECT_EQ(Stored(u"Text"), u"旧正文");
}

// A note stored off every monitor (a monitor since removed) starts where the screen shows it.
TEST_F(PersonalNoteTest, PositionOffEveryMonitorIsBroughtBack) {
  Put(u"Left", u"30000");
  Put(u"Top", u"600");
  StartNote();
  WaitForRise();
  const RECT r = ReadWindow(note_).rect;
  const int screen = ::GetSystemMetrics(SM_CXSCREEN);
  EXPECT_EQ(r.left, screen - Px(kReachableWidth));
  EXPECT_EQ(r.top, Px(600 - 150));
  EXPECT_LT(r.left, screen);
}

// The system ending the session unloads the note as its close button does.
TEST_F(PersonalNoteTest, SessionEndWritesWhatACloseWrites) {
  Put(u"Left", u"900");
  Put(u"Top", u"900");
  Put(u"Caption", u"标题");
  Put(u"Text", u"正文");
  StartNote();
  WaitForRise();
  ::SendMessageW(note_, WM_QUERYENDSESSION, 0, 0);
  ::SendMessageW(note_, WM_ENDSESSION, TRUE, 0);
  EXPECT_EQ(Stored(u"Left"), u"900");
  EXPECT_EQ(Stored(u"Top"), u"750");
  EXPECT_EQ(Stored(u"Caption"), u"标题");
  EXPECT_EQ(Stored(u"Text"), u"正文");
}

TEST_F(PersonalNoteTest, TitleEditorAndEnterWithAnEmptyTitleBringBackThePlaceholder) {
  StartNote();
  WaitForRise();
  ClickAt(Middle(kTitleRect));
  ASSERT_TRUE(WaitUntil([&] { return Shows(kTitleEditorId); }));
  EXPECT_FALSE(Shows(kTitleLabelId));
  EXPECT_EQ(WindowText(Child(kTitleEditorId)), L"");
  PressKey(VK_RETURN);
  ASSERT_TRUE(WaitUntil([&] { return !Shows(kTitleEditorId); }));
  EXPECT_EQ(Label(kTitleLabelId), W(text::kTitlePlaceholder));
  // With a title typed, Enter shows it.
  ClickAt(Middle(kTitleRect));
  ASSERT_TRUE(WaitUntil([&] { return Shows(kTitleEditorId); }));
  TypeText(L"购物清单");
  PressKey(VK_RETURN);
  ASSERT_TRUE(WaitUntil([&] { return Label(kTitleLabelId) == L"购物清单"; }));
}

// The menu's picture stays in sight while the body is being written, above the body's editor as
// above its label, and opens the menu bar from there.
TEST_F(PersonalNoteTest, MenuPictureShowsWhileTheBodyIsWritten) {
  StartNote();
  WaitForRise();
  const POINT menu = Middle(kMenuPlace);
  COLORREF before = 0;
  ASSERT_TRUE(WaitUntil([&] {
    before = ScreenPixel(menu.x, menu.y);
    return before != RGB(224, 224, 224) && before != RGB(255, 250, 228);
  }));
  ClickAt(At(600, 700));
  ASSERT_TRUE(WaitUntil([&] { return Shows(kBodyEditorId); }));
  TypeText(L"正文");
  EXPECT_TRUE(WaitUntil([&] { return ScreenPixel(menu.x, menu.y) == before; }))
      << "the menu's picture is covered by the editor";
  Screenshot("personal_note_body_editor");
  ClickAt(menu);
  EXPECT_TRUE(WaitUntil([&] {
    return ReadWindow(note_).rect.bottom - ReadWindow(note_).rect.top ==
           Px(kSkinSize.height + kMenuBarExtra);
  }));
}

TEST_F(PersonalNoteTest, CloseWritesPositionAndTexts) {
  Put(u"Left", u"1800");
  Put(u"Top", u"900");
  StartNote();
  WaitForRise();
  ClickAt(Middle(kTitleRect));
  ASSERT_TRUE(WaitUntil([&] { return Shows(kTitleEditorId); }));
  TypeText(L"标题");
  ClickAt(At(600, 1200));
  ASSERT_TRUE(WaitUntil([&] { return Shows(kBodyEditorId); }));
  TypeText(L"正文");
  PressKey(VK_RETURN);
  TypeText(L"第二行");
  ClickAt(Middle(kClosePlace));
  ASSERT_TRUE(program_.WaitForExit());
  EXPECT_EQ(Stored(u"Left"), u"1800");
  EXPECT_EQ(Stored(u"Top"), u"750");
  EXPECT_EQ(Stored(u"Caption"), u"标题");
  EXPECT_EQ(Stored(u"Text"), u"正文\r\n第二行");
}

TEST_F(PersonalNoteTest, RememberTextNoWritesOnlyThePosition) {
  Put(u"RememberText", u"No");
  Put(u"Caption", u"存着的标题");
  Put(u"Text", u"存着的正文");
  StartNote();
  WaitForRise();
  EXPECT_EQ(Label(kTitleLabelId), L"存着的标题") << "the title is read whatever RememberText says";
  EXPECT_EQ(Label(kBodyLabelId), L"");
  ClickAt(Middle(kClosePlace));
  ASSERT_TRUE(program_.WaitForExit());
  EXPECT_EQ(Stored(u"Left"), u"0");
  EXPECT_EQ(Stored(u"Top"), u"0");
  EXPECT_EQ(Stored(u"Caption"), u"存着的标题");
  EXPECT_EQ(Stored(u"Text"), u"存着的正文");
}

TEST_F(PersonalNoteTest, EscExitKeepsTheOldPosition) {
  Put(u"Left", u"600");
  Put(u"Top", u"3000");
  StartNote();
  WaitForRise();
  ASSERT_TRUE(Activate(note_));
  PressKey(VK_ESCAPE);
  ASSERT_TRUE(program_.WaitForExit());
  EXPECT_EQ(Stored(u"Left"), u"600");
  EXPECT_EQ(Stored(u"Top"), u"3000");
}

TEST_F(PersonalNoteTest, NewbStartsASecondNoteToTheRight) {
  StartNote();
  WaitForRise();
  ClickAt(Middle(kNewbRightPlace));
  // The click reaches the note after ClickAt returns: on a busy machine the store was read first.
  EXPECT_TRUE(WaitUntil([&] { return Stored(u"Left") == u"3660" && Stored(u"Top") == u"160"; }));
  HWND second = nullptr;
  ASSERT_TRUE(WaitUntil(
      [&] { return (second = FindTopLevel(program_.pid(), kNoteClass, kNoteTitle, true, true)); },
      10000ms));
  RECT r{};
  WaitUntil([&] {
    std::this_thread::sleep_for(150ms);
    ::GetWindowRect(second, &r);
    return r.top == Px(10);
  });
  EXPECT_EQ(r.left, Px(3660));
  EXPECT_EQ(r.top, Px(10));
  KillProcessOf(second);
}

TEST_F(PersonalNoteTest, QuickSaveThreeTimesGivesFilesOneTwoThree) {
  const std::wstring folder = ScratchFolder("quick_save");
  for (int n = 1; n <= 3; ++n) ::DeleteFileW((folder + W(QuickSaveFileName(n))).c_str());
  std::wstring chosen = folder;
  chosen.pop_back();  // as the hub stores it, without the last backslash
  Put(u"FastSavePath", norvella::win::FromWide(chosen));
  Put(u"Caption", u"清单");
  Put(u"Text", u"牛奶\r\n面包");
  StartNote();
  WaitForRise();
  for (int n = 1; n <= 3; ++n) {
    OpenMenuBar();
    Screenshot("personal_note_menu_bar");
    ClickMenuIcon(720);
    const HWND box = WaitForMessage(W(text::kSavedCaption));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(ReadWindow(note_).visible) << "the note hides while its message shows";
    EXPECT_EQ(MessageText(box), L"已经将您所输入的内容快速保存至指定位置。");
    Answer(box);
    ASSERT_TRUE(WaitUntil([&] { return ReadWindow(note_).visible; }));
  }
  for (int n = 1; n <= 3; ++n) {
    const auto bytes = ReadBytes(folder + W(QuickSaveFileName(n)));
    ASSERT_TRUE(bytes) << n;
    EXPECT_EQ(Narrow(*bytes), L"清单\r\n\r\n牛奶\r\n面包\r\n\r\n");
  }
}

// F7 appends the clipboard to the body wherever the focus is; F2 brings a hidden note back.
TEST_F(PersonalNoteTest, HotKeys) {
  Put(u"Text", u"甲");
  StartNote();
  WaitForRise();
  OtherProgram other;
  ASSERT_TRUE(Activate(other.window()));
  SetClipboardText(L"乙");
  PressKey(VK_F7);
  EXPECT_TRUE(WaitUntil([&] { return Label(kBodyLabelId) == L"甲乙"; }));
  ::ShowWindow(note_, SW_HIDE);
  PressKey(VK_F2);
  EXPECT_TRUE(WaitUntil([&] { return ReadWindow(note_).visible; }));
}

// F7 while the body is being written: the text goes to the end and so does the caret, so that
// what is typed next follows it; with the clipboard held by another program nothing changes and
// the caret stays where it was.
TEST_F(PersonalNoteTest, F7WhileWritingTheBodyKeepsTheTypingInPlace) {
  StartNote();
  WaitForRise();
  ClickAt(At(600, 700));
  ASSERT_TRUE(WaitUntil([&] { return Shows(kBodyEditorId); }));
  TypeText(L"甲");
  SetClipboardText(L"乙");
  PressKey(VK_F7);
  ASSERT_TRUE(WaitUntil([&] { return WindowText(Child(kBodyEditorId)) == L"甲乙"; }));
  TypeText(L"丙");
  EXPECT_TRUE(WaitUntil([&] { return WindowText(Child(kBodyEditorId)) == L"甲乙丙"; }));
  PressKey(VK_HOME);
  {
    ClipboardHolder holder;
    ASSERT_TRUE(holder.holding());
    PressKey(VK_F7);
    std::this_thread::sleep_for(400ms);  // a few polls
    TypeText(L"丁");
    EXPECT_TRUE(WaitUntil([&] { return WindowText(Child(kBodyEditorId)) == L"丁甲乙丙"; }));
  }
}

// "保存标题" asks, then writes "Caption" whatever "RememberText" says; the note hides while each
// of its messages shows.
TEST_F(PersonalNoteTest, SaveTitleAsksThenWritesTheCaption) {
  Put(u"RememberText", u"No");
  StartNote();
  WaitForRise();
  ClickAt(Middle(kTitleRect));
  ASSERT_TRUE(WaitUntil([&] { return Shows(kTitleEditorId); }));
  TypeText(L"新标题");
  OpenMenuBar();
  ClickMenuIcon(1680);
  const HWND question = WaitForMessage(W(text::kSaveTitleCaption));
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(MessageText(question), W(text::kAskSaveTitle));
  EXPECT_FALSE(ReadWindow(note_).visible);
  Answer(question, IDOK);
  ExpectMessage(W(text::kNoticeCaption), W(text::kTitleSaved));
  EXPECT_EQ(Stored(u"Caption"), u"新标题");
  EXPECT_TRUE(WaitUntil([&] { return ReadWindow(note_).visible; }));
  EXPECT_EQ(Label(kTitleLabelId), L"新标题");
}

// The note alone in a folder, without the hub: its button says so.
TEST_F(PersonalNoteTest, HubThatCannotStartIsReported) {
  const std::wstring lone = ScratchFolder("lone-personal-note") + L"NorvellaA.exe";
  ASSERT_TRUE(::CopyFileW(DistPath(suite::Program::PersonalNote).c_str(), lone.c_str(), FALSE));
  ASSERT_EQ(::GetFileAttributesW((ScratchFolder("lone-personal-note") + L"NVGuide.exe").c_str()),
            INVALID_FILE_ATTRIBUTES);
  StartNote(true, lone);
  WaitForRise();
  OpenMenuBar();
  ClickMenuIcon(2160);
  const HWND box = WaitForMessage(W(text::kErrorCaption));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageText(box), W(text::kHubFailed));
  EXPECT_FALSE(ReadWindow(note_).visible);
  Answer(box);
  EXPECT_TRUE(WaitUntil([&] { return ReadWindow(note_).visible; }));
}

TEST_F(PersonalNoteTest, QuickSaveOfAnEmptyBodyAsksForText) {
  StartNote();
  WaitForRise();
  OpenMenuBar();
  ClickMenuIcon(720);
  ExpectMessage(W(text::kNoticeCaption), W(text::kNothingToSave));
}

TEST_F(PersonalNoteTest, QuickSaveToAMissingFolderSaysSoAndWritesNothing) {
  const std::wstring missing = L"C:\\没有的文件夹";
  Put(u"FastSavePath", norvella::win::FromWide(missing));
  Put(u"Text", u"正文");
  StartNote();
  WaitForRise();
  OpenMenuBar();
  ClickMenuIcon(720);
  ExpectMessage(W(text::kErrorCaption), W(text::kQuickSaveFailed) + missing);
  EXPECT_EQ(::GetFileAttributesW(missing.c_str()), INVALID_FILE_ATTRIBUTES);
  wchar_t desktop[MAX_PATH] = {};
  ::SHGetFolderPathW(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, 0, desktop);
  EXPECT_EQ(::GetFileAttributesW((std::wstring(desktop) + L"\\" + W(QuickSaveFileName(1))).c_str()),
            INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(program_.Running());
  // The note shows itself again once the message has closed.
  EXPECT_TRUE(WaitUntil([&] { return ReadWindow(note_).visible; }));
}

class ReminderTest : public PersonalNoteTest {
 protected:
  HWND OpenReminder() {
    OpenMenuBar();
    ClickMenuIcon(1200);
    HWND window = nullptr;
    WaitUntil([&] {
      return (window = FindTopLevel(program_.pid(), personal_note::win::kReminderClass));
    });
    return window;
  }
  static void Choose(HWND window, int id, int position) {
    const HWND list = FindDescendant(window, id);
    ::SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(position), 0);
    ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(list));
  }
  static bool TrayShows() {
    const HWND tray = ::FindWindowW(nullptr, kWineTray);
    return tray && ::IsWindowVisible(tray);
  }
};

// Armed for the next minute: the note hides behind its tray icon and comes back within that
// minute, with the keys and the icon gone.
TEST_F(ReminderTest, ArmedForTheNextMinuteComesBackWithinIt) {
  StartNote();
  WaitForRise();
  const HWND window = OpenReminder();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(ReadWindow(note_).visible);
  Screenshot("personal_note_reminder");
  SYSTEMTIME now{};
  ::GetLocalTime(&now);
  if (now.wSecond > 45) {  // the keys are read before the minute comes, even on a busy machine
    std::this_thread::sleep_for(std::chrono::seconds(61 - now.wSecond));
    ::GetLocalTime(&now);
  }
  const int minute = (now.wMinute + 1) % 60;
  const int hour = (now.wHour + (now.wMinute == 59 ? 1 : 0)) % 24;
  Choose(window, ReminderControlId(ReminderCtl::Hour), hour);
  Choose(window, ReminderControlId(ReminderCtl::Minute), minute);
  ::PostMessageW(window, WM_COMMAND, IDOK, 0);
  ExpectMessage(W(text::kReminderCaption), W(ReminderSetMessage(hour, minute)));
  EXPECT_EQ(Stored(u"Hour"), norvella::win::FromWide(std::to_wstring(hour)));
  EXPECT_EQ(Stored(u"Minute"), norvella::win::FromWide(std::to_wstring(minute)));
  EXPECT_FALSE(ReadWindow(note_).visible);
  EXPECT_TRUE(TrayShows());
  ASSERT_TRUE(WaitUntil([&] { return ReadWindow(note_).visible; }, 125000ms));
  SYSTEMTIME shown{};
  ::GetLocalTime(&shown);
  EXPECT_EQ(shown.wMinute, minute);
  EXPECT_EQ(Stored(u"Hour"), u"<missing>");
  EXPECT_EQ(Stored(u"Minute"), u"<missing>");
  EXPECT_TRUE(WaitUntil([&] { return !TrayShows(); }));
}

TEST_F(ReminderTest, DateOptionWritesTheRunValue) {
  StartNote();
  WaitForRise();
  const HWND window = OpenReminder();
  ASSERT_NE(window, nullptr);
  const HWND option = FindDescendant(window, ReminderControlId(ReminderCtl::DateOption));
  ::SendMessageW(option, BM_SETCHECK, BST_CHECKED, 0);
  ::SendMessageW(window, WM_COMMAND,
                 MAKEWPARAM(ReminderControlId(ReminderCtl::DateOption), BN_CLICKED),
                 reinterpret_cast<LPARAM>(option));
  EXPECT_TRUE(::IsWindowEnabled(FindDescendant(window, ReminderControlId(ReminderCtl::Month))));
  Choose(window, ReminderControlId(ReminderCtl::Month), 11);
  Choose(window, ReminderControlId(ReminderCtl::Day), 30);
  Choose(window, ReminderControlId(ReminderCtl::Hour), 8);
  Choose(window, ReminderControlId(ReminderCtl::Minute), 0);
  ::PostMessageW(window, WM_COMMAND, IDOK, 0);
  ExpectMessage(W(text::kReminderCaption), W(ReminderSetMessage(8, 0)));
  EXPECT_EQ(Stored(u"Month"), u"11");
  EXPECT_EQ(Stored(u"Day"), u"30");
  EXPECT_EQ(RunValue(L"NorvellaA"), DistPath(suite::Program::PersonalNote));
}

// After Explorer restarts, the hidden note's icon comes back: without it the note could not be
// reached. The icon is taken away as a new taskbar would not know it, then "TaskbarCreated" is
// announced.
TEST_F(ReminderTest, IconComesBackWhenTheTaskbarIsMadeAgain) {
  StartNote();
  WaitForRise();
  OpenMenuBar();
  ClickMenuIcon(2640);
  ExpectMessage(W(text::kHiddenCaption), W(text::kHiddenToTray));
  ASSERT_TRUE(TrayShows());
  const HWND window = FindTopLevel(program_.pid(), personal_note::win::kReminderClass, {}, false);
  ASSERT_NE(window, nullptr);
  NOTIFYICONDATAW icon{};
  icon.cbSize = NOTIFYICONDATAW_V2_SIZE;
  icon.hWnd = window;
  icon.uID = personal_note::win::kTrayIconId;
  ASSERT_TRUE(::Shell_NotifyIconW(NIM_DELETE, &icon));
  ASSERT_TRUE(WaitUntil([&] { return !TrayShows(); }));
  ::PostMessageW(window, ::RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
  EXPECT_TRUE(WaitUntil([&] { return TrayShows(); }));
}

// The reminder window answers the keyboard as a dialog does: it opens with the focus on the hour
// list, Tab goes on to the minute list, Esc cancels as the Cancel picture does and Enter sets the
// reminder as OK does.
TEST_F(ReminderTest, KeyboardMovesThroughTheListsEscCancelsEnterSets) {
  StartNote();
  WaitForRise();
  HWND window = OpenReminder();
  ASSERT_NE(window, nullptr);
  const auto focus = [&] {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    ::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &info);
    return info.hwndFocus;
  };
  const HWND hour = FindDescendant(window, ReminderControlId(ReminderCtl::Hour));
  const HWND minute = FindDescendant(window, ReminderControlId(ReminderCtl::Minute));
  ASSERT_TRUE(WaitUntil([&] { return focus() == hour; })) << "the hour list has the focus";
  PressKey(VK_TAB);
  EXPECT_TRUE(WaitUntil([&] { return focus() == minute; }));
  PressKey(VK_ESCAPE);
  ASSERT_TRUE(WaitUntil([&] { return ReadWindow(note_).visible; }));
  EXPECT_TRUE(WaitUntil([&] { return !::IsWindow(window); }));
  EXPECT_EQ(Stored(u"Hour"), u"<missing>");

  // Alt+F4 in a list closes the window as its close box does: it cancels.
  window = OpenReminder();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(WaitUntil(
      [&] { return focus() == FindDescendant(window, ReminderControlId(ReminderCtl::Hour)); }));
  PressKey(VK_F4, {VK_MENU});
  ASSERT_TRUE(WaitUntil([&] { return ReadWindow(note_).visible; }));
  EXPECT_TRUE(WaitUntil([&] { return !::IsWindow(window); }));
  EXPECT_EQ(Stored(u"Hour"), u"<missing>");

  window = OpenReminder();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(WaitUntil(
      [&] { return focus() == FindDescendant(window, ReminderControlId(ReminderCtl::Hour)); }));
  // The lists open at the present minute, a reminder that would fire at once and be gone from
  // the store: twelve hours on, it stays.
  SYSTEMTIME now{};
  ::GetLocalTime(&now);
  Choose(window, ReminderControlId(ReminderCtl::Hour), (now.wHour + 12) % 24);
  PressKey(VK_RETURN);
  const HWND box = WaitForMessage(W(text::kReminderCaption));
  ASSERT_NE(box, nullptr);
  Answer(box);
  EXPECT_NE(Stored(u"Hour"), u"<missing>");
}

TEST_F(ReminderTest, HideToTrayAndBackByTheIcon) {
  StartNote();
  WaitForRise();
  OpenMenuBar();
  ClickMenuIcon(2640);
  ExpectMessage(W(text::kHiddenCaption), W(text::kHiddenToTray));
  EXPECT_FALSE(ReadWindow(note_).visible);
  ASSERT_TRUE(TrayShows());
  // The pointer passing over the icon brings the note back.
  RECT tray{};
  ::GetWindowRect(::FindWindowW(nullptr, kWineTray), &tray);
  MoveMouse(tray.left + 8, tray.bottom - 8);
  MoveMouse(tray.left + 10, tray.bottom - 10);
  EXPECT_TRUE(WaitUntil([&] { return ReadWindow(note_).visible; }));
  EXPECT_TRUE(WaitUntil([&] { return !TrayShows(); }));
}

}  // namespace
}  // namespace norvella::e2e
