// Selecting a kind, the dispatcher, change tracking, undo and redo, the panels' rules, the key
// filters, saving and leaving.
#include <gtest/gtest.h>

#include "common/web_addresses.h"
#include "tests/unit/text_tool/tool_fixture.h"
#include "text_tool/texts.h"

namespace norvella::text_tool::testing {
namespace {

// Each test starts from a started tool, so the lists' handlers have run for entry 0 and the Delete
// panel is the visible one.
class DispatchTest : public ToolFixture {
 protected:
  // Start runs before every test so that the fixture's Click, Choose and Fill act on a tool whose
  // panels and menus are already set up.
  void SetUp() override { tool.Start(); }
};

TEST_F(DispatchTest, SelectingAKindShowsItsPanelAndCaption) {
  // Seven pairs, one per kind, each linking an option button to the only panel it may leave
  // visible.
  const std::pair<Ctl, Ctl> kinds[] = {
      {Ctl::ConvertChoice, Ctl::ConvertPanel},   {Ctl::GenerateChoice, Ctl::GeneratePanel},
      {Ctl::InsertChoice, Ctl::InsertPanel},     {Ctl::ArrangeChoice, Ctl::ArrangePanel},
      {Ctl::CompressChoice, Ctl::CompressPanel}, {Ctl::SpecialChoice, Ctl::SpecialPanel},
      {Ctl::DeleteChoice, Ctl::DeletePanel}};
  for (const auto& [option, panel] : kinds) {
    Click(option);
    // Each panel is visible only when it is the pair's own, so every other panel is checked hidden
    // on each click. The option must show as checked, and the message field must carry that
    // option's caption from Spec.
    for (Ctl p : kPanels) EXPECT_EQ(view[p].visible, p == panel);
    EXPECT_TRUE(view[option].checked);
    EXPECT_EQ(view[Ctl::MessageField].text, Spec(option).caption);
  }
}

// Choosing DeleteType entry 2 shows that type's hint at once. Running it removes the digits here,
// so "a1b22c" becomes "abc".
TEST_F(DispatchTest, RunningTheVisiblePanelsOperation) {
  view.editor = u"a1b22c";
  Choose(Ctl::DeleteType, 2);
  EXPECT_EQ(view[Ctl::MessageField].text, text::kHintDeleteByType);
  Run();
  EXPECT_EQ(view.editor, u"abc");
  // The undo text is the editor as it was before the run. A run also clears the saved flag and
  // enables Undo.
  EXPECT_EQ(tool.undo_text(), u"a1b22c");
  EXPECT_EQ(view[Ctl::MessageField].text, text::kDone);
  EXPECT_EQ(view[Ctl::LastAction].text, text::kLastDeleteByType);
  EXPECT_FALSE(tool.havesave());
  EXPECT_TRUE(view.menu_enabled[Command::Undo]);

  // The same kind run again shows the operation's own texts; another panel runs its own.
  Click(Ctl::ConvertChoice);
  // Fill only sets the view's text and calls no handler, so the run reads the From and To fields
  // when it executes.
  Fill(Ctl::ConvertFrom, u"b");
  Fill(Ctl::ConvertTo, u"B");
  Run();
  EXPECT_EQ(view.editor, u"aBc");
  EXPECT_EQ(view[Ctl::LastAction].text, text::kLastConvertText);
}

// DeleteType 2 makes DeleteText read-only, yet the text left in it clashes with that choice and
// the run is refused. Only the message changes: the editor, the start-up LastAction caption, the
// saved flag and the disabled Undo all stay as they were.
TEST_F(DispatchTest, ARefusedOperationChangesNothingButTheMessage) {
  view.editor = u"a1";
  Choose(Ctl::DeleteType, 2);
  Fill(Ctl::DeleteText, u"left over");  // read-only now, but still holding text
  Run();
  EXPECT_EQ(view[Ctl::MessageField].text, text::kMsgConflict);
  EXPECT_EQ(view.editor, u"a1");
  EXPECT_EQ(view[Ctl::LastAction].text, u"欢迎使用Scrivlet");
  EXPECT_TRUE(tool.havesave());
  EXPECT_FALSE(view.menu_enabled[Command::Undo]);
}

// Each Insert run appends a CR LF and then the input with "-" after each character. A click
// followed by a double click therefore runs twice, and one Undo takes back only the second copy,
// so each run takes its own snapshot.
TEST_F(DispatchTest, ADoubleClickRunsTwiceAndUndoGoesBackOneRun) {
  Click(Ctl::InsertChoice);
  Fill(Ctl::InsertInput, u"abc");
  Fill(Ctl::InsertText, u"-");
  tool.OnClick(Ctl::RunButton);
  tool.OnDoubleClick(Ctl::RunButton);
  EXPECT_EQ(view.editor, u"\r\na-b-c-\r\na-b-c-");
  tool.OnCommand(Command::Undo);
  EXPECT_EQ(view.editor, u"\r\na-b-c-");
}

// Type calls OnCharKey before changing the editor, so the snapshot taken on 'c' holds "ab". There
// is only one undo level: after Undo the Undo item is disabled and Redo is enabled.
TEST_F(DispatchTest, TypingTakesASnapshotBeforeEachCharacterKey) {
  Type(u"abc");
  tool.OnCommand(Command::Undo);
  EXPECT_EQ(view.editor, u"ab");
  EXPECT_TRUE(view.caret_at_end);
  EXPECT_EQ(view[Ctl::LastAction].text, text::kLastUndo);
  EXPECT_FALSE(view.menu_enabled[Command::Undo]);
  EXPECT_TRUE(view.menu_enabled[Command::Redo]);
  // A change without a key (the context menu's delete) takes no snapshot.
  view.editor = u"a";
  // Only OnTextChanged runs here, without a key, so the undo text keeps the "ab" taken on the last
  // key.
  tool.OnTextChanged(Ctl::Editor);
  EXPECT_EQ(tool.undo_text(), u"ab");
}

// Redo brings back the text that Undo replaced, and a further Undo swaps back again. The text
// still counts as unsaved afterwards.
TEST_F(DispatchTest, UndoRedoUndoSwitchesBetweenTheSameTwoTexts) {
  Type(u"xy");
  tool.OnCommand(Command::Undo);
  EXPECT_EQ(view.editor, u"x");
  tool.OnCommand(Command::Redo);
  EXPECT_EQ(view.editor, u"xy");
  EXPECT_EQ(view[Ctl::LastAction].text, text::kLastRedo);
  EXPECT_TRUE(view.menu_enabled[Command::Undo]);
  EXPECT_FALSE(view.menu_enabled[Command::Redo]);
  tool.OnCommand(Command::Undo);
  EXPECT_EQ(view.editor, u"x");
  EXPECT_FALSE(tool.havesave());
}

// Clean empties the editor but first keeps its text for Undo, which kMayUndo announces. The second
// Undo and the second Redo find no step and leave both the editor and LastAction unchanged.
TEST_F(DispatchTest, ClearUndoRedo) {
  view.editor = u"text";
  tool.OnCommand(Command::Clean);
  EXPECT_EQ(view.editor, u"");
  EXPECT_EQ(view[Ctl::LastAction].text, text::kLastClear);
  EXPECT_EQ(view[Ctl::MessageField].text, text::kMayUndo);
  tool.OnCommand(Command::Undo);
  EXPECT_EQ(view.editor, u"text");
  tool.OnCommand(Command::Undo);  // not available: nothing happens
  EXPECT_EQ(view.editor, u"text");
  tool.OnCommand(Command::Redo);
  EXPECT_EQ(view.editor, u"");
  tool.OnCommand(Command::Redo);  // not available either
  EXPECT_EQ(view[Ctl::LastAction].text, text::kLastRedo);
}

// "start" has 5 units, and 4 arranged lines of 6 units each add 24. One unit more gives 5 + 24 + 1
// = 30, and a single Undo removes all of it.
TEST_F(DispatchTest, RandomArrangementUndoRemovesEveryLineAndTheCarriageReturn) {
  Click(Ctl::ArrangeChoice);
  view.editor = u"start";
  Fill(Ctl::ArrangeInput, u"abcd");
  Fill(Ctl::ArrangeCount, u"4");
  Run();
  EXPECT_EQ(view.editor.size(), 5 + 4 * 6 + 1u);
  tool.OnCommand(Command::Undo);
  EXPECT_EQ(view.editor, u"start");
}

// ---------------------------------------------------------------------------------------------
// Panel rules

TEST_F(DispatchTest, DeleteAndConvertPanelsKeepTheirInputsApart) {
  // When DeleteCount is empty, choosing direction entry 1 refills it with "1" and shows the
  // position hint. Entry 0 empties the message field.
  Fill(Ctl::DeleteCount, u"");
  Choose(Ctl::DeleteDirection, 1);
  EXPECT_EQ(view[Ctl::DeleteCount].text, u"1");
  EXPECT_EQ(view[Ctl::MessageField].text, text::kHintDeleteByPosition);
  Choose(Ctl::DeleteDirection, 0);
  EXPECT_EQ(view[Ctl::MessageField].text, u"");
  // DeleteType 1 locks DeleteText as read-only but keeps its contents. That left-over text is what
  // the refused run above trips on.
  Fill(Ctl::DeleteText, u"kept");
  Choose(Ctl::DeleteType, 1);
  EXPECT_TRUE(view[Ctl::DeleteText].read_only);
  EXPECT_EQ(view[Ctl::DeleteText].text, u"kept");
  Choose(Ctl::DeleteType, 0);
  EXPECT_FALSE(view[Ctl::DeleteText].read_only);

  // ConvertType 3 disables the From field. The fixture's Click flips a check box before its
  // handler runs, so two clicks on ConvertToLineBreak disable ConvertTo and then enable it again.
  // InsertLineBreak disables InsertText in the same way.
  Choose(Ctl::ConvertType, 3);
  EXPECT_FALSE(view[Ctl::ConvertFrom].enabled);
  EXPECT_EQ(view[Ctl::MessageField].text, text::kHintConvertByType);
  Choose(Ctl::ConvertType, 0);
  EXPECT_TRUE(view[Ctl::ConvertFrom].enabled);
  Click(Ctl::ConvertToLineBreak);
  EXPECT_FALSE(view[Ctl::ConvertTo].enabled);
  Click(Ctl::ConvertToLineBreak);
  EXPECT_TRUE(view[Ctl::ConvertTo].enabled);
  Click(Ctl::InsertLineBreak);
  EXPECT_FALSE(view[Ctl::InsertText].enabled);
}

// Position entry 2 resets the rule list to 0, clears and locks the rule fields, resets Step to
// "1", and unticks and disables BreakEach.
TEST_F(DispatchTest, GeneratePanelPositionsAndRules) {
  Fill(Ctl::GenerateSingleCount, u"3");
  Fill(Ctl::GenerateFirst, u"5");
  Fill(Ctl::GenerateRuleCount, u"2");
  Choose(Ctl::GenerateRule, 1);
  Choose(Ctl::GeneratePosition, 2);  // per line: the rule fields are locked and cleared
  EXPECT_EQ(view[Ctl::GenerateSingleCount].text, u"");
  EXPECT_EQ(view[Ctl::GenerateRule].combo, 0);
  EXPECT_FALSE(view[Ctl::GenerateRule].enabled);
  EXPECT_EQ(view[Ctl::GenerateFirst].text, u"");
  EXPECT_EQ(view[Ctl::GenerateRuleCount].text, u"");
  EXPECT_EQ(view[Ctl::GenerateStep].text, u"1");
  EXPECT_TRUE(view[Ctl::GenerateFirst].read_only && view[Ctl::GenerateRuleCount].read_only &&
              view[Ctl::GenerateStep].read_only);
  EXPECT_FALSE(view[Ctl::GenerateBreakEach].checked);
  EXPECT_FALSE(view[Ctl::GenerateBreakEach].enabled);

  // Returning to position 0 unlocks the rule and Step fields, and ticks and enables BreakEach
  // again, even though position 2 had unticked it.
  Choose(Ctl::GeneratePosition, 0);
  EXPECT_TRUE(view[Ctl::GenerateRule].enabled);
  EXPECT_FALSE(view[Ctl::GenerateStep].read_only);
  EXPECT_TRUE(view[Ctl::GenerateBreakEach].checked && view[Ctl::GenerateBreakEach].enabled);

  // Rule 3 forces BreakEach ticked and disabled and locks Step, even after the user unticked it.
  // Rule 2 unlocks Step, re-enables BreakEach and limits Step to two characters.
  Click(Ctl::GenerateBreakEach);  // unticked by the user
  Choose(Ctl::GenerateRule, 3);
  EXPECT_TRUE(view[Ctl::GenerateBreakEach].checked);
  EXPECT_FALSE(view[Ctl::GenerateBreakEach].enabled);
  EXPECT_TRUE(view[Ctl::GenerateStep].read_only);
  Choose(Ctl::GenerateRule, 2);  // subtracting right after growing
  EXPECT_FALSE(view[Ctl::GenerateStep].read_only);
  EXPECT_TRUE(view[Ctl::GenerateBreakEach].enabled);
  EXPECT_EQ(view[Ctl::GenerateStep].max_length, 2);
}

// JoinLines and the serial formats exclude each other. Picking a serial format unticks SerialNone
// and JoinLines, disables JoinLines and enables SerialCount. Picking SerialNone reverses both
// enable states.
TEST_F(DispatchTest, SpecialPanelKeepsJoinAndSerialsApart) {
  Click(Ctl::JoinLines);
  EXPECT_TRUE(view[Ctl::JoinLines].checked);
  EXPECT_TRUE(view[Ctl::SerialNone].checked);
  Click(Ctl::SerialFiveByFour);
  EXPECT_TRUE(view[Ctl::SerialFiveByFour].checked);
  EXPECT_FALSE(view[Ctl::SerialNone].checked);
  EXPECT_FALSE(view[Ctl::JoinLines].checked);
  EXPECT_FALSE(view[Ctl::JoinLines].enabled);
  EXPECT_TRUE(view[Ctl::SerialCount].enabled);
  Click(Ctl::SerialNone);
  EXPECT_FALSE(view[Ctl::SerialCount].enabled);
  EXPECT_TRUE(view[Ctl::JoinLines].enabled);
}

// Each serial adds 31 units, so two serials after "abc" give 3 + 2 * 31 = 65. The message field
// shows a fixed text rather than kDone, and LastAction names the serials.
TEST_F(DispatchTest, SerialsAreAppendedAndItipStays) {
  Click(Ctl::SpecialChoice);
  Click(Ctl::SerialFiveByFive);
  Fill(Ctl::SerialCount, u"2");
  view.editor = u"abc";
  Run();
  EXPECT_EQ(view.editor.size(), 3 + 2 * 31u);
  EXPECT_EQ(view[Ctl::MessageField].text, u"其它特殊操作");
  EXPECT_EQ(view[Ctl::LastAction].text, text::kLastSerials);
}

// OnCharKey on CompressInput empties ExpandInput whether or not it accepts the key. An accepted
// '4' is not inserted by this direct call, so the box keeps "123". OnTextChanged on ExpandInput
// empties CompressInput in turn.
TEST_F(DispatchTest, CompressionBoxesEmptyEachOther) {
  Fill(Ctl::ExpandInput, u"0d");
  // A key into the digits box, even one it drops, empties the other box.
  EXPECT_FALSE(tool.OnCharKey(Ctl::CompressInput, u'x'));
  EXPECT_EQ(view[Ctl::ExpandInput].text, u"");
  Fill(Ctl::CompressInput, u"123");
  EXPECT_TRUE(tool.OnCharKey(Ctl::CompressInput, u'4'));
  EXPECT_EQ(view[Ctl::CompressInput].text, u"123");  // an empty other box changes nothing
  Fill(Ctl::ExpandInput, u"c");
  tool.OnTextChanged(Ctl::ExpandInput);
  EXPECT_EQ(view[Ctl::CompressInput].text, u"");
}

// One key sent to one box, with whether OnCharKey should accept it.
struct KeyCase {
  Ctl box;
  char16_t key;
  bool passes;
};

// Built on the plain fixture rather than DispatchTest, so each case calls Start itself.
class KeyFilterTest : public ToolFixture, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyFilterTest, CountBoxesTakeDigitsAndBackspaceOnly) {
  tool.Start();
  // The key is streamed as a number so that control keys such as 8, 13 and 22 stay readable in a
  // failure message.
  EXPECT_EQ(tool.OnCharKey(GetParam().box, GetParam().key), GetParam().passes)
      << static_cast<int>(GetParam().key);
}

// Count boxes accept ASCII digits and backspace (8) only. They refuse letters, blanks, '-', '.',
// Ctrl+V (22), Enter (13) and the full-width digit. GenerateFirst takes any key under rule 0, and
// DeleteText and ExpandInput are not filtered at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyFilterTest,
    ::testing::Values(
        KeyCase{Ctl::DeleteCount, u'7', true}, KeyCase{Ctl::DeleteCount, 8, true},
        KeyCase{Ctl::DeleteCount, u'a', false}, KeyCase{Ctl::DeleteCount, u' ', false},
        KeyCase{Ctl::DeleteCount, u'-', false}, KeyCase{Ctl::DeleteCount, 22, false},  // Ctrl+V
        KeyCase{Ctl::DeleteCount, u'５', false}, KeyCase{Ctl::ArrangeCount, u'x', false},
        KeyCase{Ctl::InsertCount, u'0', true}, KeyCase{Ctl::InsertCount, 13, false},
        KeyCase{Ctl::GenerateSingleCount, u'a', false},
        KeyCase{Ctl::GenerateRepeatCount, u'9', true}, KeyCase{Ctl::GenerateRuleCount, u'.', false},
        KeyCase{Ctl::GenerateStep, u'a', false}, KeyCase{Ctl::SerialCount, 22, false},
        KeyCase{Ctl::CompressInput, 13, false},
        KeyCase{Ctl::GenerateFirst, u'a', true},  // rule 0: any key
        KeyCase{Ctl::DeleteText, u'a', true}, KeyCase{Ctl::ExpandInput, u'a', true}));

