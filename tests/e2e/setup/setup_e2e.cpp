// NV_Setup under Wine, from an installer folder laid out as dist/ is: an install into a folder
// whose name has a space and Chinese characters, the uninstall that follows, a failing install,
// the upgrade and newer-version paths, and a refused folder.
#include <windows.h>
#include <gtest/gtest.h>
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/suite_layout.h"
#include "common/win/wide.h"
#include "setup/controls.h"
#include "setup/texts.h"
#include "setup/win/control_ids.h"
#include "tests/e2e/harness/harness.h"

namespace norvella::e2e {
namespace {

using setup::ConfirmControl;
using setup::FinishControl;
using setup::Page;
using setup::ProgressControl;
using setup::WizardControl;
using setup::win::ControlId;

constexpr wchar_t kCaption[] = L"Norvella安装程序";
// The centre of the picture button at the bottom right of every page (uninstall, cancel, finish).
constexpr TwipPoint kBottomButton{7920 + 937, 5640 + 360};
// Uninstall entry under HKEY_LOCAL_MACHINE that every helper below reads or writes; SetUp and
// TearDown delete it, so each test starts with no entry unless it seeds values through WriteEntry.
const std::wstring kEntryKey = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Norvella";

// Turns the suite's UTF-16 names into std::wstring so they can be joined with paths and passed to
// the wide Win32 calls.
std::wstring W(std::u16string_view text) { return norvella::win::ToWide(text); }

bool Exists(const std::wstring& path) {
  // Any attribute result counts, so a folder exists here as well as a file; the tests use this for
  // both.
  return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The whole file as raw bytes, so an installed file and its source can be compared byte for byte.
std::string Bytes(const std::wstring& path) {
  const win::UniqueFile in(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  // A file that cannot be opened yields this marker rather than an empty string, so a missing
  // target never equals an empty source; two missing files still compare equal.
  if (!in) return "<missing>";
  std::string bytes;
  char buffer[65536];
  DWORD read = 0;
  // Reads in 64 KiB chunks and stops when ReadFile fails or reports zero bytes, which is how it
  // signals end of file.
  while (::ReadFile(in.get(), buffer, sizeof buffer, &read, nullptr) && read > 0)
    bytes.append(buffer, read);
  return bytes;
}

// A shell folder by CSIDL; the call's result is not checked and the buffer starts zeroed.
std::wstring ShellFolder(int csidl) {
  wchar_t path[MAX_PATH] = {};
  ::SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path);
  return path;
}

// A string value of the uninstall entry, or nullopt when the key or value is absent or not REG_SZ;
// EXPECT_FALSE on the result is how tests show the entry is gone.
std::optional<std::wstring> EntryValue(const wchar_t* name) {
  wchar_t data[1024] = {};
  // RegGetValueW takes the size in bytes: 1024 wide characters make 2048.
  DWORD size = sizeof data;
  if (::RegGetValueW(HKEY_LOCAL_MACHINE, kEntryKey.c_str(), name, RRF_RT_REG_SZ, nullptr, data,
                     &size) != ERROR_SUCCESS)
    return std::nullopt;
  return std::wstring(data);
}

// ASSERT_EQ inside a void helper returns from this helper only, not from the calling test.
void WriteEntry(const wchar_t* name, const std::wstring& value) {
  HKEY key = nullptr;
  ASSERT_EQ(::RegCreateKeyExW(HKEY_LOCAL_MACHINE, kEntryKey.c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                              nullptr, &key, nullptr),
            ERROR_SUCCESS);
  ::RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
  ::RegCloseKey(key);
}

// The result is ignored, so deleting an entry that does not exist is harmless in SetUp and
// TearDown.
void DeleteEntry() { ::RegDeleteKeyW(HKEY_LOCAL_MACHINE, kEntryKey.c_str()); }

// A shortcut's target, empty when it cannot be read.
std::wstring LinkTarget(const std::wstring& link) {
  ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  IShellLinkW* shell_link = nullptr;
  // Any failed step (creating the link object, the IPersistFile query, Load or GetPath) leaves the
  // target empty, and an empty target fails the comparison in the test.
  if (FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&shell_link))))
    return {};
  std::wstring target;
  IPersistFile* file = nullptr;
  if (SUCCEEDED(shell_link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
    if (SUCCEEDED(file->Load(link.c_str(), STGM_READ))) {
      wchar_t path[MAX_PATH] = {};
      if (SUCCEEDED(shell_link->GetPath(path, MAX_PATH, nullptr, 0))) target = path;
    }
    file->Release();
  }
  // The IPersistFile reference is released on its own branch; this releases the link object on
  // every path past creation.
  shell_link->Release();
  return target;
}

// Names directly inside `folder`, without the . and .. entries, in the order
// FindFirstFileW/FindNextFileW return them; a folder that is missing gives an empty list.
std::vector<std::wstring> FilesIn(const std::wstring& folder) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found;
  const HANDLE find = ::FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring name = found.cFileName;
    if (name != L"." && name != L"..") names.push_back(name);
  } while (::FindNextFileW(find, &found));
  ::FindClose(find);
  return names;
}

