#pragma once
// A window's controls as a table: one record per control (its kind, its parent, its place and size
// in twips, its caption, font and colours, and the facts of its style), in the order the controls
// are made. A program's form is a static array of records plus its model; the Win32 side
// (common/win/control_set) makes every control of a table under a window in one call and reaches
// them by their index.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "common/colour.h"
#include "common/geometry.h"

namespace norvella {

// A control's index: its position in its table, named by a value of the program's enumeration of
// its controls. -1 (conventionally the enumeration's `Window`) is the window the table is made
// under.
class ControlIndex {
 public:
  constexpr ControlIndex() = default;
  template <typename Id>
  requires std::is_enum_v<Id>
  constexpr ControlIndex(Id id) : value_(static_cast<int>(id)) {}  // implicit: rows name their ids
  static constexpr ControlIndex At(int position) {
    ControlIndex index;
    index.value_ = position;
    return index;
  }

  constexpr int value() const { return value_; }
  constexpr bool IsWindow() const { return value_ < 0; }
  template <typename Id>
  constexpr Id As() const {
    return static_cast<Id>(value_);
  }
  friend constexpr bool operator==(ControlIndex, ControlIndex) = default;

 private:
  int value_ = -1;
};

enum class ControlKind : std::uint8_t {
  Label,         // static text
  TextBox,       // a single-line edit box
  MultiLineBox,  // an edit box of several lines: Enter starts a line, a vertical scroll bar
  CheckBox,
  OptionButton,   // a run of option buttons in one parent is one group
  CommandButton,  // a push button
  DropDownList,   // a list that drops down, without typing
  Panel,          // a frame that holds controls, with its caption on its top edge
  Picture,        // drawn by the window (WM_DRAWITEM); reports clicks and double clicks
  Line,           // a horizontal line one pixel high
  Shape,          // a filled rectangle that the window paints: a record, no control
};

// Facts of a control's style, combined with |.
enum class ControlStyle : std::uint16_t {
  None = 0,
  Hidden = 1 << 0,    // not visible at start
  Disabled = 1 << 1,  // not enabled at start
  Checked = 1 << 2,   // check boxes and option buttons: ticked at start
  ReadOnly = 1 << 3,  // text boxes
  // Starts a group of the dialog keys (a run of option buttons starts its own, and the control
  // after the run the next one).
  GroupStart = 1 << 4,
  Wrap = 1 << 5,            // labels: the text wraps; without it, one line never narrower than it
  FitText = 1 << 6,         // labels: exactly the size of their text, after every change of it
  Sunken = 1 << 7,          // labels: a sunken edge, the text centred up and down (status fields)
  Hand = 1 << 8,            // the hand pointer over it; a label with it reports clicks
  Borderless = 1 << 9,      // text boxes
  KeepSelection = 1 << 10,  // text boxes: the selection shows also without the focus
  NoInputMethod = 1 << 11,  // text boxes: typed without the input method
  TitleColour = 1 << 12,    // panels: the caption in the colour of active title bars
};
constexpr ControlStyle operator|(ControlStyle a, ControlStyle b) {
  return static_cast<ControlStyle>(static_cast<std::uint16_t>(a) | static_cast<std::uint16_t>(b));
}
constexpr bool Has(ControlStyle set, ControlStyle fact) {
  return (static_cast<std::uint16_t>(set) & static_cast<std::uint16_t>(fact)) != 0;
}

// A control's font: the suite's is "微软雅黑" 9 points, character set 134.
struct ControlFont {
  std::u16string_view face = u"微软雅黑";
  double points = 9;
  bool underline = false;
  bool bold = false;
  friend constexpr bool operator==(const ControlFont&, const ControlFont&) = default;
};

struct ControlRecord {
  ControlIndex id;
  ControlKind kind = ControlKind::Label;
  ControlIndex parent;          // a panel earlier in the table, or the window
  TwipRect rect;                // in the parent
  std::u16string_view caption;  // a text box's first text
  ControlFont font;
  // The text's colour (a line's or a shape's fill, a panel's caption); nothing: the system's.
  std::optional<Colour> colour;
  // Labels, check boxes and option buttons; nothing: the colour of dialogs.
  std::optional<Colour> background;
  ControlStyle style = ControlStyle::None;
  int max_length = 0;                            // text boxes; 0: no limit
  std::span<const std::u16string_view> entries;  // drop-down lists

  constexpr bool Is(ControlStyle fact) const { return Has(style, fact); }
  constexpr bool visible() const { return !Is(ControlStyle::Hidden); }
  constexpr bool enabled() const { return !Is(ControlStyle::Disabled); }
  constexpr bool checked() const { return Is(ControlStyle::Checked); }
  constexpr bool read_only() const { return Is(ControlStyle::ReadOnly); }
};

constexpr bool IsTextBox(ControlKind kind) {
  return kind == ControlKind::TextBox || kind == ControlKind::MultiLineBox;
}

// Every record stands at its own index, and every parent is a panel that comes before its
// children: what a table must be for its controls to be made in one pass.
constexpr bool IsWellFormed(std::span<const ControlRecord> table) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    const ControlRecord& r = table[i];
    if (r.id.value() != static_cast<int>(i)) return false;
    if (r.parent.IsWindow()) continue;
    if (r.parent.value() >= static_cast<int>(i)) return false;
    if (table[static_cast<std::size_t>(r.parent.value())].kind != ControlKind::Panel) return false;
  }
  return true;
}

// The groups of the dialog keys, which the arrow keys move within: an option button that begins a
// run of them in its parent starts a group, and so does the control after the run, so that the
// arrows go round the buttons and never step on to it; a record marked GroupStart starts one too.
// Shapes are not controls and do not count.
bool StartsGroup(std::span<const ControlRecord> table, int index);

// Whether Tab stops at the control: text boxes, lists, check boxes and command buttons, and of a
// run of option buttons the first (the dialog keys move the stop to the one that is chosen).
bool IsTabStop(std::span<const ControlRecord> table, int index);

// A panel hidden at start, or a control inside one: a window may make it only when the panel
// first shows.
bool WaitsToBeShown(std::span<const ControlRecord> table, int index);

}  // namespace norvella