// Rule 1 limits GenerateFirst to digits, while rule 3 lets any key through.
TEST_F(DispatchTest, FirstValueTakesDigitsOnlyForTheArithmeticRules) {
  Choose(Ctl::GenerateRule, 1);
  EXPECT_FALSE(tool.OnCharKey(Ctl::GenerateFirst, u'a'));
  Choose(Ctl::GenerateRule, 3);
  EXPECT_TRUE(tool.OnCharKey(Ctl::GenerateFirst, u'a'));
}

// ---------------------------------------------------------------------------------------------
// Saving and leaving

TEST_F(DispatchTest, SaveWritesTheTextWithALineBreakAndRemembersTheDrive) {
  view.editor = u"第一行\r\nsecond";
  save_dialog.answers = {u"D:\\notes\\a.txt"};
  const std::u16string lastact = view[Ctl::LastAction].text;
  tool.OnCommand(Command::Save);
  EXPECT_EQ(save_dialog.shown.back().initial_folder, u"C:\\");
  EXPECT_EQ(save_dialog.shown.back().filters,
            (std::vector<FileFilter>{{u"文本文档(*.txt)", u"*.txt"}}));
  EXPECT_EQ(files.files[u"D:\\notes\\a.txt"], gbk.Encode(u"第一行\r\nsecond\r\n"));
  EXPECT_TRUE(tool.havesave());
  EXPECT_EQ(view[Ctl::MessageField].text, text::kSaved);
  EXPECT_EQ(view[Ctl::LastAction].text, lastact);

  // Blanks around the chosen path are trimmed before writing. The next dialog opens on the drive
  // of the last saved path, here D:\.
  save_dialog.answers = {u"  D:\\other\\b.txt  "};
  tool.OnCommand(Command::Save);
  EXPECT_EQ(save_dialog.shown.back().initial_folder, u"D:\\");
  EXPECT_TRUE(files.files.count(u"D:\\other\\b.txt"));

  tool.OnCommand(Command::Save);  // cancelled: forgets the drive
  tool.OnCommand(Command::Save);
  EXPECT_EQ(save_dialog.shown.back().initial_folder, u"C:\\");
}

