// Bytora opens the community site's root from its own folder, and that is all it does.
#include "site_launcher/site_launcher.h"

#include <gtest/gtest.h>

#include "tests/support/fake_shell.h"

namespace norvella::site_launcher {
namespace {

TEST(SiteLauncher, OpensTheCommunitySitesRootFromItsOwnFolder) {
  norvella::testing::FakeShell shell;
  OpenSite(shell, u"D:\\我的 软件\\Norvella");
  EXPECT_EQ(shell.opened, std::vector<std::u16string>{u"https://bbs.kelmora.cn/"});
  EXPECT_EQ(shell.last_folder, u"D:\\我的 软件\\Norvella");
}

}  // namespace
}  // namespace norvella::site_launcher
