// Quick save: numbered files in the chosen folder or on the desktop, written whole and never
// over another note's file.
#include "common/user_text_file.h"
#include "personal_note/texts.h"
#include "tests/unit/personal_note/note_fixture.h"

namespace norvella::personal_note::testing {
namespace {

// Registered as existing in SetUp; other folders a test names are missing unless it adds them.
constexpr char16_t kFolder[] = u"D:\\便签";

class QuickSave : public NoteFixture {
 protected:
  // Start runs before any typing, and each test begins with a title and a two-line body unless it
  // retypes a field.
  void SetUp() override {
    files.folders.insert(kFolder);
    note.Start();
    Type(Field::Title, u"标题");
    Type(Field::Body, u"第一行\r\n第二行");
  }
  // Quick save sits in the menu, so the menu picture is clicked first.
  void Save() {
    ClickPicture(NotePicture::Menu);
    ClickPicture(NotePicture::QuickSave);
  }
  // Where save number n is expected, built with the same QuickSaveFileName the note uses.
  std::u16string In(std::u16string_view folder, int n) {
    return std::u16string(folder) + u"\\" + QuickSaveFileName(n);
  }
  std::u16string Read(const std::u16string& path) {
    // Decodes with the codec the note wrote with, so files in the narrow code page and in UTF-8
    // both read back as text.
    return DecodeUserText(files.files.at(path), gbk);
  }
};

TEST_F(QuickSave, ThreeSavesGiveFilesOneTwoThreeWithTitleEmptyLineBodyEmptyLine) {
  Store(u"FastSavePath", kFolder);
  for (int i = 0; i < 3; ++i) Save();
  for (int n = 1; n <= 3; ++n)
    EXPECT_EQ(Read(In(kFolder, n)), u"标题\r\n\r\n第一行\r\n第二行\r\n\r\n") << n;
  // The raw bytes show the file went out in the narrow code page, with no byte order mark before
  // the title.
  EXPECT_EQ(files.files.at(In(kFolder, 1)),
            "\xB1\xEA\xCC\xE2\r\n\r\n\xB5\xDA\xD2\xBB\xD0\xD0\r\n\xB5\xDA\xB6\xFE\xD0\xD0\r\n\r\n")
      << "in the narrow code page";
  // The last field false records that the note was not shown while the message was up.
  EXPECT_EQ(view.messages.back(), (Message{u"已经将您所输入的内容快速保存至指定位置。", u"保存完成",
                                           MessageIcon::Information, false}));
  EXPECT_TRUE(view.shown);
}

// Numbers 1 to 3 are taken, so the first save lands on 4 and leaves them as they were.
TEST_F(QuickSave, NamesSkipTakenFiles) {
  Store(u"FastSavePath", kFolder);
  for (int n = 1; n <= 3; ++n) files.files[In(kFolder, n)] = "old";
  Save();
  EXPECT_TRUE(files.files.count(In(kFolder, 4)));
  EXPECT_EQ(files.files.at(In(kFolder, 1)), "old");
  // Another note takes number 5 between the look and the write: this one takes 6.
  files.before_create = [&](std::u16string_view path) {
    if (path == In(kFolder, 5)) files.files[In(kFolder, 5)] = "other note";
  };
  Save();
  EXPECT_EQ(files.files.at(In(kFolder, 5)), "other note");
  EXPECT_TRUE(files.files.count(In(kFolder, 6)));
  // The counter holds the number actually written, 6, not the 5 it first tried.
  EXPECT_EQ(note.quick_save_counter(), 6);
}

TEST_F(QuickSave, DesktopWhenNoFolderIsChosen) {
  // First with no key at all, then with an empty one: both mean the desktop, so the second save
  // takes number 2 there.
  for (const std::u16string_view stored : {u"<missing>", u""}) {
    if (stored != u"<missing>") Store(u"FastSavePath", stored);
    Save();
    EXPECT_EQ(view.messages.back().text, u"已经将您所输入的内容快速保存至桌面。");
  }
  EXPECT_TRUE(files.files.count(In(kDesktop, 1)));
  EXPECT_TRUE(files.files.count(In(kDesktop, 2)));
}

TEST_F(QuickSave, TextsTheCodePageCannotHoldAreKeptAsUtf8) {
  Store(u"FastSavePath", kFolder);
  // An emoji is outside the narrow code page, so the file is written as UTF-8 with a byte order
  // mark.
  Type(Field::Body, u"😀");
  Save();
  EXPECT_EQ(files.files.at(In(kFolder, 1)).substr(0, 3), kUtf8ByteOrderMark);
  EXPECT_EQ(Read(In(kFolder, 1)), u"标题\r\n\r\n😀\r\n\r\n");
}

TEST_F(QuickSave, EmptyBodySavesNothing) {
  Store(u"FastSavePath", kFolder);
  Type(Field::Body, u"");
  // A copy of the whole file map, so a write to any path, not just the folder, fails the check.
  const auto before = files.files;
  Save();
  EXPECT_EQ(files.files, before);
  EXPECT_EQ(view.messages, (std::vector<Message>{{u"您至少应该先写点东西再保存吧~", u"注意",
                                                  MessageIcon::Information, false}}));
  EXPECT_TRUE(view.shown);
}

// A chosen folder that is missing or refuses files: a message that names it, nothing written
// anywhere, and the note goes on.
TEST_F(QuickSave, FolderThatCannotBeWrittenIsNamed) {
  const std::u16string missing = u"E:\\没有这个文件夹";
  Store(u"FastSavePath", missing);
  const auto before = files.files;
  Save();
  EXPECT_EQ(files.files, before);
  EXPECT_EQ(view.messages.back().text, u"快速保存失败，无法写入：" + missing);
  EXPECT_FALSE(view.ended);
  EXPECT_TRUE(view.shown);
  // A read-only folder fails the same way as a missing one.
  files.read_only_folders.insert(kFolder);
  Store(u"FastSavePath", kFolder);
  Save();
  EXPECT_EQ(files.files, before);
  EXPECT_EQ(view.messages.back().text, std::u16string(u"快速保存失败，无法写入：") + kFolder);
  files.read_only_folders.clear();
  Save();
  EXPECT_TRUE(files.files.count(In(kFolder, 1))) << "a failure uses up no number";
}

// The system cannot say where the desktop is: a message, and no file tried anywhere ("\\快速保存
// (1).txt" would land in the root of the current drive).
TEST(QuickSaveWithoutDesktop, SaysSoAndTriesNoFile) {
  NoteSystem system;
  FakeNoteView view;
  FakeProgram program(system.Reminders(), system.flags);
  NoteServices services = system.Services();
  // An empty desktop path stands for the system not knowing the desktop.
  services.desktop_folder = [] { return std::u16string(); };
  PersonalNote note(view, view, std::move(services), system.flags, program);
  program.Attach(note);
  note.Start();
  view.editors[Field::Body] = u"正文";
  std::vector<std::u16string> tried;
  // Records every file the note tries to create, so an empty list shows that none was attempted.
  system.files.before_create = [&](std::u16string_view path) { tried.emplace_back(path); };
  // Clicks are made by hand here because this test has no fixture helpers.
  for (const NotePicture p : {NotePicture::Menu, NotePicture::QuickSave}) {
    const TwipRect r = note.buttons()[note.IdOf(p)].place;
    const TwipPoint middle{r.left + r.width / 2, r.top + r.height / 2};
    note.OnPress(middle, MouseButton::Left);
    note.OnRelease(middle, MouseButton::Left);
  }
  EXPECT_TRUE(tried.empty());
  EXPECT_EQ(view.messages.back(),
            (Message{u"快速保存失败，无法写入：桌面", u"错误", MessageIcon::Warning, false}));
  EXPECT_TRUE(view.shown);
}

}  // namespace
}  // namespace norvella::personal_note::testing
