// The batch operations as functions: results exact to the unit, the checks in their order, and
// what each hands back for undo and the status line.
#include "text_tool/operations.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <regex>
#include <string>

#include "common/random_source.h"
#include "tests/support/fake_guid_source.h"
#include "tests/support/gbk_codec.h"
#include "tests/unit/text_tool/text_printer.h"
#include "text_tool/texts.h"

namespace norvella::text_tool::testing {
namespace {

using namespace std::string_view_literals;
using norvella::testing::GbkCodec;

// Expected end state of a successful run: the new editor text and the status-line text. itip
// defaults to kDone, so rows whose operation shows no message must pass std::nullopt explicitly,
// as the Insert rows and the Join test do.
struct Expect {
  std::u16string_view text;
  std::u16string_view lastact;
  std::optional<std::u16string_view> itip = text::kDone;
};

// A successful run: a snapshot of the editor as it was, the new text and the status texts.
void ExpectDone(const Outcome& o, std::u16string_view editor, const Expect& e) {
  // ASSERT rather than EXPECT, because the checks below dereference the text. On a refusal, the
  // failure prints the message the operation gave instead.
  ASSERT_TRUE(o.text.has_value()) << (o.itip ? Show(*o.itip) : "no message");
  EXPECT_EQ(Show(*o.text), Show(e.text));
  // The snapshot is the undo copy, and it must be exactly the editor text as it stood before the
  // operation ran.
  ASSERT_TRUE(o.snapshot.has_value());
  EXPECT_EQ(*o.snapshot, editor);
  EXPECT_EQ(o.lastact.value_or(u"<none>"), e.lastact);
  // Compared as optionals, so an expectation of std::nullopt demands that no message is shown at
  // all.
  EXPECT_EQ(o.itip, e.itip);
}

// A refusal: only the message, nothing written, no snapshot, the last operation kept.
void ExpectRefused(const Outcome& o, std::u16string_view message) {
  EXPECT_EQ(o.itip.value_or(u"<none>"), message);
  EXPECT_FALSE(o.text.has_value());
  EXPECT_FALSE(o.snapshot.has_value());
  EXPECT_FALSE(o.lastact.has_value());
}

// ---------------------------------------------------------------------------------------------
// Delete

DeleteRequest Del(DeleteType type, DeleteDirection direction = DeleteDirection::None,
                  std::u16string_view count = u"1", std::u16string_view target = u"") {
  // Count and target are strings because they carry the raw box text. The operation reads the
  // number itself, as the pasted-value cases at the end show. Defaults: no type, no direction,
  // count "1" and no target text.
  DeleteRequest r;
  r.type = type;
  r.direction = direction;
  r.count = count;
  r.text = target;
  return r;
}

// Names of table rows for the test list.
template <typename Case>
std::string RowName(const ::testing::TestParamInfo<Case>& row) {
  // Each row's name becomes the test name. gtest accepts only letters, digits and underscores
  // there, and each name must be unique within its suite.
  return row.param.name;
}

// One row of the Delete table. The editor field is both the input and the snapshot the run must
// hand back.
struct DeleteCase {
  const char* name;
  DeleteRequest request;
  std::u16string_view editor;
  std::u16string_view expected;
  std::u16string_view lastact;
};

class DeleteTest : public ::testing::TestWithParam<DeleteCase> {};

// A fresh GbkCodec is built per row, so no codec state carries from one case to the next.
TEST_P(DeleteTest, GivesTheTextAndStatus) {
  const DeleteCase& c = GetParam();
  GbkCodec gbk;
  ExpectDone(DeleteChars(c.request, c.editor, gbk), c.editor, {c.expected, c.lastact});
}

// Short aliases for the two last-operation texts keep the table rows readable.
constexpr auto kByType = text::kLastDeleteByType;
constexpr auto kByPosition = text::kLastDeleteByPosition;
// FromTopCountsLineBreaks shows that "\r\n" counts as two units: taking 3 from "ab\r\ncd" removes
// a, b and \r, leaving "\ncd". In FromLeft with count 2, "abcd" keeps "cd", "xy" becomes empty,
// and the one-unit line "a" stays whole. TextWithoutOverlap removes matches left to right without
// overlap, so "aaa" minus "aa" leaves "a". FromTopMore shows a count far beyond the length simply
// empties the text.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteTest,
    ::testing::Values(
        DeleteCase{"Digits", Del(DeleteType::Digits), u"a1b22c", u"abc", kByType},
        DeleteCase{"Upper", Del(DeleteType::Upper), u"AbC", u"b", kByType},
        DeleteCase{"LowerKeepsFullWidth", Del(DeleteType::Lower), u"aＢｃ1z", u"Ｂｃ1", kByType},
        DeleteCase{"DigitsKeepFullWidth", Del(DeleteType::Digits), u"１2３", u"１３", kByType},
        DeleteCase{"ChineseAndFullWidth", Del(DeleteType::Chinese), u"中文ABC，123", u"ABC123",
                   kByType},
        // Units GBK cannot hold become "?" alone and stay; NUL becomes byte 0 and goes.
        DeleteCase{"ChineseKeepsWhatBecomesQuestionMark", Del(DeleteType::Chinese),
                   u"a\0b😀中\r\n"sv, u"ab😀\r\n", kByType},
        DeleteCase{"FromLeft", Del(DeleteType::None, DeleteDirection::FromLeft, u"2"),
                   u"abcd\r\na\r\nxy", u"cd\r\na\r\n", kByPosition},
        DeleteCase{"FromRight", Del(DeleteType::None, DeleteDirection::FromRight, u"3"), u"hello",
                   u"he", kByPosition},
        DeleteCase{"FromRightEveryLine", Del(DeleteType::None, DeleteDirection::FromRight, u"1"),
                   u"ab\r\n\r\ncd\r\n", u"a\r\n\r\nc\r\n", kByPosition},
        DeleteCase{"FromTopCountsLineBreaks", Del(DeleteType::None, DeleteDirection::FromTop, u"3"),
                   u"ab\r\ncd", u"\ncd", kByPosition},
        DeleteCase{"FromBottom", Del(DeleteType::None, DeleteDirection::FromBottom, u"2"),
                   u"ab\r\ncd", u"ab\r\n", kByPosition},
        DeleteCase{"FromBottomWholeText", Del(DeleteType::None, DeleteDirection::FromBottom, u"5"),
                   u"hello", u"", kByPosition},
        DeleteCase{"FromTopMore", Del(DeleteType::None, DeleteDirection::FromTop, u"99999"),
                   u"hello", u"", kByPosition},
        DeleteCase{"ZeroKeepsTheText", Del(DeleteType::None, DeleteDirection::FromBottom, u"0"),
                   u"hello", u"hello", kByPosition},
        DeleteCase{"TextWithoutOverlap", Del(DeleteType::None, DeleteDirection::None, u"1", u"aa"),
                   u"aaa", u"a", text::kLastDeleteText},
        DeleteCase{"TextCaseSensitive", Del(DeleteType::None, DeleteDirection::None, u"1", u"ab"),
                   u"abABcab", u"ABc", text::kLastDeleteText}),
    RowName<DeleteCase>);

// The checks run in a fixed order. Any type or direction together with target text is a conflict,
// and this is reported before the empty count is looked at. Only without a conflict does the empty
// count give "incomplete".
TEST(Delete, ChecksComeInTheirOrder) {
  GbkCodec gbk;
  // Every request runs against the same editor text "a1". Only the request and its expected
  // refusal change from line to line.
  const auto run = [&](DeleteRequest r) { return DeleteChars(r, u"a1", gbk); };
  ExpectRefused(run(Del(DeleteType::Digits, DeleteDirection::FromLeft, u"", u"x")),
                text::kMsgConflict);
  ExpectRefused(run(Del(DeleteType::Digits, DeleteDirection::None, u"1", u"x")),
                text::kMsgConflict);
  ExpectRefused(run(Del(DeleteType::None, DeleteDirection::FromTop, u"", u"x")),
                text::kMsgConflict);
  ExpectRefused(run(Del(DeleteType::None, DeleteDirection::FromTop, u"", u"")),
                text::kMsgIncomplete);
  // An emptied count box blocks every way, even those that do not use it.
  ExpectRefused(run(Del(DeleteType::None, DeleteDirection::None, u"", u"a")), text::kMsgIncomplete);
  ExpectRefused(run(Del(DeleteType::Digits, DeleteDirection::None, u"", u"")),
                text::kMsgIncomplete);
}

// Unlike a refusal, nothing chosen leaves even the message empty: the status line is not touched.
TEST(Delete, NothingChosenDoesNothingAndShowsNothing) {
  GbkCodec gbk;
  const Outcome o = DeleteChars(Del(DeleteType::None), u"abc", gbk);
  EXPECT_FALSE(o.text || o.snapshot || o.itip || o.lastact);
}

// 20000 pairs make 40000 units, past the 32767 that fits in a signed 16-bit count. Every 中 must go
// and all 20000 'a' must stay.
TEST(Delete, ChinesePassHandlesTextsBeyond32767Units) {
  GbkCodec gbk;
  std::u16string editor;
  for (int i = 0; i < 20000; ++i) editor += u"中a";
  const Outcome o = DeleteChars(Del(DeleteType::Chinese), editor, gbk);
  // Dereferenced without a has_value check: a refusal here would be undefined behaviour rather
  // than a clean failure.
  EXPECT_EQ(*o.text, std::u16string(20000, u'a'));
}

// ---------------------------------------------------------------------------------------------
// Convert

// The passes as the old program ran them: one code after the other, each over the text the
// earlier ones left.
std::u16string ConvertCodeByCode(std::u16string text, char16_t first, char16_t last,
                                 std::u16string_view replacement) {
  // Reference model: one full pass per code from first to last, each over the previous pass's
  // output. A replacement that contains a later code is converted again, while earlier codes in it
  // survive. Example: "0" with "x1" becomes "x1" on the '0' pass, then "xx1" on the '1' pass.
  for (char16_t c = first; c <= last; ++c) {
    std::u16string out;
    for (char16_t u : text) {
      if (u == c)
        out += replacement;
      else
        out.push_back(u);
    }
    // Handing this pass's output to the next pass is what lets later codes re-expand the
    // replacements.
    text = out;
  }
  return text;
}

struct ConvertCase {
  const char* name;
  ConvertRequest request;
  std::u16string_view editor;
  std::u16string_view expected;
};

class ConvertTest : public ::testing::TestWithParam<ConvertCase> {};

TEST_P(ConvertTest, GivesTheText) {
  const ConvertCase& c = GetParam();
  // The expected last-operation text depends only on whether a type was chosen. With no type, the
  // request converts a given text.
  const auto lastact =
      c.request.type == ConvertType::None ? text::kLastConvertText : text::kLastConvertByType;
  ExpectDone(ConvertChars(c.request, c.editor), c.editor, {c.expected, lastact});
}

// Chain traced: "0a" with "98" becomes "98a" on the '0' pass, "998a" on the '8' pass, and "98988a"
// on the '9' pass. UpperToB leaves the full-width Ａ alone. The fourth field set to true makes the
// replacement a line break and ignores the replacement text. TextOnceEach replaces each occurrence
// once, without rescanning the inserted text.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertTest,
    ::testing::Values(
        ConvertCase{"DigitsToStar", {ConvertType::Digits, u"", u"*"}, u"a1b22", u"a*b**"},
        ConvertCase{"LaterCodeConvertedAgain", {ConvertType::Digits, u"", u"x1"}, u"0", u"xx1"},
        ConvertCase{"EarlierCodeStays", {ConvertType::Digits, u"", u"0"}, u"5", u"0"},
        ConvertCase{"Chain", {ConvertType::Digits, u"", u"98"}, u"0a", u"98988a"},
        ConvertCase{"UpperToB", {ConvertType::Upper, u"", u"B"}, u"AbZＡ", u"BbBＡ"},
        ConvertCase{
            "LineBreakIgnoresText8", {ConvertType::Digits, u"", u"", true}, u"a1b", u"a\r\nb"},
        ConvertCase{"TextOnceEach", {ConvertType::None, u"ab", u"ab-ab"}, u"abab", u"ab-abab-ab"},
        ConvertCase{
            "TextToLineBreak", {ConvertType::None, u"，", u"x", true}, u"甲，乙", u"甲\r\n乙"}),
    RowName<ConvertCase>);

