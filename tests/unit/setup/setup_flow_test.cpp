// The installer's run through its windows, with the windows and Windows as fakes: the page the
// mode decision shows, the first page's rules, refused and questionable folders, and what the
// finish page opens.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "setup/setup.h"
#include "setup/texts.h"
#include "tests/unit/setup/fake_setup_system.h"

namespace norvella::setup {
namespace {

using testing::FakeSetupSystem;
using W = WizardControl;

// Records what Setup asks of its windows. `shown` lists every ShowPage call in order,
// visible_pages holds pages not hidden since then, and control text, visibility and check state
// are kept per (page, control id). Dialogs answer from the scripted `answer` and `chosen_folder`.
class FakeView final : public SetupView {
 public:
  std::vector<Page> shown;
  std::set<Page> visible_pages;
  std::map<std::pair<Page, int>, std::u16string> texts;
  std::map<std::pair<Page, int>, bool> visible;
  std::map<std::pair<Page, int>, bool> checked;
  bool install_enabled = true;
  bool browse_visible = false;
  std::vector<std::u16string> information;
  std::optional<bool> answer;  // to the yes/no question; nothing: none expected
  // Counts AskYesNo calls, so a test can tell whether the question was asked at all.
  int questions = 0;
  std::u16string chosen_folder;
  bool ended = false;
  bool covered = false;
  int focus_at_end = -1;

  // Seeds the wizard's captions, visibility and check state, and the finish page's visibility and
  // check state, from the design tables, as a real window would start. Of the confirm page only
  // FolderBox gets text, the default folder text. Finish-page texts start unset and read as empty.
  FakeView() {
    for (const auto* table : {&kWizardControls}) {
      for (const ControlRecord& r : *table) {
        texts[{Page::Wizard, r.id.value()}] = std::u16string(r.caption);
        visible[{Page::Wizard, r.id.value()}] = r.visible();
        checked[{Page::Wizard, r.id.value()}] = r.checked();
      }
    }
    for (const ControlRecord& r : kFinishControls) {
      visible[{Page::Finish, r.id.value()}] = r.visible();
      checked[{Page::Finish, r.id.value()}] = r.checked();
    }
    texts[{Page::Confirm, static_cast<int>(ConfirmControl::FolderBox)}] =
        std::u16string(texts::kDefaultFolderText);
  }

  void ShowPage(Page page) override {
    shown.push_back(page);
    visible_pages.insert(page);
  }
  void HidePage(Page page) override { visible_pages.erase(page); }
  std::u16string Text(Page page, ControlIndex c) const override {
    const auto it = texts.find({page, c.value()});
    // An unknown control reads as empty text and is not added to the map.
    return it == texts.end() ? std::u16string() : it->second;
  }
  void SetText(Page page, ControlIndex c, std::u16string_view text) override {
    texts[{page, c.value()}] = std::u16string(text);
  }
  void SetVisible(Page page, ControlIndex c, bool v) override { visible[{page, c.value()}] = v; }
  bool Checked(Page page, ControlIndex c) const override {
    const auto it = checked.find({page, c.value()});
    // An unknown control reads as unchecked.
    return it != checked.end() && it->second;
  }
  void SetChecked(Page page, ControlIndex c, bool v) override { checked[{page, c.value()}] = v; }
  void FocusAtEnd(Page, ControlIndex c) override { focus_at_end = c.value(); }
  void SetInstallEnabled(bool enabled) override { install_enabled = enabled; }
  void SetBrowseVisible(bool v) override { browse_visible = v; }
  void ShowProgress(const ProgressState&) override {}
  void CoverInvitation() override { covered = true; }
  void StartTimer(SetupTimer) override {}
  void StopTimer(SetupTimer) override {}
  void ShowInformation(std::u16string_view title, std::u16string_view text) override {
    information.push_back(std::u16string(title) + u"|" + std::u16string(text));
  }
  bool AskYesNo(std::u16string_view, std::u16string_view) override {
    ++questions;
    // With nothing scripted every question is answered no.
    return answer.value_or(false);
  }
  // An empty string plays a cancelled chooser; the folder-chooser test relies on this.
  std::u16string ChooseFolder(std::u16string_view) override { return chosen_folder; }
  void End() override { ended = true; }

