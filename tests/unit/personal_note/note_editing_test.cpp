// The title and body between label and editor, the menu bar, the hot keys, the close paths,
// saving the title, further notes and the hub.
#include "personal_note/texts.h"
#include "tests/unit/personal_note/note_fixture.h"

namespace norvella::personal_note::testing {
namespace {

const std::u16string kTitleHolder(text::kTitlePlaceholder);
const std::u16string kBodyHolder(text::kBodyPlaceholder);

class Editing : public NoteFixture {
 protected:
  void SetUp() override { note.Start(); }
};

TEST_F(Editing, TitlePlaceholderOpensAnEmptyEditorAndComesBackForAnEmptyTitle) {
  ClickLabel(Field::Title);
  EXPECT_TRUE(note.title().editing);
  EXPECT_EQ(note.title().label, u"");
  EXPECT_EQ(view.EditorText(Field::Title), u"");
  EXPECT_EQ(view.focused, Field::Title);
  note.OnEditorKeyUp(Field::Title, kKeyEnter);
  EXPECT_FALSE(note.title().editing);
  EXPECT_EQ(note.title().label, kTitleHolder);
}

// Esc or Enter leaves the title; only Esc leaves the body, where Enter is a line break.
TEST_F(Editing, KeysThatLeaveAnEditor) {
  struct Case {
    Field field;
    int key;
    bool leaves;
  } cases[] = {{Field::Title, kKeyEnter, true}, {Field::Title, kKeyEscape, true},
               {Field::Title, 'A', false},      {Field::Body, kKeyEscape, true},
               {Field::Body, kKeyEnter, false}, {Field::Body, 'A', false}};
  for (const Case& c : cases) {
    ClickLabel(c.field);
    Type(c.field, u"文字");
    note.OnEditorKeyUp(c.field, c.key);
    const TextControls& t = c.field == Field::Title ? note.title() : note.body();
    EXPECT_EQ(t.editing, !c.leaves) << c.key;
    if (c.leaves) {
      EXPECT_EQ(t.label, u"文字");
    }
    note.LeaveEditing();
  }
}

TEST_F(Editing, OneEditorAtATime) {
  ClickLabel(Field::Title);
  Type(Field::Title, u"标题");
  ClickLabel(Field::Body);
  EXPECT_FALSE(note.title().editing);
  EXPECT_EQ(note.title().label, u"标题");
  EXPECT_TRUE(note.body().editing);
  EXPECT_EQ(view.focused, Field::Body);
}

// Leaving an empty body shows the placeholder in a label 1010 twips high, so that the skin below
// it takes the clicks; a body with text gets the editor's height back.
TEST_F(Editing, LeavingTheBodySizesItsLabel) {
  ClickLabel(Field::Body);
  note.LeaveEditing();
  EXPECT_EQ(note.body().label, kBodyHolder);
  EXPECT_EQ(note.body().label_height, 1010);
  Click({600, 2500});  // below the short label: the skin
  EXPECT_FALSE(note.body().editing);
  ClickLabel(Field::Body);
  Type(Field::Body, u"第一行\r\n第二行");
  note.LeaveEditing();
  EXPECT_EQ(note.body().label, u"第一行\r\n第二行");
  EXPECT_EQ(note.body().label_height, 3360);
  Click({600, 2500});
  EXPECT_TRUE(note.body().editing);
}

TEST_F(Editing, EditingNeverChangesTheHeight) {
  ClickPicture(NotePicture::Menu);
  ClickLabel(Field::Title);
  EXPECT_EQ(view.bounds.height, 4700);
  EXPECT_FALSE(note.menu_bar_shown());
  EXPECT_TRUE(note.Shows(NotePicture::Menu));
  note.LeaveEditing();
  EXPECT_EQ(view.bounds.height, 4700);
}

TEST_F(Editing, MenuBarOpensAndCloses) {
  ClickLabel(Field::Body);
  ClickPicture(NotePicture::Menu);  // above the body's editor's label
  EXPECT_TRUE(note.menu_open());
  EXPECT_EQ(view.bounds.height, 4700);
  EXPECT_FALSE(note.body().editing) << "opening the bar leaves the editors";
  for (NotePicture p : {NotePicture::QuickSave, NotePicture::Reminder, NotePicture::SaveTitle,
                        NotePicture::Hub, NotePicture::Tray})
    EXPECT_TRUE(note.Shows(p));
  EXPECT_FALSE(note.Shows(NotePicture::Menu));
  Click({3300, 3700});  // the bar, beside its icons
  EXPECT_FALSE(note.menu_open());
  EXPECT_EQ(view.bounds.height, 4200);
  EXPECT_TRUE(note.Shows(NotePicture::Menu));
  EXPECT_FALSE(note.Shows(NotePicture::Tray));
}

// The menu's picture lies over the body label: a click there opens the bar, not the editor.
TEST_F(Editing, MenuPictureIsAboveTheBodyLabel) {
  ASSERT_TRUE(note.LabelRect(Field::Body).Contains(Middle(kMenuPlace)));
  Click(Middle(kMenuPlace));
  EXPECT_TRUE(note.menu_open());
  EXPECT_FALSE(note.body().editing);
}

TEST_F(Editing, MenuBarToolTips) {
  const std::pair<NotePicture, std::u16string_view> tips[] = {{NotePicture::QuickSave, u"快速保存"},
                                                              {NotePicture::Reminder, u"定时提醒"},
                                                              {NotePicture::SaveTitle, u"保存标题"},
                                                              {NotePicture::Hub, u"启动向导"},
                                                              {NotePicture::Tray, u"隐藏到托盘"}};
  for (const auto& [p, tip] : tips) EXPECT_EQ(note.buttons()[note.IdOf(p)].tool_tip, tip);
}

TEST_F(Editing, PressOnTheSkinDragsThenClosesTheBarAndTheEditors) {
  ClickPicture(NotePicture::Menu);
  ClickLabel(Field::Title);
  view.drag_to = TwipPoint{2000, 1000};
  note.OnPress({1800, 350}, MouseButton::Left);  // skin beside the title
  EXPECT_EQ(view.drags, 1);
  EXPECT_FALSE(note.menu_open());
  EXPECT_FALSE(note.title().editing);
  note.OnPress(Middle(kMoveMeRect), MouseButton::Right);  // any button closes, only left drags
  EXPECT_EQ(view.drags, 1);
  note.OnPress(Middle(kMoveMeRect), MouseButton::Left);
  EXPECT_EQ(view.drags, 2);
}

TEST_F(Editing, EscClosesTheBarFirstThenExits) {
  ClickPicture(NotePicture::Menu);
  note.OnWindowKeyDown(kKeyEscape);
  EXPECT_FALSE(note.menu_open());
  EXPECT_FALSE(view.ended);
  note.OnWindowKeyDown(kKeyEscape);
  EXPECT_TRUE(view.ended);
}

TEST_F(Editing, F7AppendsTheClipboardToTheBodyAndF2BringsTheNoteBack) {
  Type(Field::Body, u"甲");
  clipboard.text = u"乙";
  keys.down = {kKeyF7};
  Tick(NoteTimer::Poll);
  EXPECT_EQ(view.EditorText(Field::Body), u"甲乙");
  EXPECT_EQ(note.body().label, u"甲乙");
  keys.down = {kKeyF2};
  view.shown = false;
  view.bounds.top = -450;
  Tick(NoteTimer::Poll);
  EXPECT_TRUE(view.shown);
  EXPECT_EQ(view.brought_to_front, 1);
  EXPECT_EQ(view.bounds.top, 0);
}

// F7 after an empty body was left: the label shows the appended text at the body's full height,
// not in the 1010 twips the placeholder had; an empty clipboard leaves the placeholder.
TEST_F(Editing, F7IntoAnEmptyBodyShowsItWhole) {
  ClickLabel(Field::Body);
  note.OnEditorKeyUp(Field::Body, kKeyEscape);
  ASSERT_EQ(note.body().label_height, 1010);
  keys.down = {kKeyF7};
  clipboard.text = u"";
  Tick(NoteTimer::Poll);
  EXPECT_EQ(note.body().label, kBodyHolder);
  EXPECT_EQ(note.body().label_height, 1010);
  clipboard.text = u"一\r\n二\r\n三\r\n四\r\n五\r\n六";
  Tick(NoteTimer::Poll);
  EXPECT_EQ(note.body().label, u"一\r\n二\r\n三\r\n四\r\n五\r\n六");
  EXPECT_EQ(note.body().label_height, 3360);
  Click({600, 2500});  // the lower body: the label again, no longer the skin
  EXPECT_TRUE(note.body().editing);
}

// F7 with nothing to add (another program holds the clipboard, or it holds no text) leaves the
// body being edited alone: writing it again would move the caret and forget the undo.
TEST_F(Editing, F7WithNothingToAddLeavesTheEditorAlone) {
  ClickLabel(Field::Body);
  Type(Field::Body, u"正在写");
  const int writes = view.editor_writes;
  keys.down = {kKeyF7};
  clipboard.held_elsewhere = true;
  Tick(NoteTimer::Poll);
  clipboard.held_elsewhere = false;
  clipboard.text = u"";
  Tick(NoteTimer::Poll);
  EXPECT_EQ(view.editor_writes, writes);
  EXPECT_EQ(view.EditorText(Field::Body), u"正在写");
  EXPECT_TRUE(note.body().editing);
}

// --- the close paths ---

struct CloseCase {
  const char* name;
  std::u16string remember;  // "" for missing
  bool esc;
  std::vector<std::u16string> written;
};

class ClosePaths : public NoteFixture, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ClosePaths, WriteWhatTheyOwn) {
  const CloseCase& c = GetParam();
  if (!c.remember.empty()) Store(u"RememberText", c.remember);
  Store(u"Left", u"300");
  note.Start();
  view.bounds.left = 4500;
  view.bounds.top = 600;
  Type(Field::Title, u"题");
  Type(Field::Body, u"文");
  store.ClearWrites();
  if (c.esc)
    note.OnWindowKeyDown(kKeyEscape);
  else
    ClickPicture(NotePicture::Close);
  EXPECT_TRUE(view.ended);
  EXPECT_EQ(store.writes(), c.written);
}

INSTANTIATE_TEST_SUITE_P(
    Writes, ClosePaths,
    ::testing::Values(
        CloseCase{"Close",
                  u"",
                  false,
                  {u"NorvellaA/Left=4500", u"NorvellaA/Top=600", u"NorvellaA/Text=文",
                   u"NorvellaA/Caption=题"}},
        CloseCase{
            "CloseWithoutTexts", u"No", false, {u"NorvellaA/Left=4500", u"NorvellaA/Top=600"}},
        CloseCase{
            "CloseLowerCaseYes", u"yes", false, {u"NorvellaA/Left=4500", u"NorvellaA/Top=600"}},
        CloseCase{"Esc", u"Yes", true, {u"NorvellaA/Text=文", u"NorvellaA/Caption=题"}},
        CloseCase{"EscWithoutTexts", u"No", true, {}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(Editing, UnloadWritesOnce) {
  note.Unload();
  note.Close();
  EXPECT_EQ(store.writes().size(), 4u);
}

// --- save title ---

TEST_F(Editing, SaveTitleAsksThenWritesTheCaptionWhateverRememberTextSays) {
  Store(u"RememberText", u"No");
  ClickLabel(Field::Title);
  Type(Field::Title, u"新标题");
  view.answer_ok = false;
  ClickPicture(NotePicture::Menu);
  ClickPicture(NotePicture::SaveTitle);
  EXPECT_EQ(Stored(u"Caption"), u"<missing>");
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.messages[0].caption, u"保存标题");
  EXPECT_EQ(view.messages[0].text, text::kAskSaveTitle);
  EXPECT_FALSE(view.messages[0].note_shown);
  view.answer_ok = true;
  ClickPicture(NotePicture::SaveTitle);
  EXPECT_EQ(Stored(u"Caption"), u"新标题");
  ASSERT_EQ(view.messages.size(), 3u);
  EXPECT_EQ(view.messages[2],
            (Message{std::u16string(text::kTitleSaved), u"注意", MessageIcon::Information, false}));
  EXPECT_TRUE(view.shown);
}

// --- further notes and the hub ---

TEST_F(Editing, NewNotesBesideThisOne) {
  view.bounds = {0, 1000, 3600, 4200};
  Click(Middle(kNewbRightPlace));
  EXPECT_EQ(Stored(u"Left"), u"3660");
  EXPECT_EQ(Stored(u"Top"), u"1160");
  Click(Middle(kNewbLeftPlace));
  EXPECT_EQ(Stored(u"Left"), u"-3540");
  EXPECT_EQ(Stored(u"Top"), u"1160");
  EXPECT_EQ(starter.started, (std::vector<std::u16string>{kProgramPath, kProgramPath}));
}

TEST_F(Editing, NewNoteWithoutItsProgramFileSaysSoAndWritesNothing) {
  files.files.erase(kProgramPath);
  store.ClearWrites();
  Click(Middle(kNewbRightPlace));
  EXPECT_TRUE(store.writes().empty());
  EXPECT_TRUE(starter.started.empty());
  EXPECT_EQ(view.messages,
            (std::vector<Message>{{u"打开失败", u"错误", MessageIcon::Warning, false}}));
  EXPECT_TRUE(view.shown);
}

TEST_F(Editing, Hub) {
  ClickPicture(NotePicture::Menu);
  ClickPicture(NotePicture::Hub);
  EXPECT_EQ(starter.started, std::vector<std::u16string>{kHubPath});
  starter.existing.clear();
  ClickPicture(NotePicture::Menu);
  ClickPicture(NotePicture::Hub);
  EXPECT_EQ(view.messages,
            (std::vector<Message>{{u"打开组件失败！", u"错误", MessageIcon::Warning, false}}));
  EXPECT_FALSE(note.menu_bar_shown());
}

}  // namespace
}  // namespace norvella::personal_note::testing

namespace norvella::personal_note::testing {
namespace {

// A press whose release never comes (the capture went to another window) leaves no press behind:
// the next click on a label opens its editor, and a late release opens nothing.
TEST_F(Editing, PressLostBeforeItsReleaseIsForgotten) {
  note.OnPress({600, 700}, MouseButton::Left);  // the body label
  note.OnPointerLost();
  note.OnRelease({600, 700}, MouseButton::Left);
  EXPECT_FALSE(note.body().editing);
  ClickLabel(Field::Title);
  EXPECT_TRUE(note.title().editing);
}

}  // namespace
}  // namespace norvella::personal_note::testing