// 300 random rounds with a fixed seed check that the single-pass ConvertChars matches the
// code-by-code reference above. The three letters in the alphabet make sure non-digits pass
// through.
TEST(Convert, OnePassGivesWhatThePassesCodeByCodeGive) {
  SeededRandom random(11);
  const std::u16string alphabet = u"0123456789xyz";
  for (int round = 0; round < 300; ++round) {
    std::u16string editor, replacement;
    // The fraction is scaled by 13, the alphabet's size, to pick an index.
    const auto pick = [&] { return alphabet[static_cast<size_t>(random.NextFraction() * 13)]; };
    // The loop runs one time more than the drawn number, so the editor always gets at least one
    // character. The replacement loop below does the same.
    for (int i = static_cast<int>(random.NextFraction() * 12); i >= 0; --i) editor += pick();
    for (int i = static_cast<int>(random.NextFraction() * 4); i >= 0; --i) replacement += pick();
    const Outcome o = ConvertChars({ConvertType::Digits, u"", replacement}, editor);
    ASSERT_TRUE(o.text) << Show(editor) << " " << Show(replacement);
    EXPECT_EQ(*o.text, ConvertCodeByCode(editor, u'0', u'9', replacement))
        << Show(editor) << " with " << Show(replacement);
  }
}

// Order: a type together with source text is a conflict even though the replacement is empty.
// After that, either a missing source text or a missing replacement means "incomplete".
TEST(Convert, ChecksComeInTheirOrder) {
  ExpectRefused(ConvertChars({ConvertType::Digits, u"a", u""}, u"a1"), text::kMsgConflict);
  ExpectRefused(ConvertChars({ConvertType::None, u"", u"x"}, u"a1"), text::kMsgIncomplete);
  ExpectRefused(ConvertChars({ConvertType::Digits, u"", u""}, u"a1"), text::kMsgIncomplete);
}

