// Start-up, the settings file, the layout and the half-second timer.
#include <gtest/gtest.h>

#include "tests/unit/text_tool/tool_fixture.h"
#include "text_tool/texts.h"

namespace norvella::text_tool::testing {
namespace {

using StartTest = ToolFixture;

// The nine lines a close writes when nothing was changed: the design font, the system text colour,
// AutoMaxSize Close and the design size. Later tests use it both to seed the file and as the
// expected result.
const std::u16string kDesignIni =
    u"FontName = 宋体\r\nFontSize = 10.5\r\nFontBold = 0\r\nFontItalic = 0\r\nFontUnderline = 0\r\n"
    u"ForeColor = -2147483640\r\nAutoMaxSize = Close\r\nFormWidth = 12150\r\nFormHeight = 7500\r\n";

// With no file, the design font, colour and size are shown. At 96 dpi, 1024 by 768 pixels is 15360
// by 11520 twips, so the window is placed at ((15360 - 12150) / 2, (11520 - 7500) / 2) = (1605,
// 2010).
TEST_F(StartTest, WithoutASettingsFileTheDesignLookCentred) {
  tool.Start();
  EXPECT_EQ(view.font, EditorFont{});
  EXPECT_EQ(view.font.face, u"宋体");
  EXPECT_EQ(view.font.points, 10.5);
  EXPECT_EQ(view.editor_colour, kWindowTextColour);
  EXPECT_EQ(view.bounds.Size(), (TwipSize{12150, 7500}));
  EXPECT_EQ(view.shown_at, (TwipPoint{(15360 - 12150) / 2, (11520 - 7500) / 2}));
  EXPECT_EQ(view[Ctl::MessageField].text, u"");
  EXPECT_EQ(view[Ctl::LastAction].text, u"欢迎使用Scrivlet");
  EXPECT_FALSE(view.menu_checked[Command::AutoMax]);
  EXPECT_FALSE(view.menu_enabled[Command::Undo]);
  EXPECT_FALSE(view.menu_enabled[Command::Redo]);
  EXPECT_TRUE(tool.havesave());
  // Start starts the timer and only reads settings, so the fake file system stays empty.
  EXPECT_TRUE(view.timer_running);
  // The lists' handlers ran for entry 0.
  for (Ctl list : {Ctl::DeleteType, Ctl::DeleteDirection, Ctl::ConvertType, Ctl::GeneratePosition,
                   Ctl::GenerateRule})
    EXPECT_EQ(view[list].combo, 0);
  // These come from the list handlers running for entry 0 at start: DeleteCount "1", Step "1",
  // BreakEach ticked and enabled, and the rule list enabled.
  EXPECT_EQ(view[Ctl::DeleteCount].text, u"1");
  EXPECT_EQ(view[Ctl::GenerateStep].text, u"1");
  EXPECT_TRUE(view[Ctl::GenerateBreakEach].checked);
  EXPECT_TRUE(view[Ctl::GenerateBreakEach].enabled);
  EXPECT_TRUE(view[Ctl::GenerateRule].enabled);
  EXPECT_TRUE(view[Ctl::DeletePanel].visible);
  EXPECT_FALSE(view[Ctl::ConvertPanel].visible);
  EXPECT_FALSE(view[Ctl::SerialCount].enabled);
  EXPECT_TRUE(files.files.empty());  // nothing written yet
}

// A settings file and the font, colour and window size it should leave after Start. The name
// becomes the test's suffix.
struct IniCase {
  const char* name;
  std::u16string_view file;
  EditorFont font;
  OleColour colour;
  TwipSize size;
};

// Uses the plain fixture so that each case can write its file before calling Start.
class IniTest : public ToolFixture, public ::testing::WithParamInterface<IniCase> {};

// Lines are read by position and their keys are ignored. Reading stops at the first bad value, and
// every value from there on stays at its design default. None of these files asks for AutoMax
// Open, so the window is always Normal.
TEST_P(IniTest, LinesAreAppliedByPositionUntilABadValue) {
  WriteIni(GetParam().file);
  tool.Start();
  EXPECT_EQ(view.font.face, GetParam().font.face);
  EXPECT_EQ(view.font.points, GetParam().font.points);
  EXPECT_EQ(view.font.bold, GetParam().font.bold);
  EXPECT_EQ(view.font.italic, GetParam().font.italic);
  EXPECT_EQ(view.font.underline, GetParam().font.underline);
  EXPECT_EQ(view.editor_colour, GetParam().colour);
  EXPECT_EQ(view.bounds.Size(), GetParam().size);
  EXPECT_EQ(view.state, WindowState::Normal);
}

// Builds an EditorFont in one expression, with bold, italic and underline off unless given.
EditorFont Font(std::u16string_view face, double points, bool bold = false, bool italic = false,
                bool underline = false) {
  EditorFont f;
  f.face = std::u16string(face);
  f.points = points;
  f.bold = bold;
  f.italic = italic;
  f.underline = underline;
  return f;
}

// What a case expects when the colour or the size is not applied.
constexpr OleColour kDefaultColour = kWindowTextColour;
constexpr TwipSize kDesign{12150, 7500};

// Eight lines apply nothing, not even the face. A line without "=" loses its first character, so
// "Arial" gives "rial" and "9" gives nothing. "big", "red" and 99999999 stop the reading at their
// line. A zero size keeps the design size, but colour 0 is applied. For bold, "2x" counts as on
// and "x" as off. 128.4 gives 128, "15000 twips" gives 15000, and 9000.4 gives 9000. A height of
// 40000 is dropped, while the width before it stays. Empty lines hold their places.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniTest,
    ::testing::Values(
        IniCase{
            "AllNine",
            u"FontName = 微软雅黑\r\nFontSize = 12\r\nFontBold = 1\r\nFontItalic = 1\r\n"
            u"FontUnderline = 1\r\nForeColor = 255\r\nAutoMaxSize = Close\r\nFormWidth = 13000\r\n"
            u"FormHeight = 8000",
            Font(u"微软雅黑", 12, true, true, true),
            255,
            {13000, 8000}},
        IniCase{"FewerThanNineLines",
                u"FontName = 黑体\r\nFontSize = 12\r\nFontBold = 1\r\nFontItalic = "
                u"1\r\nFontUnderline = 1\r\n"
                u"ForeColor = 255\r\nAutoMaxSize = Close\r\nFormWidth = 13000\r\n",
                Font(u"宋体", 10.5), kDefaultColour, kDesign},
        IniCase{"LineWithoutEqualsLosesItsFirstCharacter",
                u"Arial\r\n9\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n", Font(u"rial", 10.5), kDefaultColour,
                kDesign},
        IniCase{"KeysAreIgnored",
                u"A = Tahoma\r\nB = 9\r\nC = 1\r\nD = 0\r\nE = 0\r\nF = 16711680\r\nG = Close\r\nH "
                u"= 14000\r\n"
                u"I = 9000\r\n",
                Font(u"Tahoma", 9, true),
                16711680,
                {14000, 9000}},
        IniCase{
            "BadSizeStopsTheRest",
            u"FontName = Tahoma\r\nFontSize = big\r\nFontBold = 1\r\nFontItalic = "
            u"0\r\nFontUnderline = 0\r\n"
            u"ForeColor = 255\r\nAutoMaxSize = Close\r\nFormWidth = 14000\r\nFormHeight = 9000\r\n",
            Font(u"Tahoma", 10.5), kDefaultColour, kDesign},
        IniCase{
            "BadColourStopsTheRest",
            u"FontName = Tahoma\r\nFontSize = 11\r\nFontBold = 1\r\nFontItalic = "
            u"0\r\nFontUnderline = 0\r\n"
            u"ForeColor = red\r\nAutoMaxSize = Close\r\nFormWidth = 14000\r\nFormHeight = 9000\r\n",
            Font(u"Tahoma", 11, true), kDefaultColour, kDesign},
        IniCase{"ColourOutsideTheColoursStops",
                u"FontName = Tahoma\r\nFontSize = 11\r\nFontBold = 0\r\nFontItalic = "
                u"0\r\nFontUnderline = 0\r\n"
                u"ForeColor = 99999999\r\nAutoMaxSize = Close\r\nFormWidth = 14000\r\nFormHeight = "
                u"9000\r\n",
                Font(u"Tahoma", 11), kDefaultColour, kDesign},
        IniCase{"ZeroSizeKeepsTheCurrentOne",
                u"FontName = 宋体\r\nFontSize = 10.5\r\nFontBold = 0\r\nFontItalic = "
                u"0\r\nFontUnderline = 0\r\n"
                u"ForeColor = 0\r\nAutoMaxSize = Close\r\nFormWidth = 0\r\nFormHeight = 0\r\n",
                Font(u"宋体", 10.5), 0, kDesign},
        IniCase{"NumbersAreLeadingParts",
                u"FontName = 宋体\r\nFontSize = 9.5\r\nFontBold = 2x\r\nFontItalic = "
                u"x\r\nFontUnderline = 0\r\n"
                u"ForeColor = 128.4\r\nAutoMaxSize = Close\r\nFormWidth = 15000 "
                u"twips\r\nFormHeight = 9000.4\r\n",
                Font(u"宋体", 9.5, true),
                128,
                {15000, 9000}},
        // A size or a colour is a number as a whole, or the reading stops at its line.
        IniCase{
            "SizeWithLettersStopsTheRest",
            u"FontName = Tahoma\r\nFontSize = 12abc\r\nFontBold = 1\r\nFontItalic = "
            u"0\r\nFontUnderline = 0\r\n"
            u"ForeColor = 255\r\nAutoMaxSize = Close\r\nFormWidth = 14000\r\nFormHeight = 9000\r\n",
            Font(u"Tahoma", 10.5), kDefaultColour, kDesign},
        IniCase{"ColourWithLettersStopsTheRest",
                u"FontName = Tahoma\r\nFontSize = 11\r\nFontBold = 1\r\nFontItalic = "
                u"0\r\nFontUnderline = 0\r\n"
                u"ForeColor = 255x\r\nAutoMaxSize = Close\r\nFormWidth = 14000\r\nFormHeight = "
                u"9000\r\n",
                Font(u"Tahoma", 11, true), kDefaultColour, kDesign},
        IniCase{"BlanksAroundASizeOrColour",
                u"FontName = Tahoma\r\nFontSize = 11 \r\nFontBold = 0\r\nFontItalic = "
                u"0\r\nFontUnderline = 0\r\n"
                u"ForeColor =  -2147483643\r\nAutoMaxSize = Close\r\nFormWidth = "
                u"14000\r\nFormHeight = 9000\r\n",
                Font(u"Tahoma", 11),
                -2147483643,
                {14000, 9000}},
        IniCase{
            "HeightOutsideSixteenBitsIsNotApplied",
            u"FontName = 宋体\r\nFontSize = 10.5\r\nFontBold = 0\r\nFontItalic = "
            u"0\r\nFontUnderline = 0\r\n"
            u"ForeColor = 0\r\nAutoMaxSize = Close\r\nFormWidth = 13000\r\nFormHeight = 40000\r\n",
            Font(u"宋体", 10.5),
            0,
            {13000, 7500}},
        IniCase{"EmptyLinesAreSkipped",
                u"\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nFormHeight = 8000\r\n",
                Font(u"宋体", 10.5),
                kDefaultColour,
                {12150, 8000}}),
    [](const ::testing::TestParamInfo<IniCase>& row) { return std::string(row.param.name); });

// AutoMaxSize Open maximises the window at start and ticks the menu item. The stored 11500 by 6360
// becomes the restore size, and a close while maximised writes that stored size, not the maximised
// bounds.
TEST_F(StartTest, AutoMaxOpenMaximisesAndKeepsTheStoredSizeForRestoring) {
  WriteIni(
      u"FontName = 宋体\r\nFontSize = 10.5\r\nFontBold = 0\r\nFontItalic = 0\r\nFontUnderline = "
      u"0\r\n"
      u"ForeColor = 0\r\nAutoMaxSize = Open\r\nFormWidth = 11500\r\nFormHeight = 6360\r\n");
  tool.Start();
  EXPECT_EQ(view.state, WindowState::Maximised);
  EXPECT_TRUE(view.menu_checked[Command::AutoMax]);
  EXPECT_EQ(view.restored_size, (TwipSize{11500, 6360}));
  // Closing maximised writes the fixed values again.
  tool.OnCloseRequest();
  EXPECT_NE(Ini().find(u"AutoMaxSize = Open\r\nFormWidth = 11500\r\nFormHeight = 6360\r\n"),
            std::u16string::npos);
}

// "FontName = " is 11 bytes, and the two GBK characters add 4, hence the first 15 bytes.
TEST_F(StartTest, ClosingWritesAllNineLinesThatTheNextStartReads) {
  tool.Start();
  tool.OnCloseRequest();
  EXPECT_EQ(Ini(), kDesignIni);
  // In the code page: "宋体" is two GBK characters.
  EXPECT_EQ(files.files[std::u16string(kIniPath)].substr(0, 15), "FontName = \xCB\xCE\xCC\xE5");

  // FromRgb(0, 0, 128) is written as 128 * 65536 = 8388608, with the blue part in the high byte.
  // The bounds set here become the written size.
  view.font_choice = FontChoice{Font(u"微软雅黑", 12, true), Colour::FromRgb(0, 0, 128)};
  tool.OnCommand(Command::Font);
  view.bounds = {100, 100, 14000, 9000};
  tool.OnCloseRequest();
  EXPECT_EQ(
      Ini(),
      u"FontName = 微软雅黑\r\nFontSize = 12\r\nFontBold = 1\r\nFontItalic = 0\r\nFontUnderline = "
      u"0\r\n"
      u"ForeColor = 8388608\r\nAutoMaxSize = Close\r\nFormWidth = 14000\r\nFormHeight = 9000\r\n");

  // A second tool on the same files reads back the face, size, bold, colour and window size.
  const FakeToolView next_view = NextStart();
  EXPECT_EQ(next_view.font.face, u"微软雅黑");
  EXPECT_EQ(next_view.font.points, 12);
  EXPECT_TRUE(next_view.font.bold);
  EXPECT_EQ(next_view.editor_colour, 8388608);
  EXPECT_EQ(next_view.bounds.Size(), (TwipSize{14000, 9000}));
}

// A face the code page cannot name (a Korean system's 맑은 고딕) is kept in UTF-8 with a
// byte-order mark, and the next start reads it back whole.
TEST_F(StartTest, AFaceTheCodePageCannotHoldIsKeptInUtf8) {
  // Ini decodes the marked UTF-8 file. The first line is 11 units of "FontName = ", 5 of the face
  // and 2 of CR LF, 18 in all.
  tool.Start();
  view.font_choice = FontChoice{Font(u"맑은 고딕", 11), Colour::FromRgb(0, 0, 0)};
  tool.OnCommand(Command::Font);
  tool.OnCloseRequest();
  const std::string& bytes = files.files[std::u16string(kIniPath)];
  EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_EQ(Ini().substr(0, 18), u"FontName = 맑은 고딕\r\n");

  const FakeToolView next_view = NextStart();
  EXPECT_EQ(next_view.font.face, u"맑은 고딕");
  EXPECT_EQ(next_view.font.points, 11);
}

// When the settings write fails, the file keeps the bytes it had before the close.
TEST_F(StartTest, AFailedSettingsWriteKeepsTheEarlierFile) {
  WriteIni(kDesignIni);
  files.failing.insert(std::u16string(kIniPath));
  tool.Start();
  view.bounds.width = 14000;
  tool.OnCloseRequest();
  EXPECT_EQ(Ini(), kDesignIni);
}

// Even a cancelled font dialog writes the settings and reports kLastFont and kFontSaved. Each
// AutoMax toggle flips the menu tick and writes Open or Close at once, leaving the window state
// unchanged.
TEST_F(StartTest, FontDialogAndAutoMaxSaveTheSettingsAndSayWhatHappened) {
  tool.Start();
  view.font_choice.reset();  // cancelled
  tool.OnCommand(Command::Font);
  EXPECT_EQ(view[Ctl::LastAction].text, text::kLastFont);
  EXPECT_EQ(view[Ctl::MessageField].text, text::kFontSaved);
  EXPECT_EQ(Ini(), kDesignIni);

  tool.OnCommand(Command::AutoMax);
  EXPECT_TRUE(view.menu_checked[Command::AutoMax]);
  EXPECT_EQ(view.state, WindowState::Normal);  // only at the next start
  EXPECT_NE(Ini().find(u"AutoMaxSize = Open"), std::u16string::npos);
  EXPECT_EQ(view[Ctl::LastAction].text, text::kLastSetting);
  tool.OnCommand(Command::AutoMax);
  EXPECT_NE(Ini().find(u"AutoMaxSize = Close"), std::u16string::npos);
  EXPECT_EQ(view[Ctl::MessageField].text, text::kAutoMaxNext);
}

// ---------------------------------------------------------------------------------------------
// A program folder the user cannot write (Program Files for a standard user)

const std::u16string kTwelvePointIni =
    u"FontName = 宋体\r\nFontSize = 12\r\nFontBold = 0\r\nFontItalic = 0\r\nFontUnderline = 0\r\n"
    u"ForeColor = -2147483640\r\nAutoMaxSize = Close\r\nFormWidth = 12150\r\nFormHeight = 7500\r\n";

// The user has no settings file yet, so Start reads the one beside the program. Because the
// program folder is read-only, the close creates the user data folder and writes there. The
// installed file stays as it was, and the next start reads the user's file at 12 points.
TEST_F(StartTest, AFolderThatCannotBeWrittenKeepsTheSettingsInTheUsersApplicationData) {
  WriteIni(kDesignIni);  // put there when the program was installed
  files.read_only_folders.insert(u"C:\\Tools");
  tool.Start();  // the user has no file of their own yet: the one beside the program counts
  EXPECT_EQ(view.font.points, 10.5);

  view.font_choice = FontChoice{Font(u"宋体", 12), Colour::FromRgb(0, 0, 0)};
  tool.OnCommand(Command::Font);
  tool.OnCloseRequest();
  EXPECT_EQ(files.made_folders.count(std::u16string(kUserDataFolder)), 1u);
  EXPECT_EQ(DecodeUserText(files.files[std::u16string(kUserIniPath)], gbk).substr(0, 40),
            kTwelvePointIni.substr(0, 40));
  EXPECT_EQ(Ini(), kDesignIni);

  const FakeToolView next_view = NextStart();
  EXPECT_EQ(next_view.font.points, 12);
}

// With a writable program folder, the user's file is neither read, changed nor recreated. Start
// shows 10.5 points and the close writes beside the program.
TEST_F(StartTest, AWritableFolderKeepsTheFileBesideTheProgram) {
  files.files[std::u16string(kUserIniPath)] =
      gbk.Encode(kTwelvePointIni);  // from a time it was not
  tool.Start();
  EXPECT_EQ(view.font.points, 10.5);
  tool.OnCloseRequest();
  EXPECT_EQ(Ini(), kDesignIni);
  EXPECT_EQ(files.files[std::u16string(kUserIniPath)], gbk.Encode(kTwelvePointIni));
  EXPECT_TRUE(files.made_folders.empty());
}

// ---------------------------------------------------------------------------------------------
// Layout

TEST_F(StartTest, LayoutMemoryAndTheDesignLayout) {
  // Start records each status field's share of the design width 12150 and two gaps from the right
  // edge. The fields sit side by side at 0, 3495 and 3495 + 2895 = 6390. The selector's left is
  // 12150 - 6780 = 5370, and the team link's left is 12150 - 1470 = 10680.
  tool.Start();
  EXPECT_DOUBLE_EQ(tool.layout().width_ratios[0], 3495.0 / 12150);
  EXPECT_DOUBLE_EQ(tool.layout().width_ratios[1], 2895.0 / 12150);
  EXPECT_DOUBLE_EQ(tool.layout().width_ratios[2], 3975.0 / 12150);
  EXPECT_EQ(tool.layout().gap_selector, 6780);
  EXPECT_EQ(tool.layout().gap_team_link, 1470);
  EXPECT_EQ(view[Ctl::KindSelector].rect, (TwipRect{5370, 720, 2085, 4400}));
  EXPECT_EQ(view[Ctl::Editor].rect, (TwipRect{80, 0, 5180, 6350}));
  EXPECT_EQ(view[Ctl::EditorMargin].rect.height, 6350);
  EXPECT_EQ(view[Ctl::CompressPanel].rect, (TwipRect{7555, 720, 4335, 5500}));
  EXPECT_EQ(view[Ctl::RunButton].rect, (TwipRect{5550, 5300, 1725, 870}));
  EXPECT_EQ(view[Ctl::LastAction].rect, (TwipRect{0, 6370, 3495, 285}));
  EXPECT_EQ(view[Ctl::CharCount].rect, (TwipRect{3495, 6370, 2895, 285}));
  EXPECT_EQ(view[Ctl::MessageField].rect, (TwipRect{6390, 6370, 3975, 285}));
  EXPECT_EQ(view[Ctl::TeamLink].rect.left, 10680);
  EXPECT_EQ(view[Ctl::UsageHint].rect.left, 5370);
}

// The message field's share is taken against the stored width, 3975 / 15000, so it keeps 3975
// twips. LastAction scales instead, 15000 * 3495 / 12150 = 4314.8, rounded to 4315. The selector's
// left is 8220, the panel's left 8220 + 2185 = 10405 and its height 9000 - 2000.
TEST_F(StartTest, ItipKeepsItsDesignWidthAtTheStoredStartWidth) {
  WriteIni(
      u"FontName = 宋体\r\nFontSize = 10.5\r\nFontBold = 0\r\nFontItalic = 0\r\nFontUnderline = "
      u"0\r\n"
      u"ForeColor = 0\r\nAutoMaxSize = Close\r\nFormWidth = 15000\r\nFormHeight = 9000\r\n");
  tool.Start();
  EXPECT_DOUBLE_EQ(tool.layout().width_ratios[2], 3975.0 / 15000);
  EXPECT_EQ(view[Ctl::MessageField].rect.width, 3975);
  EXPECT_EQ(view[Ctl::LastAction].rect.width, 4315);  // 15000 * 3495 / 12150
  EXPECT_EQ(view[Ctl::KindSelector].rect.left, 15000 - 6780);
  EXPECT_EQ(view[Ctl::DeletePanel].rect, (TwipRect{15000 - 6780 + 2185, 720, 4335, 7000}));
  EXPECT_EQ(view[Ctl::LastAction].rect.top, 9000 - 1130);
  EXPECT_EQ(view[Ctl::RunButton].rect.top, 9000 - 2200);
}

// At width 6000 the selector and the Run button move to negative lefts (-780 and -600). The
// editor's width would be -970, so the pass stops there: the editor and everything placed after it
// keep their old rectangles.
TEST_F(StartTest, ANegativeSizeEndsTheLayoutPass) {
  tool.Start();
  const TwipRect lastact = view[Ctl::LastAction].rect;
  view.bounds.width = 6000;  // Text1 would be 6000 - 6780 - 190 wide
  tool.OnResize();
  EXPECT_EQ(view[Ctl::KindSelector].rect.left, 6000 - 6780);
  EXPECT_EQ(view[Ctl::RunButton].rect.left, 6000 - 6780 + 180);
  EXPECT_EQ(view[Ctl::Editor].rect.width, 5180);  // kept, and everything after it
  EXPECT_EQ(view[Ctl::LastAction].rect.top, lastact.top);

  // At height 2000, LastAction moves to 870 and the editor becomes 2000 - 1150 = 850 high. The
  // selector would not fit, so the selector and the panels keep their heights.
  view.bounds = {0, 0, 12150, 2000};  // the editor fits, the selector does not
  tool.OnResize();
  EXPECT_EQ(view[Ctl::LastAction].rect.top, 2000 - 1130);
  EXPECT_EQ(view[Ctl::Editor].rect.height, 850);
  EXPECT_EQ(view[Ctl::KindSelector].rect.height, 4400);
  EXPECT_EQ(view[Ctl::DeletePanel].rect.height, 5500);
}

// While minimised, OnResize places no control at all, since the place call count does not move.
TEST_F(StartTest, NothingIsLaidOutWhileMinimised) {
  tool.Start();
  view.state = WindowState::Minimised;
  view.bounds = {0, 0, 2400, 400};
  const int calls = view.place_calls;
  tool.OnResize();
  EXPECT_EQ(view.place_calls, calls);
}

// ---------------------------------------------------------------------------------------------
// The half-second timer

TEST_F(StartTest, TimerCyclesTheLinkColourKeepsTheMinimumSizeAndCounts) {
  // The link colour cycles through seven colours: the first tick and the eighth give the same red.
  // A normal window narrower than 12150 is widened to 12150 while its position and height stay.
  // The count covers every UTF-16 unit, CR and LF included: "ab\r\n中" is 5. Maximised and
  // minimised windows are not resized.
  tool.Start();
  tool.OnTimer();
  EXPECT_EQ(view[Ctl::TeamLink].colour, Colour::FromRgb(192, 0, 0));
  for (int i = 1; i < 7; ++i) tool.OnTimer();
  EXPECT_EQ(view[Ctl::TeamLink].colour, Colour::FromRgb(255, 0, 255));
  tool.OnTimer();
  EXPECT_EQ(view[Ctl::TeamLink].colour, Colour::FromRgb(192, 0, 0));

  view.editor = u"ab\r\n中";
  view.bounds = {100, 100, 9000, 8000};
  tool.OnTimer();
  EXPECT_EQ(view.bounds, (TwipRect{100, 100, 12150, 8000}));
  EXPECT_EQ(view[Ctl::CharCount].text, u"字符数量(包括回车)：5");

  view.state = WindowState::Maximised;
  view.bounds = {0, 0, 9000, 6000};
  tool.OnTimer();
  EXPECT_EQ(view.bounds.Size(), (TwipSize{9000, 6000}));
  view.state = WindowState::Minimised;
  tool.OnTimer();
  EXPECT_EQ(view.bounds.Size(), (TwipSize{9000, 6000}));
}

// The count is written when it changes, not on every tick: each write repaints the label.
TEST_F(StartTest, TimerWritesTheCountOnlyWhenItChanges) {
  // Three ticks with an unchanged count make no write, and typing two characters leads to exactly
  // one more write.
  tool.Start();
  tool.OnTimer();
  ASSERT_EQ(view[Ctl::CharCount].text, u"字符数量(包括回车)：0");
  const int writes = view.text_writes[Ctl::CharCount];
  for (int i = 0; i < 3; ++i) tool.OnTimer();
  EXPECT_EQ(view.text_writes[Ctl::CharCount], writes);

  Type(u"ab");
  tool.OnTimer();
  EXPECT_EQ(view[Ctl::CharCount].text, u"字符数量(包括回车)：2");
  EXPECT_EQ(view.text_writes[Ctl::CharCount], writes + 1);
}

}  // namespace
}  // namespace norvella::text_tool::testing
