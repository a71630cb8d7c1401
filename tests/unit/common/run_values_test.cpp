#include "common/run_values.h"

#include <gtest/gtest.h>

namespace norvella {
namespace {

TEST(RunValuesTest, DataIsQuotedOnlyWhenThePathHoldsABlank) {
  EXPECT_EQ(RunCommandFor(u"C:\\Program Files\\Kelmora\\Norvella\\NorvellaA.exe"),
            u"\"C:\\Program Files\\Kelmora\\Norvella\\NorvellaA.exe\"");
  EXPECT_EQ(RunCommandFor(u"D:\\诺维\\NorvellaA.exe"), u"D:\\诺维\\NorvellaA.exe");
}

TEST(RunValuesTest, StoredDataNamesAProgramWhateverItsQuotesAndLetterCase) {
  const std::u16string path = u"C:\\Program Files\\诺维\\Ärger\\NVGuide.exe";
  struct Row {
    std::u16string data;
    bool names;
  };
  const Row rows[] = {
      {path, true},
      {u"\"" + path + u"\"", true},
      {u"\"c:\\PROGRAM FILES\\诺维\\ärger\\nvguide.EXE\"", true},
      {u"\"" + path, false},  // one quote only: no path of ours
      {u"\"" + path + u"\" /min", false},
      {u"D:\\诺维\\NVGuide.exe", false},
      {u"", false},
  };
  for (const Row& row : rows) EXPECT_EQ(RunCommandStarts(row.data, path), row.names);
}

}  // namespace
}  // namespace norvella
