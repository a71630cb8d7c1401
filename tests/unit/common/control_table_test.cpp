#include "common/control_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace norvella {
namespace {

using K = ControlKind;
using S = ControlStyle;

enum class Id {
  Window = -1,
  Page,
  Title,
  Yes,
  No,
  Margin,
  Maybe,
  Count,
  Later,
  Again,
  Name,
  Ok,
  Extra,
  Inside
};

constexpr ControlRecord Row(Id id, K kind, Id parent = Id::Page, S style = S::None) {
  ControlRecord r;
  r.id = id;
  r.kind = kind;
  r.parent = parent;
  r.style = style;
  return r;
}

// A page with a run of three option buttons (a shape among them), a box after them, a second run
// of two, a box marked to start a group, a button, and a hidden panel with a check box.
constexpr ControlRecord kPage[] = {
    Row(Id::Page, K::Panel, Id::Window),
    Row(Id::Title, K::Label),
    Row(Id::Yes, K::OptionButton),
    Row(Id::No, K::OptionButton),
    Row(Id::Margin, K::Shape),
    Row(Id::Maybe, K::OptionButton),
    Row(Id::Count, K::TextBox),
    Row(Id::Later, K::OptionButton),
    Row(Id::Again, K::OptionButton),
    Row(Id::Name, K::TextBox, Id::Page, S::GroupStart),
    Row(Id::Ok, K::CommandButton),
    Row(Id::Extra, K::Panel, Id::Window, S::Hidden),
    Row(Id::Inside, K::CheckBox, Id::Extra),
};
static_assert(IsWellFormed(kPage));

TEST(ControlTableTest, GroupsAndTabStopsOfTheDialogKeys) {
  struct Case {
    Id id;
    bool group;
    bool tab_stop;
  };
  const Case cases[] = {
      {Id::Page, false, false},
      {Id::Title, false, false},
      {Id::Yes, true, true},  // a run's first button starts its group and takes the stop
      {Id::No, false, false},
      {Id::Margin, false, false},  // a shape is no control: the run goes on past it
      {Id::Maybe, false, false},
      {Id::Count, true, true},  // the control after a run starts the next group
      {Id::Later, true, true},  // a run right after a box
      {Id::Again, false, false},
      {Id::Name, true, true},  // marked, after a run anyway
      {Id::Ok, false, true},
      {Id::Inside, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.id));
    EXPECT_EQ(StartsGroup(kPage, static_cast<int>(c.id)), c.group);
    EXPECT_EQ(IsTabStop(kPage, static_cast<int>(c.id)), c.tab_stop);
  }
}

TEST(ControlTableTest, OptionButtonsInAnotherParentStartTheirOwnRun) {
  constexpr ControlRecord table[] = {
      Row(Id::Page, K::Panel, Id::Window), Row(Id::Title, K::OptionButton),
      Row(Id::Yes, K::Panel, Id::Window),  Row(Id::No, K::OptionButton, Id::Yes),
      Row(Id::Maybe, K::Label, Id::Page),  // after a run, but of another parent
  };
  EXPECT_TRUE(StartsGroup(table, 3));
  EXPECT_TRUE(IsTabStop(table, 3));
  EXPECT_FALSE(StartsGroup(table, 4));
}

TEST(ControlTableTest, OnlyAHiddenPanelAndItsControlsWait) {
  for (int i = 0; i < static_cast<int>(std::size(kPage)); ++i)
    EXPECT_EQ(WaitsToBeShown(kPage, i), kPage[i].id == Id::Extra || kPage[i].id == Id::Inside) << i;
}

TEST(ControlTableTest, AWellFormedTableHasEveryRecordAtItsIndexAndParentsFirst) {
  std::vector<ControlRecord> table(std::begin(kPage), std::end(kPage));
  EXPECT_TRUE(IsWellFormed(table));
  std::swap(table[3], table[4]);  // out of their order
  EXPECT_FALSE(IsWellFormed(table));

  const ControlRecord child_first[] = {Row(Id::Page, K::Label, Id::Title),
                                       Row(Id::Title, K::Panel, Id::Window)};
  EXPECT_FALSE(IsWellFormed(child_first));
  const ControlRecord label_parent[] = {Row(Id::Page, K::Label, Id::Window),
                                        Row(Id::Title, K::Label, Id::Page)};
  EXPECT_FALSE(IsWellFormed(label_parent));
}

}  // namespace
}  // namespace norvella