// The installer's folder: dist/ as tools/test builds it, without `leave_out`. A hub that is not
// built yet is stood in for by another program of the suite, so that the layout is complete.
std::wstring InstallerFolder(const std::string& name, std::u16string_view leave_out = {}) {
  // File names are appended straight onto this path, so the scratch folder is joined without
  // adding a separator here.
  const std::wstring folder = ScratchFolder(name);
  std::vector<std::u16string_view> files = {suite::kIconFile, suite::kUserSkinFile,
                                            suite::kLicenceFile};
  for (const suite::Program program : suite::kPrograms) files.push_back(suite::FileName(program));
  for (const std::u16string_view file : files) {
    const std::wstring target = folder + W(file);
    ::DeleteFileW(target.c_str());
    // The left-out file is deleted above but never copied, which is how a test builds a folder
    // with one program missing.
    if (file == leave_out) continue;
    std::wstring source = DistPath(W(file));
    if (!Exists(source) && file == suite::FileName(suite::Program::Hub))
      source = DistPath(suite::Program::SiteLauncher);
    ::CopyFileW(source.c_str(), target.c_str(), FALSE);
  }
  return folder;
}

// The installer's window that `find` gives once it shows `page`, told by the page's first control.
template <typename FindWindow>
HWND WaitForPage(FindWindow find, Page page, std::chrono::milliseconds timeout) {
  // Reset on each poll, so a window that shows and then loses the page's first control does not
  // count, and a timeout returns null.
  HWND found = nullptr;
  WaitUntil(
      [&] {
        const HWND window = find();
        found =
            window && FindDescendant(window, setup::win::FirstControlId(page)) ? window : nullptr;
        return found != nullptr;
      },
      timeout);
  return found;
}

// Drives one run of NV_Setup.exe started from an installer folder, finding its pages by process id
// and caption.
class Installer {
 public:
  explicit Installer(const std::wstring& folder) {
    ParkPointer();
    program_ = Program::Start(folder + L"NV_Setup.exe", folder);
  }
  Program& program() { return program_; }

  // The page that shows now, told by its first control.
  HWND PageShown(Page page, std::chrono::milliseconds timeout = 8000ms) {
    // Only windows of this process with the installer's caption count, so an uninstaller's copy in
    // another process is not found here.
    return WaitForPage([&] { return FindWindowOf(program_.pid(), kCaption); }, page, timeout);
  }
  // Control ids are derived from the page and the control's index, so the same index on two pages
  // names two different windows.
  static HWND Control(HWND window, Page page, ControlIndex control) {
    return FindDescendant(window, ControlId(page, control));
  }
  // A click on a picture of the window, at twips from its top-left corner.
  static void ClickAt(HWND window, int x_twips, int y_twips) {
    RECT r{};
    ::GetWindowRect(window, &r);
    // Twips are converted with Px and added to the window's screen position, not its client area.
    const int x = r.left + Px(x_twips);
    const int y = r.top + Px(y_twips);
    MoveMouse(x - 3, y - 3);  // over the normal picture first: its hot twin swaps in
    Click(x, y);
  }
  static void ClickControl(HWND control) {
    RECT r{};
    ::GetWindowRect(control, &r);
    // The click goes to the control's centre in screen coordinates, as a user's click would.
    Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }

