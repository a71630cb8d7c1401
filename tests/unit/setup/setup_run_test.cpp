// An install and an uninstall run step by step against files and a registry in memory: what is
// laid out, what a failure leaves, and what the uninstall takes away and keeps.
#include "setup/setup_run.h"

#include <gtest/gtest.h>

#include "common/utf.h"
#include "setup/error_codes.h"
#include "tests/unit/setup/fake_setup_system.h"

namespace norvella::setup {
namespace {

using testing::FakeSetupSystem;

// The install path holds a space and non-ASCII characters. Its parent does not exist on Machine(),
// so MakeInstallFolder creates both folders and the log lists both.
const std::u16string kInstall = u"D:\\我的 软件\\Norvella";
// The program group the install creates under C:\Programs, together with its parent
// C:\Programs\Kelmora.
const std::u16string kGroup = u"C:\\Programs\\Kelmora\\Norvella";

Places TestPlaces() {
  return {.source = u"E:\\dist",
          .install = kInstall,
          .desktop = u"C:\\Desktop",
          .programs = u"C:\\Programs",
          .quick_launch = u"C:\\QuickLaunch\\",
          .temp = u"C:\\Temp"};
}

// The machine before an install: its folders and the installer's folder.
FakeSetupSystem Machine() {
  // Each installer file holds "bytes of <name>", so a copy can be matched to its source by
  // content.
  FakeSetupSystem system;
  for (const char16_t* folder : {u"D:", u"E:", u"E:\\dist", u"C:\\Desktop", u"C:\\Programs",
                                 u"C:\\QuickLaunch", u"C:\\Temp"})
    system.folders.insert(folder);
  for (const char16_t* name : {u"NV_Setup.exe", u"NVGuide.exe", u"NorvellaA.exe", u"NorvellaB.exe",
                               u"Bytora.exe", u"Scrivlet.exe", u"Logo.ico", u"UserSkin"})
    system.files[std::u16string(u"E:\\dist\\") + name] = "bytes of " + Utf16ToUtf8(name);
  return system;
}

class SetupRunTest : public ::testing::Test {
 protected:
  // Installs with all options; the number of the step that failed, or 0.
  int Install(Options options = {}) {
    // The folders MakeInstallFolder made are handed to the run, so a failure or a cancel can
    // remove them.
    const auto made = MakeInstallFolder(system, kInstall);
    EXPECT_TRUE(made);
    run.emplace(system, options, TestPlaces(), u"WIN7", *made);
    // Runs steps 1 to kInstallSteps in order and stops at the first one that returns false.
    for (int n = 1; n <= kInstallSteps; ++n)
      if (!run->RunStep(n)) return n;
    return 0;
  }

  std::optional<InstallLog> Log() const {
    // Reads Install.log from the install folder and gives nullopt when that file is missing.
    const auto text = system.ReadFile(kInstall + u"\\Install.log");
    return text ? ParseLog(*text) : std::nullopt;
  }

  int Uninstall() {
    // The log may be nullopt; UninstallRun must then work without one. emplace replaces any
    // earlier run.
    uninstall.emplace(system, TestPlaces(), u"WIN7", Log());
    for (int n = 1; n <= 5; ++n)
      if (!uninstall->RunStep(n)) return n;
    return 0;
  }

