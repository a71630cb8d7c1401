// The install log survives its file, refuses to be half read, and tells unchanged files from the
// user's.
#include "setup/install_log.h"

#include <gtest/gtest.h>

namespace norvella::setup {
namespace {

InstallLog Sample() {
  InstallLog log;
  log.AddFolder(u"D:\\我的 软件");
  log.AddFolder(u"D:\\我的 软件\\Norvella");
  log.AddFile(u"D:\\我的 软件\\Norvella\\NVGuide.exe", StampOf("MZ hub"));
  log.AddFile(u"D:\\我的 软件\\Norvella\\UserSkin", StampOf(""));
  log.AddLink(u"C:\\Users\\李雷\\Desktop\\Norvella.lnk");
  log.pinned = u"D:\\我的 软件\\Norvella\\NVGuide.exe";
  return log;
}

TEST(InstallLog, RoundTripsThroughItsText) {
  const InstallLog log = Sample();
  const std::string text = SerializeLog(log);
  EXPECT_EQ(ParseLog(text), log);
  EXPECT_EQ(ParseLog(SerializeLog(InstallLog{})), InstallLog{});
}

TEST(InstallLog, ADamagedLogIsNotReadAtAll) {
  const std::string good = SerializeLog(Sample());
  const std::string cases[] = {
      "",
      "not a log\r\n",
      good + "file\t12\tzz\tD:\\x\r\n",  // hash not hexadecimal
      good + "file\t\t1f\tD:\\x\r\n",    // no size
      good + "file\t12\t1f\r\n",         // no path
      good + "shortcut\tD:\\x\r\n",      // unknown record
      good + "link\t\r\n",               // empty path
  };
  for (const std::string& text : cases) EXPECT_FALSE(ParseLog(text)) << text;
}

TEST(InstallLog, ReinstallingAFileReplacesItsRecord) {
  InstallLog log;
  log.AddFile(u"D:\\N\\Bytora.exe", StampOf("old"));
  log.AddFile(u"d:\\n\\BYTORA.EXE", StampOf("new"));
  log.AddLink(u"D:\\x.lnk");
  log.AddLink(u"D:\\x.lnk");
  ASSERT_EQ(log.files.size(), 1u);
  EXPECT_EQ(log.files[0].stamp, StampOf("new"));
  EXPECT_EQ(log.links.size(), 1u);
}

TEST(InstallLog, OnlyAnUnchangedFileIsRemoved) {
  const InstallLog::File file{u"D:\\N\\UserSkin", StampOf("built-in skin")};
  struct Case {
    std::optional<FileStamp> now;
    FileFate fate;
  } cases[] = {
      {StampOf("built-in skin"), FileFate::Remove},
      {StampOf("the user's own picture"), FileFate::Changed},
      {StampOf("built-in skiN"), FileFate::Changed},  // same size, other bytes
      {std::nullopt, FileFate::Missing},
  };
  for (const Case& c : cases) EXPECT_EQ(DecideFile(file, c.now), c.fate);
}

}  // namespace
}  // namespace norvella::setup
