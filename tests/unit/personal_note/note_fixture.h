/*
 * Wires a PersonalNote to in-memory fakes so tests can drive it without a real window. NoteSystem
 * holds every fake service, seeds a program file, a desktop folder and a fixed clock, and builds
 * NoteServices and ReminderServices from its members. FakeProgram stands in for the hosting
 * program: it creates a Reminder when the note asks for the reminder window, and routes that
 * reminder's show-again callback back to the attached note. NoteFixture builds the program and the
 * note over one NoteSystem, then calls Attach, which must run before any reminder can call back.
 * Helpers turn clicks, typing and timer ticks into the note's own entry points.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "common/note_settings.h"
#include "tests/support/desktop_fakes.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_run_values.h"
#include "tests/support/fake_screen.h"
#include "tests/support/gbk_codec.h"
#include "tests/support/memory_file_system.h"
#include "tests/support/memory_settings_store.h"
#include "tests/unit/personal_note/fakes.h"

namespace norvella::personal_note::testing {

// The folder and executable paths handed to both service sets; kProgramPath is also seeded as an
// existing file and a startable process in NoteSystem.
inline constexpr char16_t kProgramFolder[] = u"C:\\Program Files\\Kelmora\\Norvella";
inline constexpr char16_t kProgramPath[] = u"C:\\Program Files\\Kelmora\\Norvella\\NorvellaA.exe";
inline constexpr char16_t kHubPath[] = u"C:\\Program Files\\Kelmora\\Norvella\\NVGuide.exe";
inline constexpr char16_t kDesktop[] = u"C:\\Users\\me\\Desktop";

// The program around a note: the reminder window, loaded when the note asks for it and unloaded
// as the reminder says, as the Win32 program does.
class FakeProgram final : public ReminderHost {
 public:
  // flags is held by reference, so the program and the note share one ReminderFlags, and its owner
  // must outlive this object.
  FakeProgram(ReminderServices services, ReminderFlags& flags)
      : services_(std::move(services)), flags_(flags) {}
  void Attach(PersonalNote& note) { note_ = &note; }

  // A Reminder is built anew on first use and after its view reports unloaded, with a fresh view
  // so nothing from the unloaded window carries over; a loaded reminder is only shown again.
  void ShowReminderWindow() override {
    if (!reminder || view.unloaded) {
      view = FakeReminderView();
      reminder =
          std::make_unique<Reminder>(view, services_, flags_, [this] { note_->ShowAgain(); });
      reminder->Load();
    }
    view.ShowWindow();
  }
  void ReminderFired() override {
    // A fire while no reminder window is loaded is ignored here, by the same test as Loaded().
    if (Loaded()) reminder->Fired();
  }
  bool Loaded() const { return reminder && !view.unloaded; }
  // Runs the reminder window's timer as the window would.
  void Tick(ReminderTimer t) {
    // Only timers the reminder view has started reach the reminder, so ticking a stopped timer
    // does nothing.
    if (Loaded() && view.timers.count(t)) reminder->OnTimer(t);
  }

  FakeReminderView view;
  std::unique_ptr<Reminder> reminder;

 private:
  ReminderServices services_;
  ReminderFlags& flags_;
  // Null until Attach, which runs after construction because the note itself takes this program in
  // its constructor.
  PersonalNote* note_ = nullptr;
};

struct NoteSystem {
  // Seeds what a start needs: the program exists for both the file system and the process starter,
  // the desktop folder exists, and the clock reads 08:29:59.
  NoteSystem() {
    files.files[kProgramPath] = "MZ";
    files.folders.insert(kDesktop);
    starter.existing.insert(kProgramPath);
    starter.existing.insert(kHubPath);
    clock.now = {2026, 6, 15, 8, 29, 59};
  }
  // Built fresh on each call; the desktop lookup is a lambda so a test can swap in one that
  // returns an empty string.
  NoteServices Services() {
    return NoteServices{store,
                        screen,
                        clipboard,
                        keys,
                        starter,
                        files,
                        gbk,
                        clock,
                        kProgramFolder,
                        kProgramPath,
                        [] { return std::u16string(kDesktop); }};
  }
  ReminderServices Reminders() {
    return ReminderServices{store, clock, run_values, kProgramFolder};
  }

  norvella::testing::MemorySettingsStore store;
  norvella::testing::FakeScreen screen;
  norvella::testing::FakeClipboard clipboard;
  norvella::testing::FakeKeyState keys;
  norvella::testing::FakeProcessStarter starter;
  norvella::testing::MemoryFileSystem files;
  norvella::testing::GbkCodec gbk;
  norvella::testing::FakeClock clock;
  norvella::testing::FakeRunValues run_values;
  ReminderFlags flags;
};

class NoteFixture : public ::testing::Test, protected NoteSystem {
 protected:
  // The NoteSystem base is built first, then members in declaration order (view, program, note),
  // so flags and view exist before the note takes them; the note gets view for two roles.
  NoteFixture() : program(Reminders(), flags), note(view, view, Services(), flags, program) {
    // Closes the loop the constructors could not: the program needs the note and the note needs
    // the program.
    program.Attach(note);
  }

  void Store(std::u16string_view key, std::u16string_view value) {
    store.WriteSetting(kPersonalNoteSection, key, value);
  }
  // A missing key reads as "<missing>", which lets tests tell an absent key from an empty one.
  std::u16string Stored(std::u16string_view key) const {
    return store.ReadSetting(kPersonalNoteSection, key, u"<missing>");
  }
  // Stops early once the note stops the timer, so times is an upper bound rather than an exact
  // count.
  void Tick(NoteTimer t, int times = 1) {
    for (int i = 0; i < times && view.timers.count(t); ++i) note.OnTimer(t);
  }
  // A left click at a point of the window.
  void Click(TwipPoint p) {
    note.OnPress(p, MouseButton::Left);
    note.OnRelease(p, MouseButton::Left);
  }
  // Integer halves: a rect with left 100 and width 45 gives x 122.
  static TwipPoint Middle(TwipRect r) { return {r.left + r.width / 2, r.top + r.height / 2}; }
  // Looks the picture's button up by its id and clicks its centre, so tests carry no layout
  // numbers.
  void ClickPicture(NotePicture p) { Click(Middle(note.buttons()[note.IdOf(p)].place)); }
  // Clicks 20 twips inside the label's top-left corner.
  void ClickLabel(Field f) { Click({note.LabelRect(f).left + 20, note.LabelRect(f).top + 20}); }
  // Only sets the fake editor's text; the note sees it when it next reads the view, and no change
  // event is sent.
  void Type(Field f, std::u16string_view text) { view.editors[f] = std::u16string(text); }
  std::vector<std::u16string> MessageTexts() const {
    std::vector<std::u16string> texts;
    for (const Message& m : view.messages) texts.push_back(m.text);
    return texts;
  }

  FakeNoteView view;
  FakeProgram program;
  PersonalNote note;
};

}  // namespace norvella::personal_note::testing
