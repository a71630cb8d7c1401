// The reminder: its window, the tray, when a stored reminder fires, and the tips.
#include "personal_note/reminder_controls.h"
#include "personal_note/texts.h"
#include "tests/unit/personal_note/note_fixture.h"

namespace norvella::personal_note::testing {
namespace {

// Hours and minutes are padded to two digits; 1 to 31 are spelled as Chinese numerals, with
// ten-forms from 10 on.
TEST(ReminderRules, ListTexts) {
  EXPECT_EQ(TwoDigits(8), u"08");
  EXPECT_EQ(TwoDigits(23), u"23");
  const std::pair<int, std::u16string_view> numbers[] = {
      {1, u"一"},    {9, u"九"},      {10, u"十"},   {11, u"十一"},  {12, u"十二"},
      {20, u"二十"}, {21, u"二十一"}, {30, u"三十"}, {31, u"三十一"}};
  for (const auto& [n, t] : numbers) EXPECT_EQ(ChineseNumber(n), t);
}

// Month and day arguments are 0-based: 11, 30 names the twelfth month's 31st day, and 4, 2 gives
// 5月3日.
TEST(ReminderRules, Tips) {
  EXPECT_EQ(DateReminderTip(11, 30, 8, 0),
            u"十二月三十一日08点00分 时程序自动弹出\r　　　Norvella Ver 2.6");
  EXPECT_EQ(TimeReminderTip(8, 30), u"08点30分 时程序自动弹出\r　 Norvella Ver 2.6");
  EXPECT_EQ(NotArmedTip(), u"已最小化到托盘区。\rNorvella Ver 2.6");
  EXPECT_EQ(CaptionWithDate(4, 2), u"定时提醒 (已设定为5月3日)");
  EXPECT_EQ(ReminderSetMessage(8, 30),
            u"设置成功，现在程序显示在托盘区。当 08点30分 时程序会自动弹出。");
}

TEST(ReminderRules, DueCheck) {
  const LocalTime at{2026, 12, 31, 8, 30, 0};
  // Stored fields are month, day, hour and minute, with month and day 0-based; {} leaves a field
  // unset, and with no minute nothing is ever due.
  struct Case {
    StoredReminder stored;
    LocalTime now;
    bool due;
  } cases[] = {
      {{{}, {}, 8, 30}, at, true},
      {{{}, {}, 8, 30}, {2026, 12, 31, 8, 30, 59}, true},
      {{{}, {}, 8, 30}, {2026, 12, 31, 8, 31, 0}, false},
      {{{}, {}, 8, 30}, {2026, 12, 31, 8, 29, 59}, false},
      {{{}, {}, 8, {}}, at, false},
      {{11, 30, 8, 30}, at, true},
      {{11, 29, 8, 30}, at, false},
      {{10, 30, 8, 30}, at, false},
      {{11, {}, 8, 30}, at, true},                       // half a date: a daily reminder
      {{1, 29, 8, 30}, {2026, 2, 28, 8, 30, 0}, false},  // 30 February never comes
      {{1, 28, 8, 30}, {2028, 2, 29, 8, 30, 0}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(IsDue(c.stored, c.now), c.due);
  // 29 February exists in leap years, so only days that no month ever has are refused.
  EXPECT_TRUE(DayExistsInSomeYear(2, 29));
  for (const auto& [m, d] : {std::pair{2, 30}, {2, 31}, {4, 31}, {6, 31}, {9, 31}, {11, 31}})
    EXPECT_FALSE(DayExistsInSomeYear(m, d)) << m << "/" << d;
}

// Starts the note and clears its start notice, so each test sees only the messages it causes.
class ReminderFixture : public NoteFixture {
 protected:
  void SetUp() override {
    note.Start();
    view.messages.clear();
  }
  void OpenWindow() {
    ClickPicture(NotePicture::Menu);
    ClickPicture(NotePicture::Reminder);
  }
  // Each second steps the clock, then ticks both the note's watch and the reminder window's clock,
  // the two paths that can fire a stored reminder.
  void TickSeconds(int seconds) {
    for (int i = 0; i < seconds; ++i) {
      clock.Step(1);
      Tick(NoteTimer::Watch);
      program.Tick(ReminderTimer::Clock);
    }
  }
  // Valid only once the reminder has been created, for example by OpenWindow.
  Reminder& Window() { return *program.reminder; }
};

// With nothing stored, the lists preselect the current time with month and day 0-based, so a clock
// at month 3, day 9 shows month 2, day 8.
TEST_F(ReminderFixture, LoadPreselectsNowWithNothingStored) {
  clock.now = {2026, 3, 9, 9, 15, 0};
  OpenWindow();
  // Opening the reminder window hides the note.
  EXPECT_FALSE(view.shown);
  EXPECT_TRUE(program.view.shown);
  const ReminderState& s = Window().state();
  EXPECT_EQ(s.hour, 9);
  EXPECT_EQ(s.minute, 15);
  EXPECT_EQ(s.month, 2);
  EXPECT_EQ(s.day, 8);
  EXPECT_EQ(s.caption, u"定时提醒");
  EXPECT_FALSE(s.locked);
  EXPECT_FALSE(s.stop_shown);
  EXPECT_FALSE(flags.armed);
  EXPECT_FALSE(s.DateListsEnabled());
  Window().SetDateOption(true);
  EXPECT_TRUE(Window().state().DateListsEnabled());
}

// Stored keys lock the lists, show Stop and arm the flags as soon as the window loads.
TEST_F(ReminderFixture, LoadShowsAStoredReminder) {
  Store(u"Month", u"4");
  Store(u"Day", u"2");
  Store(u"Hour", u"7");
  Store(u"Minute", u"5");
  OpenWindow();
  const ReminderState& s = Window().state();
  EXPECT_EQ(s.caption, u"定时提醒 (已设定为5月3日)");
  EXPECT_EQ((std::vector<int>{s.month, s.day, s.hour, s.minute}), (std::vector<int>{4, 2, 7, 5}));
  EXPECT_TRUE(s.locked);
  EXPECT_TRUE(s.stop_shown);
  EXPECT_TRUE(flags.armed);
  Window().Cancel();
  EXPECT_TRUE(program.view.unloaded);
  EXPECT_TRUE(view.shown);
  EXPECT_EQ(Stored(u"Hour"), u"7") << "Cancel leaves the keys";
}

// OK at 08:30 without the date: the keys, the icon with its tip, the message; the note comes
// back in the first second of 08:30 with the keys and the icon gone.
TEST_F(ReminderFixture, DailyReminderFiresInItsMinute) {
  clock.now = {2026, 6, 15, 8, 29, 0};
  OpenWindow();
  Window().Select(ReminderList::Hour, 8);
  Window().Select(ReminderList::Minute, 30);
  // With the date option off, OK stores only Hour and Minute, hides both windows and shows the
  // time tip in the tray.
  Window().Ok();
  EXPECT_EQ(Stored(u"Hour"), u"8");
  EXPECT_EQ(Stored(u"Minute"), u"30");
  EXPECT_EQ(Stored(u"Month"), u"<missing>");
  EXPECT_EQ(program.view.tray_tip, TimeReminderTip(8, 30));
  EXPECT_FALSE(program.view.shown);
  EXPECT_FALSE(view.shown);
  EXPECT_EQ(program.view.messages.back().text, ReminderSetMessage(8, 30));
  // A daily reminder writes no run value, unlike the dated one in the next test.
  EXPECT_TRUE(run_values.values.empty());
  // The clock starts at 08:29:00, so 59 steps reach 08:29:59 and the next one reaches 08:30:00.
  TickSeconds(59);  // 08:29:59
  EXPECT_FALSE(view.shown);
  TickSeconds(1);
  EXPECT_TRUE(view.shown);
  // Firing removes the keys and unloads the reminder window, so the reminder cannot fire again.
  EXPECT_EQ(Stored(u"Hour"), u"<missing>");
  EXPECT_EQ(Stored(u"Minute"), u"<missing>");
  EXPECT_FALSE(program.view.tray_tip);
  EXPECT_FALSE(program.Loaded());
  EXPECT_FALSE(flags.armed);
}

// A dated reminder also writes a run value named NorvellaA holding the program path, quoted
// because it contains a space.
TEST_F(ReminderFixture, DateReminderWritesTheRunValueAndFiresOnItsDay) {
  clock.now = {2026, 12, 30, 7, 59, 0};
  OpenWindow();
  Window().SetDateOption(true);
  Window().Select(ReminderList::Month, 11);
  Window().Select(ReminderList::Day, 30);
  Window().Select(ReminderList::Hour, 8);
  Window().Select(ReminderList::Minute, 0);
  Window().Ok();
  EXPECT_EQ(Stored(u"Month"), u"11");
  EXPECT_EQ(Stored(u"Day"), u"30");
  EXPECT_EQ(run_values.values.at(u"NorvellaA"),
            u"\"C:\\Program Files\\Kelmora\\Norvella\\NorvellaA.exe\"");
  EXPECT_EQ(program.view.tray_tip, DateReminderTip(11, 30, 8, 0));
  // 120 seconds from 07:59:00 pass 08:00 on the wrong day, so nothing fires.
  TickSeconds(120);  // 08:01 on the 30th: not its day
  EXPECT_FALSE(view.shown);
  // Moves the clock to one second before the time on the stored day (0-based 11, 30).
  clock.now = {2026, 12, 31, 7, 59, 59};
  TickSeconds(1);
  EXPECT_TRUE(view.shown);
  for (auto k : {u"Month", u"Day", u"Hour", u"Minute"}) EXPECT_EQ(Stored(k), u"<missing>");
}

TEST(RunCommand, QuotedOnlyWithASpace) {
  EXPECT_EQ(RunCommandFor(u"C:\\Norvella\\NorvellaA.exe"), u"C:\\Norvella\\NorvellaA.exe");
  EXPECT_EQ(RunCommandFor(u"C:\\Program Files\\N\\NorvellaA.exe"),
            u"\"C:\\Program Files\\N\\NorvellaA.exe\"");
}

TEST_F(ReminderFixture, ImpossibleDateIsRefusedWhenSet) {
  OpenWindow();
  Window().SetDateOption(true);
  Window().Select(ReminderList::Month, 1);
  Window().Select(ReminderList::Day, 29);  // 30 February
  // The check runs at OK, so the lists accept the impossible day and the error comes only when it
  // would be stored.
  Window().Ok();
  EXPECT_EQ(program.view.messages.back().text, text::kNoSuchDate);
  EXPECT_EQ(Stored(u"Hour"), u"<missing>");
  EXPECT_FALSE(program.view.tray_tip);
  EXPECT_TRUE(program.view.shown) << "the window stays for another choice";
  EXPECT_FALSE(flags.armed);
  Window().Select(ReminderList::Day, 28);  // 29 February comes every four years
  Window().Ok();
  EXPECT_EQ(Stored(u"Day"), u"28");
}

// Stop clears all four keys and unlocks the lists, but the window stays open with Stop still
// shown, so a new time can be set.
TEST_F(ReminderFixture, StopRemovesTheKeysAndUnlocksTheLists) {
  Store(u"Hour", u"7");
  Store(u"Minute", u"5");
  Store(u"Month", u"1");
  Store(u"Day", u"1");
  OpenWindow();
  Window().StopReminder();
  for (auto k : {u"Month", u"Day", u"Hour", u"Minute"}) EXPECT_EQ(Stored(k), u"<missing>");
  EXPECT_FALSE(Window().state().locked);
  EXPECT_TRUE(Window().state().stop_shown);
  EXPECT_FALSE(flags.armed);
}

TEST_F(ReminderFixture, HideToTrayAndBack) {
  ClickPicture(NotePicture::Menu);
  ClickPicture(NotePicture::Tray);
  // The move to the tray happens on the reminder window's Tray timer, not on the click itself.
  program.Tick(ReminderTimer::Tray);
  EXPECT_FALSE(program.view.shown);
  EXPECT_FALSE(view.shown);
  EXPECT_EQ(program.view.tray_tip, NotArmedTip());
  EXPECT_EQ(program.view.messages.back(),
            (Message{u"已最小化到托盘。", u"隐藏", MessageIcon::Information, false}));
  // A tray notification shows the note again, removes the icon and unloads the reminder window.
  program.reminder->OnTrayNotification();
  EXPECT_TRUE(view.shown);
  EXPECT_FALSE(program.view.tray_tip);
  EXPECT_FALSE(program.Loaded());
}

// Hiding to the tray while keys are stored arms them and shows the time tip instead of the plain
// one.
TEST_F(ReminderFixture, HideToTrayArmsAStoredReminder) {
  Store(u"Hour", u"8");
  Store(u"Minute", u"30");
  ClickPicture(NotePicture::Menu);
  ClickPicture(NotePicture::Tray);
  program.Tick(ReminderTimer::Tray);
  EXPECT_TRUE(flags.armed);
  EXPECT_EQ(program.view.tray_tip, TimeReminderTip(8, 30));
  // The fixture clock starts at 08:29:59, so one second reaches the stored time.
  TickSeconds(1);  // 08:30:00
  EXPECT_TRUE(view.shown);
  EXPECT_FALSE(program.view.tray_tip);
}

// A reminder stays watched while its keys are stored: restored from the tray (which unloads the
// reminder window), or in a note started after it was set.
TEST_F(ReminderFixture, StoredReminderIsWatchedWithoutItsWindow) {
  Store(u"Hour", u"8");
  Store(u"Minute", u"30");
  ClickPicture(NotePicture::Menu);
  ClickPicture(NotePicture::Tray);
  program.Tick(ReminderTimer::Tray);
  program.reminder->OnTrayNotification();
  ASSERT_FALSE(program.Loaded());
  // brought_to_front counts each time the note comes back; exactly one more shows the note's own
  // watch fired the reminder.
  const int before = view.brought_to_front;
  TickSeconds(1);
  EXPECT_EQ(view.brought_to_front, before + 1);
  EXPECT_EQ(Stored(u"Hour"), u"<missing>");
}

// After the first fire removes the keys, they are written again within the same minute; five more
// seconds must not bring the note back a second time.
TEST_F(ReminderFixture, FiresOnceEvenWhenTheKeysStay) {
  Store(u"Hour", u"8");
  Store(u"Minute", u"30");
  store.WriteSetting(u"other", u"x", u"y");
  TickSeconds(1);
  Store(u"Hour", u"8");  // written again by another note within the minute
  Store(u"Minute", u"30");
  const int after_first = view.brought_to_front;
  TickSeconds(5);
  EXPECT_EQ(view.brought_to_front, after_first);
}

}  // namespace
}  // namespace norvella::personal_note::testing

namespace norvella::personal_note::testing {
namespace {

// The window's lists hold what the tips and messages name: list position i is entry i.
TEST(ReminderControls, ListEntriesAreTheRulesTexts) {
  // Controls are indexed by ReminderCtl cast to size_t.
  const auto table = ReminderControls();
  const auto entries = [&](ReminderCtl c) { return table[static_cast<size_t>(c)].entries; };
  // Entry i of each list equals the text the tips use for i, so a 0-based selection and its text
  // always agree.
  for (int i = 0; i < kHours; ++i) EXPECT_EQ(entries(ReminderCtl::Hour)[i], TwoDigits(i));
  for (int i = 0; i < kMinutes; ++i) EXPECT_EQ(entries(ReminderCtl::Minute)[i], TwoDigits(i));
  for (int i = 0; i < kMonths; ++i) EXPECT_EQ(entries(ReminderCtl::Month)[i], MonthText(i));
  for (int i = 0; i < kDays; ++i) EXPECT_EQ(entries(ReminderCtl::Day)[i], DayText(i));
}

}  // namespace
}  // namespace norvella::personal_note::testing