  // Uses at(), so asking about a control the constructor did not seed throws instead of reading
  // false.
  bool Shows(Page page, W c) const { return visible.at({page, static_cast<int>(c)}); }
};

// `entry` plays the product's uninstall entry: ReadEntry gives nullopt for a name that is absent.
// `opened` records each OpenAsUser target in call order.
class FakePlatform final : public SetupPlatform {
 public:
  std::map<std::u16string, std::u16string> entry;
  std::vector<std::u16string> opened;
  std::optional<std::u16string> ReadEntry(std::u16string_view name) const override {
    const auto it = entry.find(std::u16string(name));
    if (it == entry.end()) return std::nullopt;
    return it->second;
  }
  // Paths come back unchanged, so tests compare them as typed.
  std::u16string Resolve(std::u16string_view path) const override { return std::u16string(path); }
  // Protects C:\Windows plus a list holding C:\Program Files. The refused-folder test expects both
  // of them, and anything under Windows, to be rejected.
  ProtectedFolders Protected() const override { return {u"C:\\Windows", {u"C:\\Program Files"}}; }
  // source is empty and install echoes the argument. quick_launch keeps a trailing backslash while
  // the other places have none.
  Places PlacesFor(std::u16string_view install) const override {
    return {.source = {},
            .install = std::u16string(install),
            .desktop = u"C:\\Desktop",
            .programs = u"C:\\Programs",
            .quick_launch = u"C:\\QuickLaunch\\",
            .temp = u"C:\\Temp"};
  }
  std::u16string_view WinVer() const override { return u"WIN7"; }
  void OpenAsUser(std::u16string_view target, std::u16string_view) override {
    opened.emplace_back(target);
  }
};

// Each test gets drive roots, the installer folder E:\dist with its eight files, and a Setup over
// the three fakes. `setup` is declared last, so view, platform and system are built before it
// takes references to them.
class SetupFlowTest : public ::testing::Test {
 protected:
  SetupFlowTest() {
    for (const char16_t* folder :
         {u"C:", u"D:", u"E:", u"E:\\dist", u"C:\\Desktop", u"C:\\Programs", u"C:\\Temp"})
      system.folders.insert(folder);
    for (const char16_t* name :
         {u"NV_Setup.exe", u"NVGuide.exe", u"NorvellaA.exe", u"NorvellaB.exe", u"Bytora.exe",
          u"Scrivlet.exe", u"Logo.ico", u"UserSkin"})
      system.files[std::u16string(u"E:\\dist\\") + name] = "x";
  }
  // One StartDelay tick, then 14 StepClock ticks. The tests that call this expect the Finish page
  // afterwards.
  void RunAllSteps() {
    setup.OnTimer(SetupTimer::StartDelay);
    for (int n = 0; n < 14; ++n) setup.OnTimer(SetupTimer::StepClock);
  }

