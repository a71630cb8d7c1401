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

// Windows folds the case of every letter that has one, not only those of ASCII and Latin-1.
TEST(RunValuesTest, PathsCompareWithoutLetterCaseBeyondLatin1) {
  struct Row {
    std::u16string_view a, b;
    bool same;
  };
  const Row rows[] = {
      {u"D:\\Программы\\NVGuide.exe", u"d:\\ПРОГРАММЫ\\nvguide.exe", true},
      {u"D:\\Ёлка\\NVGuide.exe", u"D:\\ёлка\\NVGuide.exe", true},
      {u"D:\\Ωμέγα\\NVGuide.exe", u"D:\\ωΜέΓΑ\\NVGuide.exe", true},
      {u"D:\\Őrség Łódź\\NVGuide.exe", u"D:\\őRSÉG łÓDŹ\\NVGuide.exe", true},
      {u"D:\\ＮＯＲＶＥＬＬＡ\\NVGuide.exe", u"D:\\ｎｏｒｖｅｌｌａ\\NVGuide.exe", true},
      {u"D:\\Программы\\NVGuide.exe", u"D:\\Программа\\NVGuide.exe", false},
      {u"D:\\Őrség\\NVGuide.exe", u"D:\\Orség\\NVGuide.exe", false},
  };
  for (const Row& row : rows) EXPECT_EQ(SamePath(row.a, row.b), row.same) << row.a.size();
}

}  // namespace
}  // namespace norvella
