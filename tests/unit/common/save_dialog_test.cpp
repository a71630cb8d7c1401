// The rules both programs fill the save dialog by and read its answer with.
#include "common/save_dialog.h"

#include <gtest/gtest.h>

#include "common/utf.h"

namespace norvella {

// A filter as a failing check shows it.
static void PrintTo(const FileFilter& filter, std::ostream* out) {
  *out << '"' << Utf16ToUtf8(filter.description) << "\" | \"" << Utf16ToUtf8(filter.pattern) << '"';
}

namespace {

TEST(SaveDialogRules, FilterTextSplitsAtBarsIntoDescriptionAndPatternPairs) {
  const struct {
    std::u16string_view filter;
    std::vector<FileFilter> filters;
  } cases[] = {
      // Empty: the plain-text filter, written without the space the callers' own texts have.
      {u"", {{u"文本文档(*.txt)", u"*.txt"}}},
      {u"文本文档 (*.txt)|*.txt", {{u"文本文档 (*.txt)", u"*.txt"}}},
      {u"文本文档 (*.txt)|*.txt|所有文件 (*.*)|*.*",
       {{u"文本文档 (*.txt)", u"*.txt"}, {u"所有文件 (*.*)", u"*.*"}}},
      // A description without a pattern is no filter.
      {u"文本文档 (*.txt)|*.txt|所有文件", {{u"文本文档 (*.txt)", u"*.txt"}}},
      {u"文本文档", {}},
      // Empty parts stay in their places.
      {u"|", {{u"", u""}}},
      {u"a||b|c", {{u"a", u""}, {u"b", u"c"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Utf16ToUtf8(c.filter));
    EXPECT_EQ(ParseFilter(c.filter), c.filters);
  }
}

TEST(SaveDialogRules, TheFolderRememberedIsThePathUpToItsFirstBackslash) {
  const struct {
    std::u16string_view path;
    std::u16string_view folder;
  } cases[] = {
      {u"D:\\notes\\2024\\a.txt", u"D:\\"},  // a folder of drive D: its root
      {u"C:\\a.txt", u"C:\\"},
      // A cancelled dialog forgets the folder.
      {u"", u""},
      {u"a.txt", u""},
      {u"D:/notes/a.txt", u""},              // only a backslash counts
      {u"\\\\server\\share\\a.txt", u"\\"},  // a network path: its leading backslash
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Utf16ToUtf8(c.path));
    EXPECT_EQ(FolderToRemember(c.path), c.folder);
  }
}

TEST(SaveDialogRules, TheDialogsBufferLosesEveryNulAndItsSurroundingSpaces) {
  using namespace std::string_view_literals;
  const struct {
    std::u16string_view buffer;
    std::u16string_view path;
  } cases[] = {
      {u"C:\\a.txt", u"C:\\a.txt"},
      // The chosen path, its end and what is left of the blanks the buffer started as.
      {u"D:\\我的 笔记\\a b.txt\0       "sv, u"D:\\我的 笔记\\a b.txt"},
      {u"   C:\\a.txt  ", u"C:\\a.txt"},
      {u"C:\\a\0b.txt"sv, u"C:\\ab.txt"},  // a NUL inside goes too
      {u"", u""},
      {u"      ", u""},
      {u"\0 \0 "sv, u""},
      // Only spaces are trimmed.
      {u"\tC:\\a.txt\u3000", u"\tC:\\a.txt\u3000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Utf16ToUtf8(c.path));
    EXPECT_EQ(CleanDialogPath(c.buffer), c.path);
  }
}

}  // namespace
}  // namespace norvella
