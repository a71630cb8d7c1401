// The start sequence: what each key of "NorvellaA" does when the note starts, the skin and its
// failures, the rising animation and where a note starts.
#include "personal_note/texts.h"
#include "tests/unit/personal_note/note_fixture.h"

namespace norvella::personal_note::testing {
namespace {

// One row of the start table: keys stored before Start and what the note shows afterwards. An
// empty title_colour means no colour was set on the view; position is checked before any Rise
// tick, so it is the start origin.
struct StartCase {
  const char* name;
  std::vector<std::pair<std::u16string, std::u16string>> stored;
  std::u16string title_label;
  std::u16string body_label;
  std::u16string title_editor;
  std::u16string body_editor;
  bool topmost;
  std::optional<Colour> title_colour;
  TwipPoint position;  // before the rise
};

// Copied once from the placeholder texts so table rows can hold them as plain values.
const std::u16string kTitleHolder(text::kTitlePlaceholder);
const std::u16string kBodyHolder(text::kBodyPlaceholder);

class StartTable : public ::testing::TestWithParam<StartCase> {};

// Builds its own NoteSystem instead of the fixture, so each row starts from a store holding only
// its own keys.
TEST_P(StartTable, ReadsEachKeyAsTheNoteDoes) {
  const StartCase& c = GetParam();
  NoteSystem system;
  for (const auto& [k, v] : c.stored) system.store.WriteSetting(kPersonalNoteSection, k, v);
  FakeNoteView view;
  FakeProgram program(system.Reminders(), system.flags);
  PersonalNote note(view, view, system.Services(), system.flags, program);
  program.Attach(note);
  note.Start();

  EXPECT_EQ(note.title().label, c.title_label);
  EXPECT_EQ(note.body().label, c.body_label);
  EXPECT_EQ(view.EditorText(Field::Title), c.title_editor);
  EXPECT_EQ(view.EditorText(Field::Body), c.body_editor);
  EXPECT_EQ(view.topmost, c.topmost);
  EXPECT_EQ(view.title_colour, c.title_colour);
  // The size is always the design size, 3600 by 4200 twips; only the origin comes from the store.
  EXPECT_EQ(view.bounds, (TwipRect{c.position.x, c.position.y, 3600, 4200}));
  EXPECT_TRUE(view.shown);
  EXPECT_TRUE(view.user_skins.empty());
  // All three timers run after every start, Rise included, even when the note has nowhere to rise.
  EXPECT_EQ(view.timers, (std::set<NoteTimer>{NoteTimer::Poll, NoteTimer::Rise, NoteTimer::Watch}));
  // Each stored key was one write, so equal counts mean Start itself wrote nothing.
  EXPECT_TRUE(system.store.writes().size() == c.stored.size()) << "a start writes nothing";
}

// Rows are named by their name field, which gtest appends to the test name, so each must be a
// unique identifier.
INSTANTIATE_TEST_SUITE_P(
    Keys, StartTable,
    ::testing::Values(
        StartCase{"EmptyStore", {}, kTitleHolder, kBodyHolder, u"", u"", true, {}, {0, 0}},
        StartCase{"StoredTexts",
                  {{u"Caption", u"购物"}, {u"Text", u"牛奶\r\n面包"}},
                  u"购物",
                  u"牛奶\r\n面包",
                  u"购物",
                  u"牛奶\r\n面包",
                  true,
                  {},
                  {0, 0}},
        // "Caption" is read whatever "RememberText" says; the body only for exactly "Yes".
        StartCase{"RememberTextNo",
                  {{u"Caption", u"标题"}, {u"Text", u"正文"}, {u"RememberText", u"No"}},
                  u"标题",
                  u"",
                  u"标题",
                  u"",
                  true,
                  {},
                  {0, 0}},
        StartCase{"RememberTextLowerCase",
                  {{u"Text", u"正文"}, {u"RememberText", u"yes"}},
                  kTitleHolder,
                  u"",
                  u"",
                  u"",
                  true,
                  {},
                  {0, 0}},
        StartCase{
            "FrontNo", {{u"Front", u"No"}}, kTitleHolder, kBodyHolder, u"", u"", false, {}, {0, 0}},
        StartCase{"FrontLowerCaseStaysOnTop",
                  {{u"Front", u"no"}},
                  kTitleHolder,
                  kBodyHolder,
                  u"",
                  u"",
                  true,
                  {},
                  {0, 0}},
        StartCase{"Red",
                  {{u"Color", u"R"}},
                  kTitleHolder,
                  kBodyHolder,
                  u"",
                  u"",
                  true,
                  Colour::FromRgb(255, 0, 0),
                  {0, 0}},
        StartCase{"Green",
                  {{u"Color", u"G"}},
                  kTitleHolder,
                  kBodyHolder,
                  u"",
                  u"",
                  true,
                  Colour{49152},
                  {0, 0}},
        StartCase{
            "Black", {{u"Color", u"B"}}, kTitleHolder, kBodyHolder, u"", u"", true, {}, {0, 0}},
        StartCase{"Position",
                  {{u"Left", u"1200"}, {u"Top", u"900"}},
                  kTitleHolder,
                  kBodyHolder,
                  u"",
                  u"",
                  true,
                  {},
                  {1200, 900}},
        StartCase{"SkinOtherThanTwoIsBuiltIn",
                  {{u"Skin", u"3"}, {u"UserImage", u"C:\\a.png"}},
                  kTitleHolder,
                  kBodyHolder,
                  u"",
                  u"",
                  true,
                  {},
                  {0, 0}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// Skin 2 selects the user skin, drawn from the path stored in UserImage.
TEST_F(NoteFixture, UserSkinIsDrawnFromUserImage) {
  Store(u"Skin", u"2");
  Store(u"UserImage", u"C:\\Norvella\\UserSkin");
  note.Start();
  EXPECT_EQ(view.user_skins, std::vector<std::u16string>{u"C:\\Norvella\\UserSkin"});
  EXPECT_TRUE(view.messages.empty());
}

// A user skin that cannot be shown says so, keeps the built-in skin and goes on with the start:
// the texts are loaded and a close writes them back as they were, never empty ones over them.
TEST_F(NoteFixture, FailedUserSkinKeepsTheStoredTexts) {
  // Each failure maps to its message: a library failure has its own text, while no surface and a
  // failed draw share one.
  const std::pair<UserSkin, std::u16string_view> cases[] = {
      {UserSkin::LibraryFailed, text::kGdiFailed},
      {UserSkin::NoSurface, text::kDrawFailed},
      {UserSkin::DrawFailed, text::kDrawFailed}};
  // A fresh system for each case, because Close writes to the store.
  for (const auto& [result, message] : cases) {
    NoteSystem system;
    system.store.WriteSetting(kPersonalNoteSection, u"Skin", u"2");
    system.store.WriteSetting(kPersonalNoteSection, u"Caption", u"旧标题");
    system.store.WriteSetting(kPersonalNoteSection, u"Text", u"旧正文");
    FakeNoteView v;
    v.user_skin_result = result;
    FakeProgram p(system.Reminders(), system.flags);
    PersonalNote n(v, v, system.Services(), system.flags, p);
    p.Attach(n);
    n.Start();
    // Exactly one message, captioned with the note title, and the program does not end.
    ASSERT_EQ(v.messages.size(), 1u);
    EXPECT_EQ(v.messages[0].text, message);
    EXPECT_EQ(v.messages[0].caption, text::kNoteTitle);
    EXPECT_FALSE(v.ended);
    EXPECT_TRUE(v.shown);
    EXPECT_EQ(n.title().label, u"旧标题");
    // Close writes both keys back; reading the old values shows it wrote what was loaded, not
    // empty editors.
    n.Close();
    EXPECT_EQ(system.store.ReadSetting(kPersonalNoteSection, u"Caption", u""), u"旧标题");
    EXPECT_EQ(system.store.ReadSetting(kPersonalNoteSection, u"Text", u""), u"旧正文");
  }
}

// The top moves in steps of 30 only while it is at least 30, for at most five steps: 100 goes 70,
// 40, 10 and stops; 30 reaches 0; 29 and 0 stay; 500 stops at 350 after five steps.
TEST_F(NoteFixture, RisesByUpToFiveStepsWhileTopIsAtLeastThirty) {
  const std::pair<int, int> cases[] = {{100, 10}, {0, 0}, {29, 29}, {30, 0}, {500, 350}};
  for (const auto& [from, to] : cases) {
    NoteSystem system;
    FakeNoteView v;
    FakeProgram p(system.Reminders(), system.flags);
    PersonalNote n(v, v, system.Services(), system.flags, p);
    p.Attach(n);
    n.Start();
    v.bounds.top = from;
    // Ten ticks are more than the five the rise can take; the loop ends early once the note stops
    // Rise.
    for (int i = 0; i < 10 && v.timers.count(NoteTimer::Rise); ++i) n.OnTimer(NoteTimer::Rise);
    EXPECT_EQ(v.bounds.top, to) << "from " << from;
    EXPECT_FALSE(v.timers.count(NoteTimer::Rise));
  }
}

// Right: 5000 + 3600 + 60 = 8660; left: 5000 − 3600 + 60 = 1460; the top gains 160 on either side,
// and the height plays no part.
TEST(NewNotePosition, BesideTheNote) {
  const TwipRect at_left_edge{0, 0, 3600, 4200};
  const TwipRect somewhere{5000, 2000, 3600, 4700};  // menu bar open: only the height differs
  EXPECT_EQ(NewNotePosition(somewhere, Side::Right), (TwipPoint{8660, 2160}));
  EXPECT_EQ(NewNotePosition(somewhere, Side::Left), (TwipPoint{1460, 2160}));
  EXPECT_EQ(NewNotePosition(at_left_edge, Side::Left), (TwipPoint{-3540, 160}));
}

// A note never starts unreachable: without a taskbar button, a note off every monitor could
// not be found again. A position that leaves enough of the caption band on a monitor is kept.
TEST(ReachablePosition, BringsBackWhatNoMonitorShows) {
  const std::vector<TwipRect> one{{0, 0, 15360, 11520}};
  const std::vector<TwipRect> two{{0, 0, 15360, 11520}, {15360, 0, 19200, 14400}};
  // With one monitor 15360 by 11520, x is kept between −3000 and 15360 − 600 = 14760 and y between
  // 0 and 11520 − 600 = 10920, so 600 twips of the note stay on a monitor; with two, 40000, 16000
  // clamps to 34560 − 600 and 14400 − 600.
  struct Case {
    TwipPoint stored;
    const std::vector<TwipRect>* monitors;
    TwipPoint expected;
  } cases[] = {
      {{0, 0}, &one, {0, 0}},
      {{12000, 9000}, &one, {12000, 9000}},  // partly off the bottom right: kept
      {{-3000, 0}, &one, {-3000, 0}},        // 600 twips of the band show: kept
      {{-3540, 160}, &one, {-3000, 160}},    // one Newb2 from the left edge: 60 twips
      {{-7080, 320}, &one, {-3000, 320}},    // Newb2 twice
      {{20000, 3000}, &one, {14760, 3000}},  // a removed second monitor
      {{20000, 3000}, &two, {20000, 3000}},  // the monitor is there
      {{2000, 12000}, &one, {2000, 10920}},  // below the screen
      {{-40000, -40000}, &two, {-3000, 0}},
      {{40000, 16000}, &two, {33960, 13800}},
  };
  // Every stored rect has the design size, so each clamp follows from its 3600 width.
  for (const Case& c : cases) {
    const TwipRect stored{c.stored.x, c.stored.y, 3600, 4200};
    EXPECT_EQ(ReachablePosition(stored, *c.monitors), c.expected)
        << c.stored.x << "," << c.stored.y;
  }
}

// Left 30000 lies past the fake screen, so it comes back to 14760, the same clamp as a removed
// second monitor; Top 500 is kept.
TEST_F(NoteFixture, StartsWhereAMonitorShowsIt) {
  Store(u"Left", u"30000");
  Store(u"Top", u"500");
  note.Start();
  EXPECT_EQ(view.bounds.Origin(), (TwipPoint{14760, 500}));
}

// Hour alone gives no notice, so both Hour and Minute must be stored; a stored date that is not
// today gets the plain daily notice rather than the date one.
TEST_F(NoteFixture, NoticeAtStart) {
  struct Case {
    std::vector<std::pair<std::u16string, std::u16string>> stored;
    std::vector<std::u16string> messages;
  } cases[] = {
      {{}, {}},
      {{{u"Hour", u"9"}, {u"Minute", u"0"}}, {std::u16string(text::kReminderToday)}},
      // Today is 15 June: month 5, day 14.
      {{{u"Month", u"5"}, {u"Day", u"14"}, {u"Hour", u"9"}, {u"Minute", u"0"}},
       {std::u16string(text::kDateReminderToday)}},
      {{{u"Month", u"5"}, {u"Day", u"15"}, {u"Hour", u"9"}, {u"Minute", u"0"}},
       {std::u16string(text::kReminderToday)}},
      {{{u"Hour", u"9"}}, {}},
  };
  for (const Case& c : cases) {
    NoteSystem system;
    for (const auto& [k, v] : c.stored) system.store.WriteSetting(kPersonalNoteSection, k, v);
    FakeNoteView v;
    FakeProgram p(system.Reminders(), system.flags);
    PersonalNote n(v, v, system.Services(), system.flags, p);
    p.Attach(n);
    n.Start();
    std::vector<std::u16string> seen;
    for (const Message& m : v.messages) {
      seen.push_back(m.text);
      EXPECT_EQ(m.caption, text::kReminderCaption);
      EXPECT_FALSE(m.note_shown) << "the note hides while its message shows";
    }
    EXPECT_EQ(seen, c.messages);
    EXPECT_TRUE(v.shown);
    EXPECT_FALSE(system.flags.armed) << "the notice arms nothing";
  }
}

}  // namespace
}  // namespace norvella::personal_note::testing