// Text that GBK cannot encode is written as UTF-8 with a byte-order mark, again with a CR LF
// appended.
TEST_F(DispatchTest, TextTheCodePageCannotHoldIsSavedAsUtf8) {
  view.editor = u"表情 😀";
  save_dialog.answers = {u"C:\\e.txt"};
  tool.OnCommand(Command::Save);
  EXPECT_EQ(files.files[u"C:\\e.txt"], "\xEF\xBB\xBF\xE8\xA1\xA8\xE6\x83\x85 \xF0\x9F\x98\x80\r\n");
}

// Type first clears the saved flag. A failed write leaves the old bytes in the file, keeps the
// text marked unsaved and shows kSaveFailed.
TEST_F(DispatchTest, AFailedSaveKeepsTheOldFileAndSaysSo) {
  files.files[u"C:\\a.txt"] = "old";
  files.failing.insert(u"C:\\a.txt");
  Type(u"new");
  save_dialog.answers = {u"C:\\a.txt"};
  tool.OnCommand(Command::Save);
  EXPECT_EQ(files.files[u"C:\\a.txt"], "old");
  EXPECT_FALSE(tool.havesave());
  EXPECT_EQ(view[Ctl::MessageField].text, text::kSaveFailed);
}

// With unsaved text, Exit asks once. A "no" answer keeps the program running, and a "yes" ends it.
// Exit writes no settings file, unlike OnCloseRequest.
TEST_F(DispatchTest, ExitAsksOnlyAboutUnsavedTextAndWritesNoSettings) {
  Type(u"x");
  view.ok_answer = false;
  tool.OnCommand(Command::Exit);
  EXPECT_EQ(view.questions, 1);
  EXPECT_FALSE(view.ended);
  view.ok_answer = true;
  tool.OnCommand(Command::Exit);
  EXPECT_TRUE(view.ended);
  EXPECT_FALSE(files.files.count(std::u16string(kIniPath)));
}

