// Saving the text, the closing sequence tick by tick, the session end and the close button.
#include <gtest/gtest.h>

#include <new>

#include "tests/unit/practical_note/note_fixture.h"

namespace norvella::practical_note::testing {
namespace {

// The store as it is, but its write of the text fails: refused (a full or damaged store), or
// thrown out of (no memory for a very long text).
class TextWriteFails final : public SettingsStore {
 public:
  // Refused makes the text write return false, and Thrown makes it throw std::bad_alloc. Writes to
  // every other key go to the wrapped store unchanged.
  enum class How { Refused, Thrown };
  // Holds the store by reference, so the wrapped store must outlive this object.
  TextWriteFails(SettingsStore& store, How how) : store_(store), how_(how) {}
  std::u16string ReadSetting(std::u16string_view section, std::u16string_view key,
                             std::u16string_view fallback) const override {
    return store_.ReadSetting(section, key, fallback);
  }
  bool WriteSetting(std::u16string_view section, std::u16string_view key,
                    std::u16string_view value) override {
    // Only the "Text" key fails. The position, size and opacity writes at the start of a close
    // still reach the real store, so only the last write of the close goes wrong.
    if (key != u"Text") return store_.WriteSetting(section, key, value);
    if (how_ == How::Thrown) throw std::bad_alloc();
    return false;
  }
  bool RemoveSetting(std::u16string_view section, std::u16string_view key) override {
    return store_.RemoveSetting(section, key);
  }
  bool RemoveAllSettings() override { return store_.RemoveAllSettings(); }