 private:
  Program program_;
};

// Null-safe: a control that was not found counts as hidden.
bool Visible(HWND control) { return control && ::IsWindowVisible(control); }

// The page that the installed uninstaller's temporary copy shows: the program started from the
// installation folder hands over to a copy of itself in another process.
HWND CopysPage(const Program& started, Page page, std::chrono::milliseconds timeout = 8000ms) {
  // Looks for the caption in any process but `started`, since the started uninstaller hands the
  // pages over to its copy.
  return WaitForPage([&] { return FindWindowOfAnotherProcess(started.pid(), kCaption); }, page,
                     timeout);
}

// Installs the suite from `source` into `folder` through the first page, and finishes without
// starting it.
void InstallInto(const std::wstring& source, const std::wstring& folder) {
  Installer installer(source);
  // The installer shows the wizard page here because SetUp removed the uninstall entry.
  const HWND wizard = installer.PageShown(Page::Wizard);
  ASSERT_TRUE(wizard);
  ::SendMessageW(Installer::Control(wizard, Page::Wizard, WizardControl::FolderBox), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(folder.c_str()));
  // The point that starts the install: the same twips the other tests click before they wait for
  // the progress page.
  Installer::ClickAt(wizard, 3650 + 1485, 2600 + 480);
  // Copying can take longer than the default 8 seconds, so the finish page gets 15.
  const HWND finish = installer.PageShown(Page::Finish, 15000ms);
  ASSERT_TRUE(finish);
  ::SendMessageW(Installer::Control(finish, Page::Finish, FinishControl::RunBox), BM_CLICK, 0, 0);
  // RunBox starts checked, so the BM_CLICK above unchecks it and this finish click ends without
  // starting the suite.
  Installer::ClickAt(finish, kBottomButton.x, kBottomButton.y);
  // A failed ASSERT returns only from InstallInto; the calling test then carries on with its own
  // checks.
  ASSERT_TRUE(installer.program().WaitForExit());
}

class SetupE2e : public ::testing::Test {
 protected:
  void SetUp() override { DeleteEntry(); }
  void TearDown() override { DeleteEntry(); }
  // Records the addresses the programs open, so tests can check the last one opened after
  // finishing.
  OpenedAddresses addresses_;
};

