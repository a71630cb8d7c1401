// The decision taken at start from the uninstall entry, the Windows version tag, and the paths
// read back from the entry.
#include "setup/mode.h"

#include <gtest/gtest.h>

#include "common/utf.h"

namespace norvella::setup {
namespace {

TEST(SetupMode, DecidedFromTheInstalledVersionComparedAsANumber) {
  const std::optional<std::u16string> icon = u"D:\\Apps\\Norvella\\NVGuide.exe";
  struct Case {
    std::optional<std::u16string> version;
    Mode mode;
    std::u16string_view folder_text;
  } cases[] = {
      {std::nullopt, Mode::Install, u""},
      {u"2.6", Mode::Uninstall, u""},
      {u"2.5", Mode::Upgrade, u"D:\\Apps\\Norvella\\"},
      {u"2.10", Mode::Upgrade, u"D:\\Apps\\Norvella\\"},  // 2.1
      {u"3.0", Mode::Newer, u""},
      {u"2.7", Mode::Newer, u""},
      {u"abc", Mode::Upgrade, u"D:\\Apps\\Norvella\\"},  // no number: 0, an older version
      {u"0", Mode::Install, u""},
  };
  for (const Case& c : cases) {
    const ModeDecision decision = DecideMode(c.version, icon);
    // Failure messages name the case; an absent version prints as "(none)".
    const std::string label = c.version ? Utf16ToUtf8(*c.version) : "(none)";
    EXPECT_EQ(decision.mode, c.mode) << label;
    EXPECT_EQ(decision.folder_text, c.folder_text) << label;
    // The version text comes back as read, and an absent entry reads as "0".
    EXPECT_EQ(decision.installed_version, c.version.value_or(u"0")) << label;
  }
}

// folder_text is taken from DisplayIcon only on an upgrade. A missing icon, or one with no folder
// part, leaves it empty. A quoted path is unquoted and keeps its trailing backslash, as "E:\My
// Apps\" shows.
TEST(SetupMode, AnUpgradeWithoutAUsableIconKeepsTheDesignFolder) {
  EXPECT_EQ(DecideMode(u"2.5", std::nullopt).folder_text, u"");
  EXPECT_EQ(DecideMode(u"2.5", u"NVGuide.exe").folder_text, u"");
  EXPECT_EQ(DecideMode(u"2.5", u"\"E:\\My Apps\\NVGuide.exe\"").folder_text, u"E:\\My Apps\\");
}

// Only 5.1 and 5.2 (WINXP), 6.1 (WIN7) and 6.2 (WIN8) get a tag. 6.0, 6.3 and 10.0 all give an
// empty tag.
TEST(SetupMode, WindowsVersionTagFromTheRealVersionNumbers) {
  struct Case {
    unsigned major, minor;
    std::u16string_view tag;
  } cases[] = {{5, 1, u"WINXP"}, {5, 2, u"WINXP"}, {6, 0, u""}, {6, 1, u"WIN7"},
               {6, 2, u"WIN8"},  {6, 3, u""},      {10, 0, u""}};
  // major and minor are streamed back to back, so a failing 6.1 case is labelled "61".
  for (const Case& c : cases) EXPECT_EQ(WinVerTag(c.major, c.minor), c.tag) << c.major << c.minor;
}

// The file name and its backslash are dropped along with any surrounding quotes. A value with no
// backslash, an empty value and an absent value all give an empty folder.
TEST(SetupMode, TheInstallationFolderFromTheUninstallStringQuotedOrNot) {
  struct Case {
    std::optional<std::u16string> value;
    std::u16string_view folder;
  } cases[] = {
      {u"C:\\Program Files\\Kelmora\\Norvella\\Uninstall.exe",
       u"C:\\Program Files\\Kelmora\\Norvella"},
      {u"\"C:\\Program Files\\Kelmora\\Norvella\\Uninstall.exe\"",
       u"C:\\Program Files\\Kelmora\\Norvella"},
      {u"D:\\N\\Uninstall.exe", u"D:\\N"},
      {u"Uninstall.exe", u""},
      {u"", u""},
      {std::nullopt, u""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FolderFromUninstallString(c.value), c.folder) << Utf16ToUtf8(c.value.value_or(u"-"));
}

// Index 4 is UninstallString and index 0 is DisplayIcon, both built from the folder given. The
// uninstaller path is quoted only when it holds a space: "C:\Program Files\..." is quoted,
// "D:\Norvella" is not.
TEST(SetupMode, TheEntryQuotesTheUninstallerOnlyWhenItsPathHoldsASpace) {
  const auto spaced = UninstallEntryValues(u"C:\\Program Files\\Kelmora\\Norvella");
  EXPECT_EQ(spaced[4].name, u"UninstallString");
  EXPECT_EQ(spaced[4].data, u"\"C:\\Program Files\\Kelmora\\Norvella\\Uninstall.exe\"");
  EXPECT_EQ(spaced[0].data, u"C:\\Program Files\\Kelmora\\Norvella\\NVGuide.exe");
  EXPECT_EQ(UninstallEntryValues(u"D:\\Norvella")[4].data, u"D:\\Norvella\\Uninstall.exe");
  const char16_t* names[] = {u"DisplayIcon", u"DisplayName",     u"DisplayVersion",
                             u"Publisher",   u"UninstallString", u"URLInfoAbout"};
  // Checks the first six names in their fixed order, so the array must hold at least six entries.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(spaced[i].name, names[i]);
  // The DisplayVersion written is 2.6, the same value the mode test maps to Uninstall.
  EXPECT_EQ(spaced[2].data, u"2.6");
}

}  // namespace
}  // namespace norvella::setup