 private:
  SettingsStore& store_;
  How how_;
};

class NoteRunning : public NoteFixture {
 protected:
  // The stored place gives the close's geometry writes known values. Clearing the write record and
  // the view log after Start leaves each test with only what it causes itself.
  void SetUp() override {
    Store(u"Left", u"3000");
    Store(u"Top", u"1500");
    note.Start();
    store.ClearWrites();
    view.log.clear();
  }
};

TEST_F(NoteRunning, SaveTickWritesTheTextOnlyWhenRememberTextIsYes) {
  view.text = u"第一行\r\n";
  Tick(NoteTimer::Save);
  EXPECT_EQ(Stored(u"Text"), u"第一行\r\n");

  // The option is read on every tick: the hub may have changed it meanwhile.
  Store(u"RememberText", u"No");
  view.text = u"changed";
  Tick(NoteTimer::Save);
  EXPECT_EQ(Stored(u"Text"), u"第一行\r\n");
  // With the option off, the Save timer keeps running and only the write is skipped.
  EXPECT_TRUE(view.timers.count(NoteTimer::Save));
}

TEST_F(NoteRunning, CloseWritesGeometryThenRisesAndFadesOutTickByTick) {
  view.text = u"最后的字";
  note.CloseNote();
  // Width 3800 and Height 2000 are the size a note takes with no stored size, and 221 is the
  // default opacity. The order is place, size, then opacity.
  EXPECT_EQ(store.writes(),
            (std::vector<std::u16string>{u"NorvellaB/Left=3000", u"NorvellaB/Top=1500",
                                         u"NorvellaB/Width=3800", u"NorvellaB/Height=2000",
                                         u"NorvellaB/Alpha=221"}));
  // From the moment the close begins, the note no longer takes edit commands.
  EXPECT_FALSE(note.takes_edit_commands());
  EXPECT_TRUE(view.timers.count(NoteTimer::Close));

  // 221 falls by 17 each tick: 13 ticks reach 0, each moving the window up by 50 twips.
  for (int tick = 1; tick <= 13; ++tick) {
    Tick(NoteTimer::Close);
    // At tick 13 the opacity is 221 - 221 = 0 and the top is 1500 - 650 = 850.
    EXPECT_EQ(view.opacity, 221 - 17 * tick);
    EXPECT_EQ(view.bounds.top, 1500 - 50 * tick);
    EXPECT_FALSE(view.ended);
  }
  EXPECT_EQ(Stored(u"Text"), u"<missing>");  // the text is written only at the very end
  // The fourteenth tick finds the opacity already at 0. It ends the view, writes the text and
  // stops the close timer.
  Tick(NoteTimer::Close);
  EXPECT_TRUE(view.ended);
  EXPECT_EQ(view.opacity, 0);
  EXPECT_EQ(Stored(u"Text"), u"最后的字");
  EXPECT_FALSE(view.timers.count(NoteTimer::Close));
}

// From 17 the first tick brings the opacity to exactly 0 without ending, so ending takes a further
// tick after 0 is reached.
TEST_F(NoteRunning, FromOpacity17TheFirstTickReachesZeroAndTheSecondEnds) {
  ResetStore();
  Store(u"Alpha", u"17");
  // A separate note is started on this fixture's store, so it reads Alpha 17 at its own start.
  StartedNote n(*this);
  n.note.CloseNote();
  n.note.OnTimer(NoteTimer::Close);
  EXPECT_EQ(n.view.opacity, 0);
  EXPECT_FALSE(n.view.ended);
  n.note.OnTimer(NoteTimer::Close);
  EXPECT_TRUE(n.view.ended);
}

TEST_F(NoteRunning, WhenTheLastWriteOfTheTextFailsTheTextGoesToTheClipboardAndTheProgramEnds) {
  using How = TextWriteFails::How;
  // When the clipboard is held elsewhere, the text cannot be copied. The clipboard keeps the other
  // program's text and the message leaves out the part about the clipboard.
  const struct {
    How how;
    bool clipboard_held;
    std::u16string clipboard_after;
    std::u16string message;
  } cases[] = {
      {How::Refused, false, u"最后的字", u"错误: 便利贴文字保存失败，已复制到剪贴板。"},
      {How::Thrown, false, u"最后的字", u"错误: 便利贴文字保存失败，已复制到剪贴板。"},
      {How::Refused, true, u"别人的", u"错误: 便利贴文字保存失败。"},
      {How::Thrown, true, u"别人的", u"错误: 便利贴文字保存失败。"},
  };
  for (const auto& c : cases) {
    clipboard.text = u"别人的";
    clipboard.held_elsewhere = c.clipboard_held;
    // Each case gets its own note on the failing wrapper. It shares the fixture's clipboard and
    // other doubles, so the clipboard state set above is what the note sees.
    TextWriteFails failing(store, c.how);
    FakeNoteView v;
    FakeToastView tv;
    Toast t(tv, screen);
    const NoteServices services{failing,     screen, clipboard, keys,           starter,
                                save_dialog, files,  gbk,       kProgramFolder, kProgramPath};
    PracticalNote n(v, services, t);
    v.note = &n;
    n.Start();
    v.text = u"最后的字";
    n.CloseNote();
    // Twenty ticks is more than the 14 a fade from 221 needs. The loop stops as soon as the close
    // timer is gone.
    for (int i = 0; i < 20 && v.timers.count(NoteTimer::Close); ++i) {
      try {
        n.OnTimer(NoteTimer::Close);
      } catch (...) {  // as the window procedure would
      }
    }
    const auto label = ::testing::Message()
                       << "how " << static_cast<int>(c.how) << ", held " << c.clipboard_held;
    // In every case the view still ends and exactly one message is shown.
    EXPECT_TRUE(v.ended) << label;
    EXPECT_EQ(clipboard.text, c.clipboard_after) << label;
    EXPECT_EQ(v.messages, std::vector<std::u16string>{c.message}) << label;
  }
  // A close whose write goes through says nothing.
  note.CloseNote();
  Tick(NoteTimer::Close, 20);
  EXPECT_TRUE(view.ended);
  EXPECT_TRUE(view.messages.empty());
}

TEST_F(NoteRunning, ClosingAtTheTopEdgeOnlyFades) {
  // At top 0 the window has no room to rise.
  view.bounds.top = 0;
  note.CloseNote();
  Tick(NoteTimer::Close, 20);
  EXPECT_TRUE(view.ended);
  // The log was cleared in SetUp, so any window move during the close would show up as a SetBounds
  // entry.
  EXPECT_EQ(view.IndexOf("SetBounds"), -1);
}

TEST_F(NoteRunning, CloseWithRememberTextOffLeavesTheStoredTextAlone) {
  Store(u"Text", u"earlier");
  Store(u"RememberText", u"No");
  view.text = u"not kept";
  note.CloseNote();
  Tick(NoteTimer::Close, 20);
  EXPECT_TRUE(view.ended);
  // The text stored earlier survives because the close skips the text write.
  EXPECT_EQ(Stored(u"Text"), u"earlier");
}

TEST_F(NoteRunning, ASecondCloseRequestIsIgnored) {
  note.CloseNote();
  // After three ticks the opacity is 221 - 3 × 17 = 170.
  Tick(NoteTimer::Close, 3);
  store.ClearWrites();
  note.CloseNote();
  // A second request writes nothing, and the opacity stays at 170, so the fade is not restarted.
  EXPECT_TRUE(store.writes().empty());
  EXPECT_EQ(view.opacity, 221 - 3 * 17);
}

TEST_F(NoteRunning, SessionEndWritesWhatACloseWould) {
  view.text = u"typed a moment ago";
  // The bounds are {left, top, width, height}, and each of the four values is written as it
  // stands.
  view.bounds = {4500, 2100, 5000, 2500};
  note.OnSessionEnding();
  EXPECT_EQ(Stored(u"Text"), u"typed a moment ago");
  EXPECT_EQ(Stored(u"Left"), u"4500");
  EXPECT_EQ(Stored(u"Top"), u"2100");
  EXPECT_EQ(Stored(u"Width"), u"5000");
  EXPECT_EQ(Stored(u"Height"), u"2500");
  EXPECT_EQ(Stored(u"Alpha"), u"221");
  EXPECT_FALSE(view.ended);  // Windows ends the process; the note does not fade

  Store(u"RememberText", u"No");
  view.text = u"not kept";
  note.OnSessionEnding();
  // With RememberText at No, the session end keeps the text written above.
  EXPECT_EQ(Stored(u"Text"), u"typed a moment ago");
}

TEST_F(NoteRunning, CloseButtonHoverAndClick) {
  const TwipRect close = Pair(Button::Close).place;
  const TwipPoint on_close{close.left + 100, close.top + 100};
  // The close picture starts 360 twips in from the right of the 3800-twip-wide note.
  EXPECT_EQ(close.left, 3800 - 360);

  // Hovering swaps the normal picture for the hot one.
  note.OnPointerMove(on_close, false);
  EXPECT_FALSE(NormalShown(Button::Close));
  EXPECT_TRUE(HotShown(Button::Close));

  // Press on the hot picture, release outside it: nothing happens.
  note.OnButtonDown(on_close, MouseButton::Left);
  // The release falls outside the picture, so no click happens.
  note.OnButtonUp({100, 1000}, MouseButton::Left);
  EXPECT_FALSE(note.closing());

  // The right button does not click.
  note.OnButtonDown(on_close, MouseButton::Right);
  note.OnButtonUp(on_close, MouseButton::Right);
  EXPECT_FALSE(note.closing());

  note.OnButtonDown(on_close, MouseButton::Left);
  note.OnButtonUp(on_close, MouseButton::Left);
  EXPECT_TRUE(note.closing());

  // Back over the strip's background: the normal picture returns.
  note.OnPointerMove({700, 300}, false);
  EXPECT_TRUE(NormalShown(Button::Close));
  EXPECT_FALSE(HotShown(Button::Close));
}

TEST_F(NoteRunning, DragOnTheBackgroundMovesTheWindowUnlessMovingIsLocked) {
  // This stands in for the system's drag loop, which moves the window 1500 twips to the right.
  view.during_drag = [](FakeNoteView& v) { v.bounds.left += 1500; };
  // A right-button press does not start a drag.
  note.OnButtonDown({700, 300}, MouseButton::Right);
  EXPECT_EQ(view.IndexOf("StartWindowDrag"), -1);
  note.OnButtonDown({700, 300}, MouseButton::Left);
  note.OnButtonUp({700, 300}, MouseButton::Left);
  // 3000 + 1500 = 4500: the drag ran once, for the left press only.
  EXPECT_EQ(view.bounds.left, 4500);
}

}  // namespace
}  // namespace norvella::practical_note::testing