TEST_F(SetupE2e, InstallsTheSuiteThenUninstallsItLeavingTheUsersFile) {
  const std::wstring source = InstallerFolder("setup_source");
  // No trailing separator here; the box gets one added below, and the expected paths append their
  // own.
  const std::wstring folder = L"C:\\测试 目录\\Norvella";
  Installer installer(source);
  HWND wizard = installer.PageShown(Page::Wizard);
  ASSERT_TRUE(wizard);
  // With no uninstall entry, the folder box offers the default folder.
  EXPECT_EQ(WindowText(Installer::Control(wizard, Page::Wizard, WizardControl::FolderBox)),
            L"C:\\Program Files\\Kelmora\\Norvella\\");
  // The folder box stays hidden until the custom label is clicked.
  EXPECT_FALSE(Visible(Installer::Control(wizard, Page::Wizard, WizardControl::FolderBox)));
  Screenshot("setup_wizard");

  Installer::ClickControl(Installer::Control(wizard, Page::Wizard, WizardControl::CustomLabel));
  const HWND box = Installer::Control(wizard, Page::Wizard, WizardControl::FolderBox);
  // The wizard reacts in its own process, so visibility is polled instead of being checked once.
  ASSERT_TRUE(WaitUntil([&] { return Visible(box); }));
  EXPECT_EQ(WindowText(Installer::Control(wizard, Page::Wizard, WizardControl::CustomLabel)),
            L"自定义安装>>");
  ::SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>((folder + L"\\").c_str()));
  Screenshot("setup_wizard_custom");

  Installer::ClickAt(wizard, 3650 + 1485, 2600 + 480);
  const HWND progress = installer.PageShown(Page::Progress);
  ASSERT_TRUE(progress);
  // The result is not asserted: the wait only times the screenshot to the copying step.
  WaitUntil([&] {
    return WindowText(Installer::Control(progress, Page::Progress, ProgressControl::StepText))
               .find(L"复制文件") != std::wstring::npos;
  });
  QuickScreenshot("setup_progress");

  const HWND finish = installer.PageShown(Page::Finish, 15000ms);
  ASSERT_TRUE(finish);
  const HWND run_box = Installer::Control(finish, Page::Finish, FinishControl::RunBox);
  EXPECT_TRUE(Visible(run_box));
  // The run box starts checked, so finishing as is would start the suite.
  EXPECT_EQ(::SendMessageW(run_box, BM_GETCHECK, 0, 0), BST_CHECKED);
  Screenshot("setup_finish_install");

  // The layout, byte for byte from the installer's folder.
  for (const suite::InstalledFile& file : suite::kInstalledFiles)
    EXPECT_EQ(Bytes(folder + L"\\" + W(file.target)), Bytes(source + W(file.source)))
        << W(file.target).size();
  // The shortcuts and their targets.
  EXPECT_EQ(LinkTarget(ShellFolder(CSIDL_DESKTOPDIRECTORY) + L"\\Norvella.lnk"),
            folder + L"\\NVGuide.exe");
  // The start menu group under the programs folder shared by all users.
  const std::wstring group = ShellFolder(CSIDL_COMMON_PROGRAMS) + L"\\Kelmora\\Norvella";
  for (const suite::Shortcut& link : suite::kStartMenuShortcuts)
    EXPECT_EQ(LinkTarget(group + L"\\" + W(link.file_name)), folder + L"\\" + W(link.target));
  // The desktop shortcut is made only on the desktop; none is left beside the installer.
  EXPECT_FALSE(Exists(source + L"Norvella.lnk"));
  // The six values of the uninstall entry.
  EXPECT_EQ(EntryValue(L"DisplayIcon"), folder + L"\\NVGuide.exe");
  EXPECT_EQ(EntryValue(L"DisplayName"), L"Norvella");
  EXPECT_EQ(EntryValue(L"DisplayVersion"), L"2.6");
  EXPECT_EQ(EntryValue(L"Publisher"), L"Kelmora");
  EXPECT_EQ(EntryValue(L"UninstallString"), L"\"" + folder + L"\\Uninstall.exe\"");
  EXPECT_EQ(EntryValue(L"URLInfoAbout"), L"https://www.kelmora.cn/team/");

  // Finishing without starting the suite opens the community site and ends.
  ::SendMessageW(run_box, BM_CLICK, 0, 0);
  // Having unchecked the run box, this finish click must open the community site rather than start
  // the suite.
  Installer::ClickAt(finish, kBottomButton.x, kBottomButton.y);
  EXPECT_TRUE(installer.program().WaitForExit());
  EXPECT_TRUE(WaitUntil([&] { return !addresses_.Opened().empty(); }));
  EXPECT_EQ(addresses_.Opened().back(), L"https://bbs.kelmora.cn/");

  // The user's own file in the installation folder, then the uninstall.
  const std::wstring users_file = folder + L"\\我的笔记.txt";
  {
    // The handle closes at the end of this block, before the uninstaller starts.
    const win::UniqueFile out(::CreateFileW(users_file.c_str(), GENERIC_WRITE, 0, nullptr,
                                            CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    ::WriteFile(out.get(), "mine", 4, &written, nullptr);
  }
  // Started from the same source folder: with the entry in place, the program shows the confirm
  // page instead of the wizard.
  Installer uninstaller(source);
  const HWND confirm = uninstaller.PageShown(Page::Confirm);
  ASSERT_TRUE(confirm);
  EXPECT_EQ(WindowText(Installer::Control(confirm, Page::Confirm, ConfirmControl::FolderBox)),
            folder);
  EXPECT_EQ(WindowText(Installer::Control(confirm, Page::Confirm, ConfirmControl::Question)),
            L"检测到您的系统上已经安装了 NorvellaV2.6\r您确认要卸载吗？单击 下一步 继续，单击 取消 "
            L"退出向导。\r\rNorvella的程序路径：");
  Screenshot("setup_uninstall_confirm");
  Installer::ClickAt(confirm, kBottomButton.x, kBottomButton.y);
  const HWND done = uninstaller.PageShown(Page::Finish, 15000ms);
  ASSERT_TRUE(done);
  EXPECT_FALSE(Visible(Installer::Control(done, Page::Finish, FinishControl::RunBox)));
  // The kept-folder notice shows because the user's file keeps the installation folder from being
  // removed.
  EXPECT_TRUE(Visible(Installer::Control(done, Page::Finish, FinishControl::KeptFolder)));
  Screenshot("setup_finish_uninstall");
  // Counting first lets the wait below detect a newly opened address even though one was opened
  // earlier.
  const auto opened_before = addresses_.Opened().size();
  Installer::ClickAt(done, kBottomButton.x, kBottomButton.y);
  EXPECT_TRUE(uninstaller.program().WaitForExit());
  EXPECT_TRUE(WaitUntil([&] { return addresses_.Opened().size() > opened_before; }));

  // Only the user's file remains; every installed file is gone.
  EXPECT_EQ(FilesIn(folder), std::vector<std::wstring>{L"我的笔记.txt"});
  EXPECT_FALSE(Exists(ShellFolder(CSIDL_DESKTOPDIRECTORY) + L"\\Norvella.lnk"));
  EXPECT_FALSE(Exists(group));
  // The entry is gone as a whole, so its version value can no longer be read.
  EXPECT_FALSE(EntryValue(L"DisplayVersion"));
}

TEST_F(SetupE2e, TheInstalledUninstallerLeavesNoProgramFileBehind) {
  const std::wstring folder = L"C:\\卸载 测试\\Norvella";
  InstallInto(InstallerFolder("setup_source"), folder);
  ASSERT_TRUE(Exists(folder + L"\\Uninstall.exe"));
  // Started as the entry and the start menu start it: it hands over to a copy of itself.
  ParkPointer();
  // Started from inside the installation folder, as the entry's UninstallString and the start menu
  // start it.
  Program uninstaller = Program::Start(folder + L"\\Uninstall.exe", folder);
  const HWND confirm = CopysPage(uninstaller, Page::Confirm);
  ASSERT_NE(confirm, nullptr);
  // The started process exits once its copy shows the confirm page.
  EXPECT_TRUE(uninstaller.WaitForExit());
  DWORD copy_pid = 0;
  ::GetWindowThreadProcessId(confirm, &copy_pid);
  // The copy's handle is opened before the clicks, while its pid is still live, so its exit can
  // still be waited on afterwards.
  const win::UniqueHandle copy(::OpenProcess(SYNCHRONIZE, FALSE, copy_pid));
  Installer::ClickAt(confirm, kBottomButton.x, kBottomButton.y);
  const HWND done = CopysPage(uninstaller, Page::Finish, 15000ms);
  ASSERT_NE(done, nullptr);
  Installer::ClickAt(done, kBottomButton.x, kBottomButton.y);
  // Only once the copy has ended are the folder and its parent checked, so neither may remain.
  EXPECT_EQ(::WaitForSingleObject(copy.get(), 5000), WAIT_OBJECT_0);
  EXPECT_FALSE(Exists(folder));
  EXPECT_FALSE(Exists(L"C:\\卸载 测试"));
  EXPECT_FALSE(EntryValue(L"DisplayVersion"));
}

TEST_F(SetupE2e, ARunningNoteStopsTheUninstallAndTheKeptUninstallerFinishesTheJob) {
  const std::wstring source = InstallerFolder("setup_source");
  const std::wstring folder = L"C:\\便利贴 在用\\Norvella";
  InstallInto(source, folder);
  // The installed note program is started so that it runs while the uninstall is attempted.
  Program note = Program::Start(folder + L"\\NorvellaB.exe", folder);
  ASSERT_TRUE(note.started());
  ::WaitForInputIdle(note.handle(), 8000);

  Installer uninstaller(source);
  const HWND confirm = uninstaller.PageShown(Page::Confirm);
  ASSERT_TRUE(confirm);
  Installer::ClickAt(confirm, kBottomButton.x, kBottomButton.y);
  const HWND progress = uninstaller.PageShown(Page::Progress);
  ASSERT_TRUE(progress);
  const HWND headline = Installer::Control(progress, Page::Progress, ProgressControl::Headline);
  ASSERT_TRUE(WaitUntil(
      [&] { return WindowText(headline) == L"以下文件无法删除，请先关闭所有的便利贴后重试："; },
      8000ms));
  EXPECT_EQ(WindowText(Installer::Control(progress, Page::Progress, ProgressControl::StepText)),
            L"NorvellaB.exe");
  Screenshot("setup_uninstall_in_use");
  // While the note runs, the finish page does not show within half a second.
  EXPECT_FALSE(uninstaller.PageShown(Page::Finish, 500ms));
  // The entry stays, and so does the uninstaller it starts.
  EXPECT_EQ(EntryValue(L"UninstallString"), L"\"" + folder + L"\\Uninstall.exe\"");
  EXPECT_TRUE(Exists(folder + L"\\Uninstall.exe"));
  // The bottom button on the stopped progress page ends the uninstaller.
  Installer::ClickAt(progress, kBottomButton.x, kBottomButton.y);
  EXPECT_TRUE(uninstaller.program().WaitForExit());

  // With the note ended, the kept Uninstall.exe runs the uninstall to its end.
  note.Kill();
  ASSERT_TRUE(note.WaitForExit());
  ParkPointer();
  Program second = Program::Start(folder + L"\\Uninstall.exe", folder);
  const HWND again = CopysPage(second, Page::Confirm);
  ASSERT_NE(again, nullptr);
  Installer::ClickAt(again, kBottomButton.x, kBottomButton.y);
  const HWND done = CopysPage(second, Page::Finish, 15000ms);
  ASSERT_NE(done, nullptr);
  DWORD copy_pid = 0;
  ::GetWindowThreadProcessId(done, &copy_pid);
  const win::UniqueHandle copy(::OpenProcess(SYNCHRONIZE, FALSE, copy_pid));
  Installer::ClickAt(done, kBottomButton.x, kBottomButton.y);
  EXPECT_EQ(::WaitForSingleObject(copy.get(), 5000), WAIT_OBJECT_0);
  // The parent folder made for the install is removed with the installation folder.
  EXPECT_FALSE(Exists(L"C:\\便利贴 在用"));
  EXPECT_FALSE(EntryValue(L"DisplayVersion"));
}

TEST_F(SetupE2e, AMissingProgramStopsTheInstallWithCode53AndLeavesNothing) {
  // Bytora.exe is left out of the installer folder, so the install cannot complete.
  const std::wstring source = InstallerFolder("setup_source_without_bytora", u"Bytora.exe");
  const std::wstring folder = L"C:\\半途 安装\\Norvella";
  Installer installer(source);
  const HWND wizard = installer.PageShown(Page::Wizard);
  ASSERT_TRUE(wizard);
  ::SendMessageW(Installer::Control(wizard, Page::Wizard, WizardControl::FolderBox), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(folder.c_str()));
  Installer::ClickAt(wizard, 3650 + 1485, 2600 + 480);
  const HWND progress = installer.PageShown(Page::Progress);
  ASSERT_TRUE(progress);
  const HWND headline = Installer::Control(progress, Page::Progress, ProgressControl::Headline);
  ASSERT_TRUE(WaitUntil([&] { return WindowText(headline).find(L"错误码") != std::wstring::npos; },
                        8000ms));
  EXPECT_EQ(WindowText(headline), L"安装过程中发生了错误，请尝试重新安装。错误码：53");
  Screenshot("setup_error");
  RECT r{};
  ::GetWindowRect(progress, &r);
  // A point inside the progress bar, read from the screen; the failed install must paint it in
  // this red.
  const COLORREF bar = ScreenPixel(r.left + Px(1080) + 5, r.top + Px(2640) + 40);
  EXPECT_EQ(bar, RGB(192, 0, 0));
  // A failed install leaves neither the folder made for it nor an entry or a desktop shortcut.
  EXPECT_FALSE(Exists(L"C:\\半途 安装"));
  EXPECT_FALSE(EntryValue(L"DisplayVersion"));
  EXPECT_FALSE(Exists(ShellFolder(CSIDL_DESKTOPDIRECTORY) + L"\\Norvella.lnk"));
  Installer::ClickAt(progress, kBottomButton.x, kBottomButton.y);
  EXPECT_TRUE(installer.program().WaitForExit());
}

TEST_F(SetupE2e, AnOlderVersionIsUpgradedInTheFolderItsEntryNames) {
  const std::wstring folder = L"C:\\旧 版本\\Norvella";
  // An entry claiming version 2.5 with an icon in `folder`: the installer offers that icon's
  // folder.
  WriteEntry(L"DisplayVersion", L"2.5");
  WriteEntry(L"DisplayIcon", folder + L"\\NVGuide.exe");
  Installer installer(InstallerFolder("setup_source"));
  const HWND wizard = installer.PageShown(Page::Wizard);
  ASSERT_TRUE(wizard);
  const HWND box = Installer::Control(wizard, Page::Wizard, WizardControl::FolderBox);
  // The offered folder is the icon's folder with a trailing separator, and the box stays hidden.
  EXPECT_EQ(WindowText(box), folder + L"\\");
  EXPECT_FALSE(Visible(box));
  Installer::ClickAt(wizard, 3650 + 1485, 2600 + 480);
  ASSERT_TRUE(installer.PageShown(Page::Finish, 15000ms));
  EXPECT_TRUE(Exists(folder + L"\\NVGuide.exe"));
  EXPECT_EQ(EntryValue(L"DisplayVersion"), L"2.6");
  // The finish page is not completed; the process is killed so it cannot open anything.
  installer.program().Kill();
}

TEST_F(SetupE2e, ANewerVersionIsReportedAndTheMakersPageOpened) {
  WriteEntry(L"DisplayVersion", L"3.0");
  Installer installer(InstallerFolder("setup_source"));
  HWND box = nullptr;
  ASSERT_TRUE(
      WaitUntil([&] { return (box = FindWindowOf(installer.program().pid(), L"错误")); }, 8000ms));
  // The wizard window never shows when a newer version is installed.
  EXPECT_FALSE(FindWindowOf(installer.program().pid(), kCaption));
  const HWND text = FindDescendant(box, 0xFFFF);
  EXPECT_EQ(WindowText(text), L"您的计算机上有更高版本的Norvella。");
  ::PostMessageW(box, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(installer.program().WaitForExit());
  EXPECT_TRUE(WaitUntil([&] { return !addresses_.Opened().empty(); }));
  // Dismissing the box opens the site in the entry's URLInfoAbout value.
  EXPECT_EQ(addresses_.Opened().back(), L"https://www.kelmora.cn/team/");
}

TEST_F(SetupE2e, TheInstallButtonLooksDisabledWhileTheLicenceIsNotAccepted) {
  Installer installer(InstallerFolder("setup_source"));
  const HWND wizard = installer.PageShown(Page::Wizard);
  ASSERT_TRUE(wizard);
  // A point of the button's face, clear of its arrow and its words.
  const auto face = [&] {
    RECT r{};
    ::GetWindowRect(wizard, &r);
    return ScreenPixel(r.left + Px(3650) + 12, r.top + Px(2600) + 32);
  };
  // Grey when red and green each lie within 24 of blue: RGB(120,118,130) gives 10 and 12, grey;
  // RGB(0,120,215) gives 215, not grey.
  const auto grey = [](COLORREF c) {
    return std::abs(GetRValue(c) - GetBValue(c)) < 24 && std::abs(GetGValue(c) - GetBValue(c)) < 24;
  };
  // Waiting for colour first keeps an unpainted button from passing the grey check below.
  ASSERT_TRUE(WaitUntil([&] { return !grey(face()); }, 3000ms));  // painted, in colour
  // The licence starts accepted; clicking its label unaccepts it.
  Installer::ClickControl(Installer::Control(wizard, Page::Wizard, WizardControl::AcceptLabel));
  EXPECT_TRUE(WaitUntil([&] { return grey(face()); }, 3000ms));
  Screenshot("setup_wizard_not_accepted");
  Installer::ClickAt(wizard, 3650 + 1485, 2600 + 480);
  // The same click that starts an install brings no progress page while the licence is not
  // accepted.
  EXPECT_FALSE(installer.PageShown(Page::Progress, 1000ms));
  // Checking the box again brings back the coloured face.
  Installer::ClickControl(Installer::Control(wizard, Page::Wizard, WizardControl::AcceptBox));
  EXPECT_TRUE(WaitUntil([&] { return !grey(face()); }, 3000ms));
  installer.program().Kill();
}

// The first page answers the keyboard as a dialog: Tab leaves the folder box for the next box,
// which Space toggles.
TEST_F(SetupE2e, TabMovesFromTheFolderBoxToTheOptions) {
  Installer installer(InstallerFolder("setup_source"));
  const HWND wizard = installer.PageShown(Page::Wizard);
  ASSERT_TRUE(wizard);
  // The wizard belongs to another process, so focus is read through its GUI thread's info rather
  // than GetFocus.
  const auto focus = [&] {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    ::GetGUIThreadInfo(::GetWindowThreadProcessId(wizard, nullptr), &info);
    return info.hwndFocus;
  };
  Installer::ClickControl(Installer::Control(wizard, Page::Wizard, WizardControl::CustomLabel));
  const HWND box = Installer::Control(wizard, Page::Wizard, WizardControl::FolderBox);
  const HWND desktop = Installer::Control(wizard, Page::Wizard, WizardControl::DesktopBox);
  ASSERT_TRUE(WaitUntil([&] { return Visible(box); }));
  Installer::ClickControl(box);
  ASSERT_TRUE(WaitUntil([&] { return focus() == box; }));
  PressKey(VK_TAB);
  EXPECT_TRUE(WaitUntil([&] { return focus() == desktop; }, 2000ms));
  PressKey(VK_SPACE);
  // The desktop box starts checked, so one Space leaves it unchecked.
  EXPECT_TRUE(WaitUntil([&] { return ::SendMessageW(desktop, BM_GETCHECK, 0, 0) == BST_UNCHECKED; },
                        2000ms));
  installer.program().Kill();
}

TEST_F(SetupE2e, ADriveRootIsRefusedWithNothingWritten) {
  Installer installer(InstallerFolder("setup_source"));
  const HWND wizard = installer.PageShown(Page::Wizard);
  ASSERT_TRUE(wizard);
  // The root is listed before the click so the comparison below can show nothing was written
  // there.
  const auto before = FilesIn(L"C:");
  ::SendMessageW(Installer::Control(wizard, Page::Wizard, WizardControl::FolderBox), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(L"C:\\"));
  Installer::ClickAt(wizard, 3650 + 1485, 2600 + 480);
  const HWND message = Installer::Control(wizard, Page::Wizard, WizardControl::Message);
  ASSERT_TRUE(WaitUntil([&] { return Visible(message); }));
  EXPECT_EQ(WindowText(message), L"非法路径，请选择一个正确的位置。");
  EXPECT_TRUE(Visible(wizard));
  Screenshot("setup_refused_folder");
  EXPECT_EQ(FilesIn(L"C:"), before);
  EXPECT_FALSE(EntryValue(L"DisplayVersion"));
  // Killed, since the refused folder leaves the wizard open.
  installer.program().Kill();
}

}  // namespace
}  // namespace norvella::e2e