// A fresh start counts as saved, so Exit asks nothing.
TEST_F(DispatchTest, ExitWithSavedTextEndsAtOnce) {
  tool.OnCommand(Command::Exit);
  EXPECT_EQ(view.questions, 0);
  EXPECT_TRUE(view.ended);
}

// A cut may take the selection away only once it is on the clipboard.
TEST_F(DispatchTest, ACutGoesOnlyWhenTheClipboardTakesIt) {
  // While the clipboard is held elsewhere, OnCut returns false and the clipboard keeps its old
  // text, so the selection must stay. Once it is released, the same cut succeeds and places the
  // text.
  clipboard.text = u"before";
  clipboard.held_elsewhere = true;
  EXPECT_FALSE(tool.OnCut(u"cd"));
  EXPECT_EQ(view[Ctl::MessageField].text, text::kCutFailed);
  clipboard.held_elsewhere = false;
  EXPECT_EQ(clipboard.text, u"before");
  EXPECT_TRUE(tool.OnCut(u"cd"));
  EXPECT_EQ(clipboard.text, u"cd");
}

// The team link and the Web command open the same page, and the usage hint and Help open the help
// page. The last command opens the site root, each with the program folder as the working folder.
// SelectAll selects the whole editor.
TEST_F(DispatchTest, LinksAboutAndSelectAll) {
  tool.OnClick(Ctl::TeamLink);
  tool.OnCommand(Command::Web);
  tool.OnClick(Ctl::UsageHint);
  tool.OnCommand(Command::Help);
  tool.OnCommand(Command::Kelmora);
  const std::u16string site(web::kMakerSite);
  EXPECT_EQ(shell.opened, (std::vector<std::u16string>{
                              site + u"/team/", site + u"/team/", site + u"/soft/scrivlet-help.htm",
                              site + u"/soft/scrivlet-help.htm", site + u"/"}));
  EXPECT_EQ(shell.last_folder, u"C:\\Tools");
  tool.OnCommand(Command::About);
  EXPECT_EQ(view.informations.back(), u"关于|　　 Scrivlet\r\r　 Version 1.6");
  tool.OnCommand(Command::SelectAll);
  EXPECT_TRUE(view.whole_editor_selected);
}

}  // namespace
}  // namespace norvella::text_tool::testing