  FakeView view;
  FakePlatform platform;
  FakeSetupSystem system;
  setup::Setup setup{view, platform, system, u"E:\\dist"};
};

// Each case builds its own view and platform but shares `system`. No entry or 2.5 shows the
// wizard, and 2.6 shows the confirm page. 3.0 shows no page, opens the team page, gives one
// information message and ends.
TEST_F(SetupFlowTest, TheEntryDecidesTheFirstWindow) {
  struct Case {
    std::map<std::u16string, std::u16string> entry;
    std::vector<Page> shown;
    bool ended;
    std::vector<std::u16string> opened;
  } cases[] = {
      {{}, {Page::Wizard}, false, {}},
      {{{u"DisplayVersion", u"2.5"}}, {Page::Wizard}, false, {}},
      {{{u"DisplayVersion", u"2.6"}}, {Page::Confirm}, false, {}},
      {{{u"DisplayVersion", u"3.0"}}, {}, true, {u"https://www.kelmora.cn/team/"}},
  };
  for (const Case& c : cases) {
    FakeView fresh_view;
    FakePlatform fresh_platform;
    fresh_platform.entry = c.entry;
    setup::Setup run(fresh_view, fresh_platform, system, u"E:\\dist");
    run.Start();
    EXPECT_EQ(fresh_view.shown, c.shown);
    EXPECT_EQ(fresh_view.ended, c.ended);
    EXPECT_EQ(fresh_platform.opened, c.opened);
    // Exactly one information message is expected, and only in the case that ends.
    EXPECT_EQ(fresh_view.information.size(), c.ended ? 1u : 0u);
  }
}

// The UninstallString is quoted and its path holds a space and non-ASCII characters. FolderBox
// must show the folder without quotes or Uninstall.exe, and the question must carry the version
// read from DisplayVersion.
TEST_F(SetupFlowTest, TheConfirmationNamesTheVersionAndTheFolderWithoutQuotes) {
  platform.entry = {{u"DisplayVersion", u"2.6"},
                    {u"UninstallString", u"\"D:\\我的 软件\\Norvella\\Uninstall.exe\""}};
  setup.Start();
  EXPECT_EQ(view.Text(Page::Confirm, ConfirmControl::FolderBox), u"D:\\我的 软件\\Norvella");
  EXPECT_EQ(view.Text(Page::Confirm, ConfirmControl::Question),
            u"检测到您的系统上已经安装了 NorvellaV2.6\r您确认要卸载吗？单击 下一步 继续，单击 取消 "
            u"退出向导。\r\rNorvella的程序路径：");
}

// AcceptLabel toggles acceptance: the first click disables Install and the second enables it
// again. OnInstall while disabled shows no new page. CustomLabel toggles the panel with FolderBox
// and browse, and its caption alternates between the two texts checked.
TEST_F(SetupFlowTest, TheLicenceGatesTheInstallAndTheCustomPanelOpensAndCloses) {
  setup.Start();
  setup.OnWizardControl(W::AcceptLabel);
  EXPECT_FALSE(view.install_enabled);
  setup.OnInstall();  // a stray click: nothing happens
  EXPECT_EQ(view.shown, std::vector<Page>{Page::Wizard});
  setup.OnWizardControl(W::AcceptLabel);
  EXPECT_TRUE(view.install_enabled);

  setup.OnWizardControl(W::CustomLabel);
  EXPECT_TRUE(view.Shows(Page::Wizard, W::FolderBox));
  EXPECT_TRUE(view.browse_visible);
  EXPECT_EQ(view.Text(Page::Wizard, W::CustomLabel), u"自定义安装>>");
  setup.OnWizardControl(W::DesktopLabel);
  EXPECT_FALSE(view.Checked(Page::Wizard, W::DesktopBox));
  setup.OnWizardControl(W::CustomLabel);
  EXPECT_FALSE(view.Shows(Page::Wizard, W::FolderBox));
  EXPECT_EQ(view.Text(Page::Wizard, W::CustomLabel), u"自定义安装<<");
}

// A cancelled chooser (empty string) leaves the default folder text and does not move focus. A
// chosen folder gets "Norvella\" appended and the caret is put at its end.
TEST_F(SetupFlowTest, TheFolderChooserAppendsTheSuitesFolderAndACancelChangesNothing) {
  setup.Start();
  view.chosen_folder = u"";
  setup.OnBrowse();
  EXPECT_EQ(view.Text(Page::Wizard, W::FolderBox), u"C:\\Program Files\\Kelmora\\Norvella\\");
  EXPECT_EQ(view.focus_at_end, -1);
  view.chosen_folder = u"D:\\Tools\\";
  setup.OnBrowse();
  EXPECT_EQ(view.Text(Page::Wizard, W::FolderBox), u"D:\\Tools\\Norvella\\");
  EXPECT_EQ(view.focus_at_end, static_cast<int>(W::FolderBox));
}

// Refused folders: a drive root, a folder under Windows, a relative path, Program Files itself,
// and the installer's own folder, still refused when typed in other case and with a trailing
// backslash. Each must show the message and stay on the wizard page.
TEST_F(SetupFlowTest, ARefusedFolderShowsTheMessageAndMakesNothing) {
  setup.Start();
  for (const char16_t* folder :
       {u"C:\\", u"C:\\Windows\\Norvella", u"Apps", u"C:\\Program Files",
        u"e:\\DIST\\"}) {  // the installer's own folder: copying would replace its files
    view.SetText(Page::Wizard, W::FolderBox, folder);
    setup.OnInstall();
    EXPECT_EQ(view.Text(Page::Wizard, W::Message), u"非法路径，请选择一个正确的位置。");
    EXPECT_TRUE(view.Shows(Page::Wizard, W::Message));
    EXPECT_EQ(view.shown, std::vector<Page>{Page::Wizard});
  }
  // Only the eight seeded installer files may exist, with no shortcut and no entry written.
  EXPECT_TRUE(system.files.size() == 8u && system.links.empty() && system.entry.empty());
}

// A folder holding a foreign file is asked about once. No keeps the wizard page; yes goes on to
// the progress page.
TEST_F(SetupFlowTest, AFolderWithOtherFilesIsAskedAboutAndNoGoesBack) {
  system.folders.insert(u"D:\\Tools");
  system.files[u"D:\\Tools\\notes.txt"] = "mine";
  setup.Start();
  view.SetText(Page::Wizard, W::FolderBox, u"D:\\Tools\\");
  view.answer = false;
  setup.OnInstall();
  EXPECT_EQ(view.questions, 1);
  EXPECT_EQ(view.shown, std::vector<Page>{Page::Wizard});
  view.answer = true;
  setup.OnInstall();
  EXPECT_EQ(view.shown.back(), Page::Progress);
}

// Surrounding spaces and quotes are trimmed, so the folder is accepted and the install lands in
// it.
TEST_F(SetupFlowTest, AFolderPastedAsExplorerCopiesAPathIsTakenWithoutItsQuotes) {
  setup.Start();
  view.SetText(Page::Wizard, W::FolderBox, u" \"D:\\我的 软件\\Norvella\" ");
  setup.OnInstall();
  EXPECT_FALSE(view.Shows(Page::Wizard, W::Message));
  RunAllSteps();
  EXPECT_TRUE(system.Exists(u"D:\\我的 软件\\Norvella\\NVGuide.exe"));
}

// With the desktop shortcut turned off, finishing still starts the hub from the install folder and
// then opens the community site, in that order.
TEST_F(SetupFlowTest, FinishingStartsTheHubFromTheFolderAndOpensTheCommunitySite) {
  setup.Start();
  setup.OnWizardControl(W::CustomLabel);
  setup.OnWizardControl(W::DesktopLabel);  // no desktop shortcut: the hub starts all the same
  view.SetText(Page::Wizard, W::FolderBox, u"D:\\Norvella\\");
  setup.OnInstall();
  RunAllSteps();
  EXPECT_EQ(view.shown.back(), Page::Finish);
  // Showing Finish must also hide the progress page.
  EXPECT_FALSE(view.visible_pages.count(Page::Progress));
  setup.OnFinish();
  EXPECT_EQ(platform.opened, (std::vector<std::u16string>{u"D:\\Norvella\\NVGuide.exe",
                                                          u"https://bbs.kelmora.cn/"}));
  EXPECT_TRUE(view.ended);
}

// An uninstall started from the confirm page. D:\N exists so the removal can run. On the finish
// page the run option is unchecked and hidden, the invitation is covered, and finishing opens only
// the site.
TEST_F(SetupFlowTest, AfterAnUninstallTheFinishPageHidesTheRunOptionAndCoversTheInvitation) {
  platform.entry = {{u"DisplayVersion", u"2.6"}, {u"UninstallString", u"D:\\N\\Uninstall.exe"}};
  system.folders.insert(u"D:\\N");
  setup.Start();
  setup.OnUninstall();
  RunAllSteps();
  EXPECT_EQ(view.shown.back(), Page::Finish);
  EXPECT_FALSE(view.Checked(Page::Finish, FinishControl::RunBox));
  EXPECT_FALSE(view.visible.at({Page::Finish, static_cast<int>(FinishControl::RunBox)}));
  EXPECT_TRUE(view.covered);
  setup.OnFinish();
  EXPECT_EQ(platform.opened, std::vector<std::u16string>{u"https://bbs.kelmora.cn/"});
}

}  // namespace
}  // namespace norvella::setup
