#include "common/folder_chooser.h"

#include <gtest/gtest.h>

namespace norvella {
namespace {

class ScriptedDialog final : public FolderDialog {
 public:
  std::optional<std::u16string> answer;
  std::u16string title;
  std::optional<std::u16string> Browse(std::uintptr_t, std::u16string_view t,
                                       std::uint32_t) override {
    title = t;
    return answer;
  }
};

TEST(FolderChooserTest, FolderEndsInOneBackslash) {
  EXPECT_EQ(ChosenFolder(u"D:\\"), u"D:\\");  // a drive's root
  EXPECT_EQ(ChosenFolder(u"D:\\笔记 本"), u"D:\\笔记 本\\");
  EXPECT_EQ(ChosenFolder(u"\\\\server\\share"), u"\\\\server\\share\\");
  EXPECT_EQ(ChosenFolder(u""), u"");
  EXPECT_EQ(ChosenFolder(std::nullopt), u"");
}

TEST(FolderChooserTest, EmptyCaptionAsksForAFolderAndCancelEmptiesTheLastResult) {
  ScriptedDialog dialog;
  ChooseDir chooser(dialog);
  dialog.answer = u"E:\\文档";
  chooser.GetFolder();
  EXPECT_EQ(dialog.title, u"Select a Folder...");
  EXPECT_EQ(chooser.folder, u"E:\\文档\\");
  dialog.answer.reset();
  chooser.caption = u"快速保存到...";
  chooser.GetFolder();
  EXPECT_EQ(dialog.title, u"快速保存到...");
  EXPECT_EQ(chooser.folder, u"");
}

}  // namespace
}  // namespace norvella
