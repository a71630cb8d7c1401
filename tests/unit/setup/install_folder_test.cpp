// The installation folders the installer refuses, checked as typed and as Windows resolves them.
#include "setup/install_folder.h"

#include <gtest/gtest.h>

#include "common/utf.h"

namespace norvella::setup {
namespace {

const ProtectedFolders kProtected = {u"C:\\Windows",
                                     {u"C:\\Program Files", u"C:\\Program Files (x86)",
                                      u"C:\\Users\\李雷", u"C:\\Users\\李雷\\Desktop"}};

TEST(InstallFolder, RefusedAndAcceptedFolders) {
  const std::u16string long_path = u"D:\\" + std::u16string(237, u'a');  // 240 characters
  struct Case {
    std::u16string typed;
    std::u16string resolved;  // as GetFullPathName and GetLongPathName give it
    std::u16string_view accepted;
  } cases[] = {
      {u"D:\\Norvella\\", u"D:\\Norvella\\", u"D:\\Norvella"},
      {u"C:\\Program Files\\Kelmora\\Norvella\\", u"C:\\Program Files\\Kelmora\\Norvella\\",
       u"C:\\Program Files\\Kelmora\\Norvella"},
      {u"D:\\我的 软件\\Norvella", u"D:\\我的 软件\\Norvella", u"D:\\我的 软件\\Norvella"},
      {u"C:", u"C:\\Users\\李雷", u""},  // drive-relative
      {u"C:\\", u"C:\\", u""},           // a drive root
      {u"C:\\Apps\\..\\", u"C:\\", u""},
      {u"Apps", u"C:\\Users\\李雷\\Apps", u""},  // relative
      {u"C:\\Windows\\x", u"C:\\Windows\\x", u""},
      {u"c:\\windows", u"C:\\Windows", u""},
      {u"C:\\Program Files", u"C:\\Program Files", u""},
      {u"C:\\Program Files (x86)\\", u"C:\\Program Files (x86)\\", u""},
      {u"C:\\Users\\李雷\\Desktop\\", u"C:\\Users\\李雷\\Desktop\\", u""},
      {u"C:\\Users\\李雷", u"C:\\Users\\李雷", u""},
      {u"\\\\server\\share\\", u"\\\\server\\share\\", u""},
      {u"\\\\server\\share\\Norvella", u"\\\\server\\share\\Norvella",
       u"\\\\server\\share\\Norvella"},
      {u"D:\\Norvella.\\", u"D:\\Norvella\\", u""},  // a trailing dot Windows would drop
      {u"D:\\Nor vella \\x", u"D:\\Nor vella\\x", u""},
      {u"D:\\a|b", u"D:\\a|b", u""},
      {u"D:\\a*b", u"D:\\a*b", u""},
      {u"D:\\a\\\\b", u"D:\\a\\b", u""},
      {u"D:\\x", u"", u""},  // Windows could not resolve it
      {long_path, long_path, long_path},
      {long_path + u"b", long_path + u"b", u""},  // 241 characters
  };
  for (const Case& c : cases)
    EXPECT_EQ(AcceptedInstallFolder(c.typed, c.resolved, kProtected), c.accepted)
        << Utf16ToUtf8(c.typed);
}

TEST(InstallFolder, TheChooserAddsTheSuitesOwnFolder) {
  EXPECT_EQ(FolderTextFromChooser(u"D:\\"), u"D:\\Norvella\\");
  EXPECT_EQ(FolderTextFromChooser(u"D:\\Tools\\"), u"D:\\Tools\\Norvella\\");
}

}  // namespace
}  // namespace norvella::setup