// The operation must refuse with kResultTooLong rather than build or cut short the result.
TEST(Convert, AResultTooLongToHoldIsRefused) {
  // Each letter's replacement holds every later letter: "A" would grow to billions of units.
  ExpectRefused(ConvertChars({ConvertType::Upper, u"", u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"}, u"A"),
                text::kResultTooLong);
}

// ---------------------------------------------------------------------------------------------
// Insert

struct InsertCase {
  // One row of the Insert table. The request holds the count, the input to cut, the insertion, and
  // an optional flag for line breaks.
  const char* name;
  InsertRequest request;
  std::u16string_view editor;
  std::u16string_view expected;
};

class InsertTest : public ::testing::TestWithParam<InsertCase> {};

// A successful insert shows no message, so itip is expected as std::nullopt rather than kDone.
TEST_P(InsertTest, AppendsTheCutTextOnANewLine) {
  const InsertCase& c = GetParam();
  ExpectDone(InsertChars(c.request, c.editor), c.editor,
             {c.expected, text::kLastInsert, std::nullopt});
}

// The input is cut into blocks of the count. The insertion follows each full block, and a shorter
// remainder gets none: "abcdefg" by 3 becomes "abc-def-g". The result goes after a "\r\n" at the
// end of the editor text. In CrLfIsTwoUnits, "ab\r\ncd" splits into "ab\r" and "\ncd".
INSTANTIATE_TEST_SUITE_P(
    Cases, InsertTest,
    ::testing::Values(
        InsertCase{"Remainder", {u"3", u"abcdefg", u"-"}, u"", u"\r\nabc-def-g"},
        InsertCase{"AfterLastFullBlock", {u"3", u"abcdef", u"-"}, u"", u"\r\nabc-def-"},
        InsertCase{"WholeInput", {u"3", u"abc", u"-"}, u"x", u"x\r\nabc-"},
        InsertCase{"EveryUnit", {u"1", u"abc", u"--"}, u"x", u"x\r\na--b--c--"},
        InsertCase{
            "LineBreaks", {u"2", u"abcdef", u"ignored", true}, u"", u"\r\nab\r\ncd\r\nef\r\n"},
        InsertCase{"CrLfIsTwoUnits", {u"3", u"ab\r\ncd", u"-"}, u"", u"\r\nab\r-\ncd-"}),
    RowName<InsertCase>);

// An empty insertion is refused as incomplete, whatever the count. Then an empty or zero count is
// incomplete. Only then is the count checked against the input: 4 over "abc" is a bad parameter,
// and so is 1 over the one-unit "a".
TEST(Insert, ChecksComeInTheirOrder) {
  // The insertion is tested before the count.
  ExpectRefused(InsertChars({u"", u"abc", u""}, u"x"), text::kMsgIncomplete);
  ExpectRefused(InsertChars({u"9", u"abc", u""}, u"x"), text::kMsgIncomplete);
  ExpectRefused(InsertChars({u"", u"abc", u"-"}, u"x"), text::kMsgIncomplete);
  ExpectRefused(InsertChars({u"0", u"abc", u"-"}, u"x"), text::kMsgIncomplete);
  ExpectRefused(InsertChars({u"1", u"a", u"-"}, u"x"), text::kMsgBadParam);
  ExpectRefused(InsertChars({u"4", u"abc", u"-"}, u"x"), text::kMsgBadParam);
}

// 40001 units in blocks of 9999 give four full blocks and a remainder of 5. The result therefore
// has 2 units for "\r\n", 40001 input units and 4 separators. The first '|' sits right after the
// first block, and the remainder ends in 'a'.
TEST(Insert, InputsBeyond32767UnitsAreCutCorrectly) {
  const std::u16string input(40001, u'a');
  const Outcome o = InsertChars({u"9999", input, u"|"}, u"");
  ASSERT_TRUE(o.text);
  EXPECT_EQ(o.text->size(), 2 + 40001 + 4u);
  EXPECT_EQ((*o.text)[2 + 9999], u'|');
  EXPECT_EQ(o.text->back(), u'a');
}

// ---------------------------------------------------------------------------------------------
// Random arrangement

bool IsPermutationOf(std::u16string a, std::u16string b) {
  // Both copies are sorted, so equal results mean the same units with the same multiplicities.
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  return a == b;
}

// Expected layout for count 3 over "abc" on editor "x": "x", then three times "\r\n" followed by
// an arrangement, then one lone "\r". That is 1 + 3*5 + 1 = 17 units.
TEST(Arrange, AppendsOneArrangementPerLineThenACarriageReturn) {
  SeededRandom random(3);
  const Outcome o = ArrangeChars({u"3", u"abc"}, u"x", random);
  ASSERT_TRUE(o.text);
  ASSERT_EQ(o.text->size(), 1 + 3 * 5 + 1u);
  EXPECT_EQ(o.text->substr(0, 1), u"x");
  for (int i = 0; i < 3; ++i) {
    // Line i starts at offset 1 + 5i, and its three arranged units follow the two-unit break.
    EXPECT_EQ(o.text->substr(1 + 5 * static_cast<size_t>(i), 2), u"\r\n");
    EXPECT_TRUE(IsPermutationOf(o.text->substr(3 + 5 * static_cast<size_t>(i), 3), u"abc"));
  }
  // The lone trailing carriage return is appended even after a full run.
  EXPECT_EQ(o.text->back(), u'\r');
  EXPECT_EQ(*o.snapshot, u"x");
  EXPECT_EQ(o.itip, text::kDone);
  EXPECT_EQ(o.lastact, text::kLastArrange);
}

// Count 0 is not a refusal: "\r" is still appended and a snapshot taken, but no message or last
// operation is set. An input shorter than the count also appends "\r" and reports a bad parameter,
// with no last operation. Only an empty count is a true refusal.
TEST(Arrange, ZeroPassesAndShortInputsStillAppendTheCarriageReturn) {
  SeededRandom random(3);
  Outcome o = ArrangeChars({u"0", u"abc"}, u"x", random);
  EXPECT_EQ(o.text, u"x\r");
  EXPECT_EQ(o.snapshot, u"x");
  EXPECT_FALSE(o.itip || o.lastact);
  o = ArrangeChars({u"5", u"ab"}, u"", random);
  EXPECT_EQ(o.text, u"\r");
  EXPECT_EQ(o.itip, text::kMsgBadParam);
  EXPECT_FALSE(o.lastact);
  ExpectRefused(ArrangeChars({u"", u"abc"}, u"x", random), text::kMsgIncomplete);
}

// "\r" and "\n" are moved as separate units, so a result may split the pair. Only the multiset of
// four units is checked.
TEST(Arrange, LineBreaksOfTheInputAreTwoUnitsArrangedApart) {
  SeededRandom random(5);
  for (int i = 0; i < 50; ++i)
    EXPECT_TRUE(IsPermutationOf(RandomArrangement(u"a\r\nb", random), u"a\r\nb"));
}

TEST(Arrange, EveryArrangementOccursWithTheSlotDrawsWeights) {
  // k = nearest-even(x * 2) hits slot 1 half the time and each end a quarter; a used slot is
  // drawn again. So abc comes as bac or bca with 1/4 each, abc and cba with 1/6, acb and cab
  // with 1/12.
  SeededRandom random(42);
  // Counts each of the six arrangements over 60000 seeded draws. Each share is compared with its
  // stated weight, within 0.01.
  std::map<std::u16string, int> seen;
  constexpr int kDraws = 60000;
  for (int i = 0; i < kDraws; ++i) ++seen[RandomArrangement(u"abc", random)];
  // All six orders must occur: no slot pattern may be unreachable.
  ASSERT_EQ(seen.size(), 6u);
  const std::map<std::u16string, double> expected = {{u"bac", 1 / 4.0},  {u"bca", 1 / 4.0},
                                                     {u"abc", 1 / 6.0},  {u"cba", 1 / 6.0},
                                                     {u"acb", 1 / 12.0}, {u"cab", 1 / 12.0}};
  for (const auto& [arrangement, p] : expected)
    EXPECT_NEAR(seen[arrangement] / static_cast<double>(kDraws), p, 0.01) << Show(arrangement);
}

// 32767 units cycle through 5000 codes from 0x4E00, so many units repeat. The result must still
// keep every copy.
TEST(Arrange, LongInputsArePermutations) {
  SeededRandom random(9);
  std::u16string input;
  for (int i = 0; i < 32767; ++i) input.push_back(static_cast<char16_t>(0x4E00 + i % 5000));
  EXPECT_TRUE(IsPermutationOf(RandomArrangement(input, random), input));
}

// ---------------------------------------------------------------------------------------------
// Generate

struct GenerateCase {
  // One row of the Generate table. lastact tells which of the three generating paths the request
  // took: repeat, per line or rule.
  const char* name;
  GenerateRequest request;
  std::u16string_view editor;
  std::u16string_view expected;
  std::u16string_view lastact;
};

// Builds a request to repeat one item a given number of times. The breaks flag asks for a line
// break after each copy.
GenerateRequest Single(GeneratePosition p, std::u16string_view item, std::u16string_view count,
                       bool breaks) {
  GenerateRequest r;
  r.position = p;
  r.single = item;
  r.single_count = count;
  r.break_each = breaks;
  return r;
}

// Builds a request to repeat a text. The break flag keeps its default.
GenerateRequest Repeat(GeneratePosition p, std::u16string_view item, std::u16string_view count) {
  GenerateRequest r;
  r.position = p;
  r.repeat = item;
  r.repeat_count = count;
  return r;
}

// Builds a rule request: first value, number of steps and step size. Unlike Single, line breaks
// default to on.
GenerateRequest Rule(GeneratePosition p, GenerateRule rule, std::u16string_view first,
                     std::u16string_view count, std::u16string_view step, bool breaks = true) {
  GenerateRequest r;
  r.position = p;
  r.rule = rule;
  r.first = first;
  r.rule_count = count;
  r.step = step;
  r.break_each = breaks;
  return r;
}

std::u16string Times(std::u16string_view piece, int n) {
  std::u16string out;
  for (int i = 0; i < n; ++i) out += piece;
  return out;
}

// At most 100 copies end in "\r\r", while above 100 they end in a single "\r". The row names call
// the first the short path.
const std::u16string kA150 = Times(u"a\r\n", 150) + u"\r";
const std::u16string kA100 = Times(u"a\r\n", 100) + u"\r\r";
// Before the editor with 150 copies: the "\r" comes between the copies and "x" and nothing
// follows. With 2 copies, "aa\rx\r" also adds one after the editor text.
const std::u16string kBefore150 = Times(u"a", 150) + u"\rx";

class GenerateTest : public ::testing::TestWithParam<GenerateCase> {};

// Every row expects kDone. Only the text and the last-operation text vary.
TEST_P(GenerateTest, GivesTheText) {
  const GenerateCase& c = GetParam();
  ExpectDone(GenerateChars(c.request, c.editor), c.editor, {c.expected, c.lastact});
}

// Aliases keep the long table rows short.
constexpr auto kAfter = GeneratePosition::After;
constexpr auto kBefore = GeneratePosition::Before;
constexpr auto kLineEnd = GeneratePosition::EachLineEnd;
constexpr auto kLineStart = GeneratePosition::EachLineStart;
constexpr auto kRepeated = text::kLastGenerateRepeated;
constexpr auto kPerLine = text::kLastGeneratePerLine;
constexpr auto kRule = text::kLastGenerateRule;

// Rule rows yield count + 1 values: Add from 5, count 2, step 3 gives 5, 8, 11. After the editor
// each value follows "\r\n"; before it the values run in reverse and each is followed by "\r\n".
// Grow after starts with an empty line ("", "ab", "abab"), while Shrink after has only "abab",
// "ab". Before the editor the empty line moves to Shrink. The per-line rows pin the exact "\r\n\n"
// shapes.
INSTANTIATE_TEST_SUITE_P(
    Cases, GenerateTest,
    ::testing::Values(
        GenerateCase{"ThreeCopiesTwoCarriageReturns", Single(kAfter, u"a", u"3", true), u"",
                     u"a\r\na\r\na\r\n\r\r", kRepeated},
        GenerateCase{"HundredTakesTheShortPath", Single(kAfter, u"a", u"100", true), u"", kA100,
                     kRepeated},
        GenerateCase{"AboveHundredOneCarriageReturn", Single(kAfter, u"a", u"150", true), u"",
                     kA150, kRepeated},
        GenerateCase{"CountZero", Single(kAfter, u"a", u"0", true), u"t", u"t\r\r", kRepeated},
        GenerateCase{"Before", Single(kBefore, u"a", u"2", false), u"x", u"aa\rx\r", kRepeated},
        GenerateCase{"BeforeAboveHundred", Single(kBefore, u"a", u"150", false), u"x", kBefore150,
                     kRepeated},
        GenerateCase{"RepeatedText", Repeat(kAfter, u"ab\r\nc", u"2"), u"",
                     u"ab\r\nc\r\nab\r\nc\r\n\r\r", kRepeated},
        GenerateCase{"EachLineEndKeepsTheLineFeeds", Single(kLineEnd, u"X", u"1", false),
                     u"ab\r\ncd", u"abX\r\n\ncdX\r\n\n", kPerLine},
        GenerateCase{"EachLineStart", Single(kLineStart, u"X", u"1", false), u"ab\r\ncd",
                     u"\r\nX\nab\r\nX\ncd", kPerLine},
        GenerateCase{"EachLineEndRepeatedText", Repeat(kLineEnd, u"yz", u"2"), u"ab",
                     u"abyzyz\r\n\n", kPerLine},
        GenerateCase{"Add", Rule(kAfter, GenerateRule::Add, u"5", u"2", u"3"), u"",
                     u"\r\n5\r\n8\r\n11", kRule},
        GenerateCase{"AddWithoutBreaks", Rule(kAfter, GenerateRule::Add, u"5", u"2", u"3", false),
                     u"", u"5811", kRule},
        GenerateCase{"Subtract", Rule(kAfter, GenerateRule::Subtract, u"1", u"2", u"1"), u"",
                     u"\r\n1\r\n0\r\n-1", kRule},
        GenerateCase{"AddBefore", Rule(kBefore, GenerateRule::Add, u"1", u"3", u"1"), u"x",
                     u"4\r\n3\r\n2\r\n1\r\nx", kRule},
        GenerateCase{"SubtractBefore", Rule(kBefore, GenerateRule::Subtract, u"1", u"2", u"1"), u"",
                     u"-1\r\n0\r\n1\r\n", kRule},
        GenerateCase{"Grow", Rule(kAfter, GenerateRule::Grow, u"ab", u"2", u"1"), u"",
                     u"\r\n\r\nab\r\nabab", kRule},
        GenerateCase{"Shrink", Rule(kAfter, GenerateRule::Shrink, u"ab", u"2", u"1"), u"",
                     u"\r\nabab\r\nab", kRule},
        GenerateCase{"GrowBefore", Rule(kBefore, GenerateRule::Grow, u"ab", u"2", u"1"), u"x",
                     u"ab\r\nabab\r\nx", kRule},
        GenerateCase{"ShrinkBefore", Rule(kBefore, GenerateRule::Shrink, u"ab", u"2", u"1"), u"x",
                     u"abab\r\nab\r\n\r\nx", kRule},
        GenerateCase{"GrowSteps", Rule(kAfter, GenerateRule::Grow, u"z", u"2", u"2"), u"",
                     u"\r\n\r\nzz\r\nzzzz", kRule}),
    RowName<GenerateCase>);

// Any two of single item, repeated text and rule conflict. On the per-line path a character plus a
// text conflicts even without the text's count. After conflicts, an empty request, a rule of None,
// or an empty rule count or step each give "incomplete".
TEST(Generate, RefusalsAndTheirOrder) {
  GenerateRequest all = Single(kAfter, u"a", u"1", true);
  all.repeat = u"b";
  all.repeat_count = u"1";
  ExpectRefused(GenerateChars(all, u"t"), text::kMsgConflict);
  GenerateRequest single_and_rule = Single(kAfter, u"a", u"1", true);
  single_and_rule.rule = GenerateRule::Add;
  ExpectRefused(GenerateChars(single_and_rule, u"t"), text::kMsgConflict);
  GenerateRequest repeat_and_rule = Repeat(kAfter, u"a", u"1");
  repeat_and_rule.rule = GenerateRule::Grow;
  ExpectRefused(GenerateChars(repeat_and_rule, u"t"), text::kMsgConflict);
  // The per-line path refuses a character and a text together, even without the text's count.
  GenerateRequest per_line = Single(kLineEnd, u"a", u"1", false);
  per_line.repeat = u"b";
  ExpectRefused(GenerateChars(per_line, u"t"), text::kMsgConflict);

  ExpectRefused(GenerateChars({}, u"t"), text::kMsgIncomplete);
  ExpectRefused(GenerateChars(Rule(kAfter, GenerateRule::None, u"1", u"1", u"1"), u"t"),
                text::kMsgIncomplete);
  ExpectRefused(GenerateChars(Rule(kAfter, GenerateRule::Add, u"1", u"", u"1"), u"t"),
                text::kMsgIncomplete);
  ExpectRefused(GenerateChars(Rule(kAfter, GenerateRule::Add, u"1", u"1", u""), u"t"),
                text::kMsgIncomplete);
}

// 30000 lines, each getting 999 copies of 99 units, come to about 2.97 billion units. The run must
// refuse this rather than build it.
TEST(Generate, PerLineResultsTooLongAreRefused) {
  const std::u16string editor = Times(u"\r\n", 30000);
  ExpectRefused(GenerateChars(Repeat(kLineEnd, std::u16string(99, u'q'), u"999"), editor),
                text::kResultTooLong);
}

// ---------------------------------------------------------------------------------------------
// Number compression

std::u16string Codes(std::initializer_list<int> codes) {
  // Builds a string from raw code units, for compressed forms that hold unprintable or awkward
  // characters.
  std::u16string out;
  for (int c : codes) out.push_back(static_cast<char16_t>(c));
  return out;
}

struct CompressCase {
  std::u16string_view digits;
  std::u16string compressed;
};

class CompressTest : public ::testing::TestWithParam<CompressCase> {};

// Each row is checked both ways: compressing must give the exact expected form, and expanding that
// form must give back the digits.
TEST_P(CompressTest, CompressesAndExpandsBack) {
  GbkCodec gbk;
  EXPECT_EQ(Show(CompressDigits(GetParam().digits)), Show(GetParam().compressed));
  EXPECT_EQ(ExpandDigits(GetParam().compressed, gbk), GetParam().digits);
}

// Some rows show a chunk stored as the unit with that code: "99" becomes 'c' (code 99), "100"
// becomes 'd', "126" becomes '~'. The output for "3248" is "2384", the same as SwapPairs gives for
// it. Each expected form is also expanded back.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, CompressTest,
    ::testing::Values(CompressCase{u"123456789", Codes({45, 123, 89, 67})},
                      CompressCase{u"1000", u"0d"}, CompressCase{u"127", u"217"},
                      CompressCase{u"99", u"c"}, CompressCase{u"99999", u"cc9"},
                      CompressCase{u"7", u"7"}, CompressCase{u"100", u"d"},
                      CompressCase{u"126", u"~"}, CompressCase{u"3248", u"2384"},
                      // A chunk would begin with "0": the zero is a chunk of its own.
                      CompressCase{u"10005", u"0d5"}, CompressCase{u"1000000", u"0d000"},
                      CompressCase{u"120012", u"0x21"}));

// Expansion must keep accepting any text, not only what CompressDigits produces.
TEST(Compress, ExpandingTextOfTheOldFormStaysAsItWas) {
  GbkCodec gbk;
  // What 10005 compressed to before zeros were kept: it still expands the same way.
  EXPECT_EQ(ExpandDigits(u"5d", gbk), u"1005");
  // Characters outside the compressed alphabet still give digits.
  EXPECT_EQ(ExpandDigits(u" ", gbk), u"32");
  EXPECT_EQ(ExpandDigits(u"a\r", gbk), u"1397");
  EXPECT_EQ(ExpandDigits(u"中", gbk), u"54992");  // GBK D6 D0 as one number
}

// Adjacent pairs are swapped, and an odd last unit stays in place, so applying the swap twice
// gives back the input.
TEST(Compress, SwapIsItsOwnInverse) {
  EXPECT_EQ(SwapPairs(u"abcde"), u"badce");
  EXPECT_EQ(SwapPairs(u"abcd"), u"badc");
  EXPECT_EQ(SwapPairs(SwapPairs(u"abcdefg")), u"abcdefg");
}

// 5000 seeded rounds of 1 to 128 digits. The first digit is 1 to 9, because a leading zero is
// refused by the operation, and the share of zeros varies each round. Compression must never
// lengthen the input and must always round-trip.
TEST(Compress, EveryDigitStringComesBackExactly) {
  GbkCodec gbk;
  SeededRandom random(2024);
  for (int round = 0; round < 5000; ++round) {
    const auto length = 1 + static_cast<size_t>(random.NextFraction() * 128);
    const double zeros = random.NextFraction();  // from a few zeros to mostly zeros
    std::u16string digits(
        1, static_cast<char16_t>(u'1' + static_cast<int>(random.NextFraction() * 9)));
    while (digits.size() < length)
      digits.push_back(
          random.NextFraction() < zeros
              ? u'0'
              : static_cast<char16_t>(u'0' + static_cast<int>(random.NextFraction() * 10)));
    const std::u16string compressed = CompressDigits(digits);
    // A compressed form is never longer than its digits.
    EXPECT_LE(compressed.size(), digits.size());
    ASSERT_EQ(ExpandDigits(compressed, gbk), digits) << Show(digits);
  }
}

// The request holds digits to compress or a text to expand, never both. The result is appended
// after "\r\n". Refusal order: both filled, then both empty, then a leading zero, then any
// non-digit including spaces and line breaks. 128 digits is the largest accepted input; 129
// digits, or a 129-unit text to expand, is refused.
TEST(Compress, TheOperationAppendsAndRefuses) {
  GbkCodec gbk;
  ExpectDone(CompressOrExpand({u"1000", u""}, u"", gbk), u"", {u"\r\n0d", text::kLastCompress});
  ExpectDone(CompressOrExpand({u"", u"0d"}, u"x", gbk), u"x", {u"x\r\n1000", text::kLastExpand});
  ExpectRefused(CompressOrExpand({u"1", u"1"}, u"x", gbk), text::kMsgConflict);
  ExpectRefused(CompressOrExpand({u"", u""}, u"x", gbk), text::kMsgIncomplete);
  ExpectRefused(CompressOrExpand({u"0123", u""}, u"x", gbk), text::kLeadingZero);
  ExpectRefused(CompressOrExpand({u"12 3", u""}, u"x", gbk), text::kDigitsOnly);
  ExpectRefused(CompressOrExpand({u"12\r\n", u""}, u"x", gbk), text::kDigitsOnly);
  ExpectDone(CompressOrExpand({std::u16string(128, u'9'), u""}, u"", gbk), u"",
             {u"\r\n" + CompressDigits(std::u16string(128, u'9')), text::kLastCompress});
  ExpectRefused(CompressOrExpand({std::u16string(129, u'9'), u""}, u"x", gbk),
                text::kDigitsTooLong);
  ExpectRefused(CompressOrExpand({u"", std::u16string(129, u'a')}, u"x", gbk),
                text::kCompressedTooLong);
}

// ---------------------------------------------------------------------------------------------
// Special operations

TEST(Special, JoinRemovesCarriageReturnsOnly) {
  // Random source and GUID source are both required by SpecialOperation even when the join path
  // uses neither.
  SeededRandom random(1);
  norvella::testing::FakeGuidSource guids;
  const Outcome o =
      SpecialOperation({true, SerialFormat::None, u"1"}, u"a\r\nb\r\n", random, guids);
  // Only "\r" is removed and every "\n" stays. A join shows no message.
  ExpectDone(o, u"a\r\nb\r\n", {u"a\nb\n", text::kLastJoin, std::nullopt});
}

// An empty count does not stop the join. The text is joined and recorded as last operation, yet
// the message still says "incomplete".
TEST(Special, JoinWithAnEmptyCountJoinsAndStillSaysIncomplete) {
  SeededRandom random(1);
  norvella::testing::FakeGuidSource guids;
  const Outcome o = SpecialOperation({true, SerialFormat::None, u""}, u"a\r\nb", random, guids);
  EXPECT_EQ(o.text, u"a\nb");
  EXPECT_EQ(o.itip, text::kMsgIncomplete);
  EXPECT_EQ(o.lastact, text::kLastJoin);
}

// Each serial is a GUID in upper-case hex, regrouped into five groups of four. Version digit 4 and
// variant digit 8 to B stay where the regex expects them. Each serial ends with "\r\n". No message
// is shown, and the snapshot is the empty editor.
TEST(Special, FourGroupSerialsComeFromTheGuid) {
  SeededRandom random(1);
  norvella::testing::FakeGuidSource guids;
  const Outcome o = SpecialOperation({false, SerialFormat::FiveByFour, u"3"}, u"", random, guids);
  ASSERT_TRUE(o.text);
  const std::regex shape(
      "([0-9A-F]{4}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{4}\r\n){3}");
  EXPECT_TRUE(std::regex_match(Utf16ToUtf8(*o.text), shape)) << Show(*o.text);
  EXPECT_EQ(o.lastact, text::kLastSerials);
  EXPECT_FALSE(o.itip);
  EXPECT_EQ(o.snapshot, u"");
}

// Five groups of five from A to Z and 0 to 9, appended straight after the editor text with no
// leading line break.
TEST(Special, FiveGroupSerialsFollowTheTextDirectly) {
  SeededRandom random(1);
  norvella::testing::FakeGuidSource guids;
  const Outcome o =
      SpecialOperation({false, SerialFormat::FiveByFive, u"2"}, u"abc", random, guids);
  ASSERT_TRUE(o.text);
  const std::regex shape("abc([A-Z0-9]{5}(-[A-Z0-9]{5}){4}\r\n){2}");
  EXPECT_TRUE(std::regex_match(Utf16ToUtf8(*o.text), shape)) << Show(*o.text);
}

// With the first GUID failing, the first line is empty ("\r\n") and the second holds 24 characters
// plus "\r\n". That gives 2 + 26 units in all.
TEST(Special, AFailedGuidLeavesAnEmptyLine) {
  SeededRandom random(1);
  norvella::testing::FakeGuidSource guids;
  guids.failures = 1;
  const Outcome o = SpecialOperation({false, SerialFormat::FiveByFour, u"2"}, u"", random, guids);
  ASSERT_TRUE(o.text);
  EXPECT_EQ(o.text->substr(0, 2), u"\r\n");
  EXPECT_EQ(o.text->size(), 2 + 26u);
}

// Join together with a serial format is a conflict. A serial count of 0 or an empty count is
// incomplete. Join off with no format does nothing at all, not even a message.
TEST(Special, Refusals) {
  SeededRandom random(1);
  norvella::testing::FakeGuidSource guids;
  ExpectRefused(SpecialOperation({true, SerialFormat::FiveByFive, u"1"}, u"a", random, guids),
                text::kMsgConflict);
  ExpectRefused(SpecialOperation({false, SerialFormat::FiveByFive, u"0"}, u"a", random, guids),
                text::kMsgIncomplete);
  ExpectRefused(SpecialOperation({false, SerialFormat::FiveByFour, u""}, u"a", random, guids),
                text::kMsgIncomplete);
  // Nothing chosen at all: nothing happens.
  const Outcome o = SpecialOperation({false, SerialFormat::None, u"1"}, u"a", random, guids);
  EXPECT_FALSE(o.text || o.snapshot || o.itip || o.lastact);
}

// 20000 draws must reach all 36 characters. Each count must lie within 120 of the even share,
// about 556.
TEST(Special, SerialCharactersAreDrawnFromAllThirtySix) {
  SeededRandom random(8);
  std::map<char16_t, int> seen;
  for (int i = 0; i < 20000; ++i) ++seen[RandomSerialChar(random)];
  ASSERT_EQ(seen.size(), 36u);
  for (const auto& [c, n] : seen) EXPECT_NEAR(n, 20000 / 36.0, 120) << static_cast<char>(c);
}

// ---------------------------------------------------------------------------------------------
// Counts and values pasted past the key filters

// A count or value is the number at the start of its box's text, 0 when the text does not start
// with a digit; the operation's own checks then run on that number.
struct PastedCase {
  const char* name;
  std::function<Outcome()> run;
  std::optional<std::u16string_view> text;  // the editor's new text; nothing: refused
  std::optional<std::u16string_view> itip;
};

// Lets gtest print a row by its name instead of dumping the bytes of the std::function.
void PrintTo(const PastedCase& c, std::ostream* os) { *os << c.name; }

class PastedTest : public ::testing::TestWithParam<PastedCase> {};

// The success branch does not check the last-operation text. It checks only the text, the snapshot
// and the message.
TEST_P(PastedTest, ReadTheNumberAtTheStart) {
  const PastedCase& c = GetParam();
  const Outcome o = c.run();
  if (c.text) {
    ASSERT_TRUE(o.text.has_value()) << (o.itip ? Show(*o.itip) : "no message");
    EXPECT_EQ(Show(*o.text), Show(*c.text));
    EXPECT_TRUE(o.snapshot.has_value());
    EXPECT_EQ(o.itip, c.itip);
  } else {
    ExpectRefused(o, c.itip.value_or(u"<none>"));
  }
}

// Every delete case takes units from the top of "hello", so the count read from the box decides
// how many go.
Outcome FromTop(std::u16string_view count) {
  GbkCodec gbk;
  return DeleteChars(Del(DeleteType::None, DeleteDirection::FromTop, count), u"hello", gbk);
}
// With input "aaa", every arrangement is the same, so the expected text is exact despite the
// random draws.
Outcome Arrange(std::u16string_view count) {
  SeededRandom random(1);
  return ArrangeChars({count, u"aaa"}, u"x", random);
}
// Each serial line is 26 units, so the expected length shows how many serials the count produced.
Outcome Serials(std::u16string_view count) {
  SeededRandom random(1);
  norvella::testing::FakeGuidSource guids;
  return SpecialOperation({false, SerialFormat::FiveByFour, count}, u"", random, guids);
}

// Counts take the whole-number part at the start: "2a" and "2.9" read as 2, and "x" as 0. The
// operation's own checks then apply, so an insert count of 0 is incomplete and 5 over "abcd" is a
// bad parameter. A rule's first value keeps its fraction: "2.5" gives 2.5 and 3.5. A serial count
// of ".5" reads as 0 and is incomplete.
INSTANTIATE_TEST_SUITE_P(
    Cases, PastedTest,
    ::testing::Values(
        PastedCase{"DeleteCountWithLetters", [] { return FromTop(u"2a"); }, u"llo", text::kDone},
        PastedCase{"DeleteCountOfLettersIsZero", [] { return FromTop(u"x"); }, u"hello",
                   text::kDone},
        PastedCase{"DeleteCountTakesTheWholePart", [] { return FromTop(u"2.9"); }, u"llo",
                   text::kDone},
        PastedCase{"InsertCountWithLetters",
                   [] {
                     // "2a" reads as 2: "abcd" cut by 2 gives "ab-cd-", and the success shows no
                     // message.
                     return InsertChars({u"2a", u"abcd", u"-"}, u"x");
                   },
                   u"x\r\nab-cd-", std::nullopt},
        PastedCase{"InsertCountOfLettersIsIncomplete",
                   [] {
                     return InsertChars({u"x", u"abcd", u"-"}, u"x");
                   },
                   std::nullopt, text::kMsgIncomplete},
        PastedCase{"InsertCountStillCheckedAgainstTheText",
                   [] {
                     return InsertChars({u"5a", u"abcd", u"-"}, u"x");
                   },
                   std::nullopt, text::kMsgBadParam},
        PastedCase{"ArrangeCountWithLetters", [] { return Arrange(u"2x"); }, u"x\r\naaa\r\naaa\r",
                   text::kDone},
        PastedCase{"ArrangeCountOfLettersIsZero", [] { return Arrange(u"x"); }, u"x\r",
                   std::nullopt},
        PastedCase{"RepeatCountWithLetters",
                   [] { return GenerateChars(Single(kAfter, u"a", u"2x", true), u"t"); },
                   u"ta\r\na\r\n\r\r", text::kDone},
        PastedCase{"RepeatCountOfLettersIsZero",
                   [] { return GenerateChars(Single(kAfter, u"a", u"x", true), u"t"); }, u"t\r\r",
                   text::kDone},
        PastedCase{"PerLineCountOfLettersIsZero",
                   [] { return GenerateChars(Single(kLineEnd, u"X", u"x", false), u"ab"); },
                   u"ab\r\n\n", text::kDone},
        PastedCase{
            "FirstValueWithLetters",
            [] { return GenerateChars(Rule(kAfter, GenerateRule::Add, u"7x", u"1", u"1"), u""); },
            u"\r\n7\r\n8", text::kDone},
        PastedCase{"FirstValueOfLettersIsZero",
                   [] {
                     // "ab" reads as 0, so subtracting 2 once gives 0 then -2.
                     return GenerateChars(Rule(kAfter, GenerateRule::Subtract, u"ab", u"1", u"2"),
                                          u"");
                   },
                   u"\r\n0\r\n-2", text::kDone},
        PastedCase{
            "FirstValueWithAFraction",
            [] { return GenerateChars(Rule(kAfter, GenerateRule::Add, u"2.5", u"1", u"1"), u""); },
            u"\r\n2.5\r\n3.5", text::kDone},
        PastedCase{"RuleCountAndStepWithLetters",
                   [] {
                     // "2 " reads as count 2 and "1z" as step 1, giving the same text as the
                     // GrowBefore row.
                     return GenerateChars(Rule(kBefore, GenerateRule::Grow, u"ab", u"2 ", u"1z"),
                                          u"x");
                   },
                   u"ab\r\nabab\r\nx", text::kDone},
        PastedCase{"SerialCountOfLettersIsIncomplete", [] { return Serials(u"x"); }, std::nullopt,
                   text::kMsgIncomplete},
        PastedCase{"SerialCountWithAPoint", [] { return Serials(u".5"); }, std::nullopt,
                   text::kMsgIncomplete}),
    RowName<PastedCase>);

// "2b" reads as 2: two serials of 24 characters plus "\r\n" each, 52 units.
TEST(Pasted, SerialCountWithLettersCountsItsDigits) {
  const Outcome o = Serials(u"2b");
  ASSERT_TRUE(o.text.has_value()) << (o.itip ? Show(*o.itip) : "no message");
  EXPECT_EQ(o.text->size(), 2 * 26u);
  EXPECT_EQ(o.lastact, text::kLastSerials);
}

}  // namespace
}  // namespace norvella::text_tool::testing
