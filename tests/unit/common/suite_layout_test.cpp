// The suite's layout holds together: what the installer copies, what the shortcuts and the
// start-with-Windows values point to.
#include "common/suite_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "common/utf.h"

namespace norvella::suite {
namespace {

std::set<std::u16string_view> InstalledTargets() {
  std::set<std::u16string_view> targets;
  for (const InstalledFile& file : kInstalledFiles) targets.insert(file.target);
  return targets;
}

TEST(SuiteLayout, EveryProgramIsCopiedOnceAndTheInstallerBecomesTheUninstaller) {
  EXPECT_EQ(InstalledTargets().size(), kInstalledFiles.size()) << "a target is copied twice";
  for (const Program program : kPrograms) {
    const auto copies =
        std::count_if(kInstalledFiles.begin(), kInstalledFiles.end(),
                      [&](const InstalledFile& f) { return f.source == FileName(program); });
    EXPECT_EQ(copies, 1) << Utf16ToUtf8(FileName(program));
    const std::u16string_view installed_as =
        program == Program::Installer ? kUninstallerFile : FileName(program);
    EXPECT_TRUE(InstalledTargets().count(installed_as)) << Utf16ToUtf8(installed_as);
  }
  EXPECT_TRUE(InstalledTargets().count(kIconFile));
  EXPECT_TRUE(InstalledTargets().count(kUserSkinFile));
}

TEST(SuiteLayout, ShortcutsAndStartValuesPointToInstalledFiles) {
  const auto targets = InstalledTargets();
  EXPECT_TRUE(targets.count(kSuiteShortcut.target));
  for (const Shortcut& shortcut : kStartMenuShortcuts)
    EXPECT_TRUE(targets.count(shortcut.target)) << Utf16ToUtf8(shortcut.file_name);
  for (const RunValue& value : kRunValues)
    EXPECT_TRUE(targets.count(FileName(value.program))) << Utf16ToUtf8(value.name);
  // The uninstaller removes the group, which must lie inside the maker's folder it leaves.
  EXPECT_TRUE(kStartMenuGroup.starts_with(std::u16string(kStartMenuMakerFolder) + u"\\"));
}

TEST(SuiteLayout, ProgramsAreFoundInTheFolderTheyAreStartedFrom) {
  EXPECT_EQ(ProgramPath(u"D:\\Apps\\Norvella", Program::Hub), u"D:\\Apps\\Norvella\\NVGuide.exe");
  EXPECT_EQ(PathIn(u"C:\\Program Files\\Kelmora\\Norvella", kUserSkinFile),
            u"C:\\Program Files\\Kelmora\\Norvella\\UserSkin");
}

}  // namespace
}  // namespace norvella::suite