  FakeSetupSystem system = Machine();
  std::optional<InstallRun> run;
  std::optional<UninstallRun> uninstall;
};

// A full install ends at bar 8050. Uninstall.exe is a byte copy of NV_Setup.exe. The log holds 8
// files, 6 shortcuts, and the 4 folders made, each parent before its child. No shortcut is left in
// Temp.
TEST_F(SetupRunTest, AnInstallLaysOutTheSuiteAndRecordsIt) {
  ASSERT_EQ(Install(), 0);
  EXPECT_TRUE(run->state().finished);
  EXPECT_EQ(run->state().bar, 8050);
  EXPECT_EQ(system.files.at(kInstall + u"\\Uninstall.exe"),
            system.files.at(u"E:\\dist\\NV_Setup.exe"));
  EXPECT_EQ(system.links.at(u"C:\\Desktop\\Norvella.lnk"), kInstall + u"\\NVGuide.exe");
  EXPECT_EQ(system.links.at(kGroup + u"\\卸载Norvella.lnk"), kInstall + u"\\Uninstall.exe");
  EXPECT_TRUE(system.pinned.count(kInstall + u"\\NVGuide.exe"));
  EXPECT_FALSE(system.Exists(u"C:\\Temp\\Norvella.lnk"));
  EXPECT_EQ(system.entry.at(u"DisplayVersion"), u"2.6");
  const auto log = Log();
  ASSERT_TRUE(log);
  EXPECT_EQ(log->files.size(), 8u);
  EXPECT_EQ(log->links.size(), 6u);
  EXPECT_EQ(log->folders, (std::vector<std::u16string>{u"D:\\我的 软件", kInstall,
                                                       u"C:\\Programs\\Kelmora", kGroup}));
}

// Each case spoils one thing and expects the failing step, the code and where the bar stopped: a
// missing source at step 5 (2050), a refused entry at step 9 (4250), the group folder at step 10
// (4950), and a rich text error at step 11 (7750), shown as its raw number 126. After each failure
// nothing may remain of the install.
TEST_F(SetupRunTest, AFailingStepShowsItsCodeAndLeavesNothingBehind) {
  struct Case {
    const char* what;
    std::function<void(FakeSetupSystem&)> spoil;
    int step;
    unsigned code;
    int bar;
  } cases[] = {
      {"missing Bytora.exe", [](FakeSetupSystem& s) { s.files.erase(u"E:\\dist\\Bytora.exe"); }, 5,
       kSourceMissing, 2050},
      {"entry refused", [](FakeSetupSystem& s) { s.entry_refused = true; }, 9, kEntryFailed, 4250},
      {"group folder", [](FakeSetupSystem& s) { s.unmakeable.insert(u"C:\\Programs\\Kelmora"); },
       10, kFolderFailed, 4950},
      {"no rich text", [](FakeSetupSystem& s) { s.rich_text_error = 126; }, 11, 126u, 7750},
  };
  for (const Case& c : cases) {
    // A fresh machine per case; Install() replaces the previous run.
    system = Machine();
    c.spoil(system);
    EXPECT_EQ(Install(), c.step) << c.what;
    EXPECT_TRUE(run->state().failed) << c.what;
    EXPECT_EQ(run->error_code(), c.code) << c.what;
    EXPECT_EQ(run->state().headline, u"安装过程中发生了错误，请尝试重新安装。错误码：" +
                                         Utf8ToUtf16(std::to_string(c.code)))
        << c.what;
    EXPECT_EQ(run->state().bar, c.bar) << c.what;
    EXPECT_FALSE(system.Exists(u"D:\\我的 软件")) << c.what;
    EXPECT_TRUE(system.Under(u"C:\\Desktop").empty()) << c.what;
    EXPECT_FALSE(system.Exists(u"C:\\Programs\\Kelmora")) << c.what;
    EXPECT_TRUE(system.pinned.empty()) << c.what;
    EXPECT_TRUE(system.entry.empty()) << c.what;
  }
}

// Cancelling after step 8 must remove the made folders, parent included, along with shortcuts and
// pins.
TEST_F(SetupRunTest, ACancelledInstallRemovesWhatItMade) {
  ASSERT_TRUE(MakeInstallFolder(system, kInstall));
  const auto made = std::vector<std::u16string>{u"D:\\我的 软件", kInstall};
  run.emplace(system, Options{}, TestPlaces(), u"WIN7", made);
  for (int n = 1; n <= 8; ++n) ASSERT_TRUE(run->RunStep(n));
  run->Cancel();
  EXPECT_FALSE(system.Exists(u"D:\\我的 软件"));
  EXPECT_TRUE(system.links.empty());
  EXPECT_TRUE(system.pinned.empty());
}

// UserSkin was rewritten after the install and Scrivlet.ini was never installed, so both stay.
// Their folder is kept and reported, and its parent stays with it.
TEST_F(SetupRunTest, UninstallRemovesWhatWasInstalledAndKeepsTheUsersFiles) {
  ASSERT_EQ(Install(), 0);
  system.files[kInstall + u"\\UserSkin"] = "the user's picture";  // the hub copied it over
  system.files[kInstall + u"\\Scrivlet.ini"] = "settings";
  ASSERT_EQ(Uninstall(), 0);
  EXPECT_TRUE(uninstall->state().finished);
  EXPECT_EQ(uninstall->state().bar, 8050);
  EXPECT_EQ(system.Under(kInstall),
            (std::vector<std::u16string>{kInstall + u"\\Scrivlet.ini", kInstall + u"\\UserSkin"}));
  EXPECT_EQ(uninstall->result().kept_folders, std::vector<std::u16string>{kInstall});
  EXPECT_TRUE(system.Exists(u"D:\\我的 软件"));
  EXPECT_TRUE(system.links.empty());
  EXPECT_TRUE(system.pinned.empty());
  EXPECT_TRUE(system.entry.empty());
  EXPECT_FALSE(system.Exists(u"C:\\Programs\\Kelmora"));
}

// With nothing added by the user, both folders the install made are removed and none is reported
// kept.
TEST_F(SetupRunTest, UninstallOfAnUntouchedInstallLeavesNoFolderItMade) {
  ASSERT_EQ(Install(), 0);
  ASSERT_EQ(Uninstall(), 0);
  EXPECT_FALSE(system.Exists(u"D:\\我的 软件"));
  EXPECT_TRUE(uninstall->result().kept_folders.empty());
}

// A locked file stops the uninstall at step 2 and is named in step_text. The entry, the group's
// uninstall shortcut and Uninstall.exe remain, so the user can start it again. After unlocking, a
// second run removes everything.
TEST_F(SetupRunTest, ALockedFileStopsTheUninstallAndASecondOneFinishesTheJob) {
  ASSERT_EQ(Install(), 0);
  system.locked.insert(kInstall + u"\\NorvellaB.exe");
  EXPECT_EQ(Uninstall(), 2);
  EXPECT_TRUE(uninstall->state().failed);
  EXPECT_EQ(uninstall->state().headline, u"以下文件无法删除，请先关闭所有的便利贴后重试：");
  EXPECT_EQ(uninstall->state().step_text, u"NorvellaB.exe");
  EXPECT_FALSE(system.entry.empty());
  EXPECT_TRUE(system.links.count(kGroup + u"\\卸载Norvella.lnk"));
  // The kept entry and the group's shortcut start the uninstaller: it stays for the second run.
  EXPECT_TRUE(system.Exists(kInstall + u"\\Uninstall.exe"));

  system.locked.clear();
  ASSERT_EQ(Uninstall(), 0);
  EXPECT_FALSE(system.Exists(u"D:\\我的 软件"));
  EXPECT_TRUE(system.entry.empty());
  EXPECT_TRUE(system.links.empty());
}

// Reinstalling replaces the hub with the newer bytes but keeps the rewritten UserSkin. It also
// keeps it when no log is left to compare against, and through the uninstall.
TEST_F(SetupRunTest, InstallingAgainKeepsTheUsersSkinPicture) {
  const std::u16string skin = kInstall + u"\\UserSkin";
  ASSERT_EQ(Install(), 0);
  system.files[skin] = "the user's picture";  // the hub copied it over
  system.files[u"E:\\dist\\NVGuide.exe"] = "a newer hub";
  ASSERT_EQ(Install(), 0);
  EXPECT_EQ(system.files.at(kInstall + u"\\NVGuide.exe"), "a newer hub");
  EXPECT_EQ(system.files.at(skin), "the user's picture");
  // An earlier version's folder, with no log to tell whose the picture is: it stays too.
  system.files.erase(kInstall + u"\\Install.log");
  ASSERT_EQ(Install(), 0);
  EXPECT_EQ(system.files.at(skin), "the user's picture");
  // Still the user's at the uninstall.
  ASSERT_EQ(Uninstall(), 0);
  EXPECT_EQ(system.Under(kInstall), std::vector<std::u16string>{skin});
}

// An entry that cannot be deleted fails step 3 at bar 4050, and the entry stays.
TEST_F(SetupRunTest, AnEntryThatCannotBeRemovedIsAFailedUninstall) {
  ASSERT_EQ(Install(), 0);
  system.entry_undeletable = true;
  EXPECT_EQ(Uninstall(), 3);
  EXPECT_TRUE(uninstall->state().failed);
  EXPECT_FALSE(uninstall->state().finished);
  EXPECT_EQ(uninstall->state().headline, u"卸载过程中发生了未知错误，请尝试重新卸载。");
  EXPECT_EQ(uninstall->state().bar, 4050);
  EXPECT_FALSE(system.entry.empty());
}

// Without a log the suite's programs, shortcuts, pin, group and entry still go. UserSkin and the
// unknown file stay, so the folder is kept.
TEST_F(SetupRunTest, WithoutItsLogTheUninstallRemovesTheSuitesProgramsAndKeepsTheRest) {
  ASSERT_EQ(Install(), 0);
  system.files.erase(kInstall + u"\\Install.log");
  system.files[kInstall + u"\\我的笔记.txt"] = "mine";
  ASSERT_EQ(Uninstall(), 0);
  // UserSkin may hold the user's picture by now: with no record to tell, it stays.
  EXPECT_EQ(system.Under(kInstall),
            (std::vector<std::u16string>{kInstall + u"\\UserSkin", kInstall + u"\\我的笔记.txt"}));
  EXPECT_EQ(uninstall->result().kept_folders, std::vector<std::u16string>{kInstall});
  EXPECT_TRUE(system.links.empty());
  EXPECT_TRUE(system.pinned.empty());
  EXPECT_FALSE(system.Exists(kGroup));
  EXPECT_TRUE(system.entry.empty());
}

// Paths added to the log outside the suite's places are ignored even when their stamp matches. The
// install folder itself is still removed completely.
TEST_F(SetupRunTest, ALogThatNamesPlacesOutsideTheSuitesRemovesNothingThere) {
  ASSERT_EQ(Install(), 0);
  // The log lies in a folder the user may write to; the uninstaller runs as an administrator.
  system.folders.insert(u"C:\\Other");
  system.files[u"C:\\Other\\report.doc"] = "the user's";
  system.files[u"C:\\Desktop\\plan.txt"] = "the user's too";
  InstallLog log = *Log();
  log.AddFile(u"C:\\Other\\report.doc", StampOf("the user's"));
  log.AddLink(u"C:\\Other\\report.doc");
  log.AddLink(u"C:\\Desktop\\plan.txt");
  log.AddFolder(u"C:\\Other");
  system.files[kInstall + u"\\Install.log"] = SerializeLog(log);
  ASSERT_EQ(Uninstall(), 0);
  EXPECT_EQ(system.ReadFile(u"C:\\Other\\report.doc"), "the user's");
  EXPECT_EQ(system.ReadFile(u"C:\\Desktop\\plan.txt"), "the user's too");
  EXPECT_FALSE(system.Exists(kInstall));
}

// No folder, or an empty one, holds no other files, while a foreign file makes it hold some. A
// foreign Install.log does not count as the suite's own log. A folder from a finished install, or
// one holding NVGuide.exe and Scrivlet.ini, counts as the suite's own.
TEST_F(SetupRunTest, AFolderWithOtherFilesIsAskedAboutButAnEarlierInstallIsNot) {
  system.folders.insert(u"D:\\Tools");
  EXPECT_FALSE(HoldsOtherFiles(system, u"D:\\Tools"));
  system.files[u"D:\\Tools\\notes.txt"] = "mine";
  EXPECT_TRUE(HoldsOtherFiles(system, u"D:\\Tools"));
  EXPECT_FALSE(HoldsOtherFiles(system, u"D:\\Elsewhere"));
  // Another program's log of the same name does not make the folder the suite's.
  system.files[u"D:\\Tools\\Install.log"] = "2024-05-01 setup of another program\r\n";
  EXPECT_TRUE(HoldsOtherFiles(system, u"D:\\Tools"));
  ASSERT_EQ(Install(), 0);
  EXPECT_FALSE(HoldsOtherFiles(system, kInstall));
  // An earlier version's folder, installed before there was a log: the suite's own.
  system.folders.insert(u"D:\\Old");
  system.files[u"D:\\Old\\NVGuide.exe"] = "hub";
  system.files[u"D:\\Old\\Scrivlet.ini"] = "settings";
  EXPECT_FALSE(HoldsOtherFiles(system, u"D:\\Old"));
}

}  // namespace
}  // namespace norvella::setup
