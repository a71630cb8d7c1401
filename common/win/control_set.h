#pragma once
// The controls of a table (common/control_table.h) as Win32 child windows: made under a window in
// one call, at the screen's DPI, each in its record's font, and reached by their index. The set
// also answers what the window is asked about its controls: their colours (WM_CTLCOLOR*), the
// hand pointer, and the shapes it paints.
//
// A panel hidden at start and its controls can wait until the panel first shows: until then each
// is a record of what the program set on it, which the reads return and the control then takes.
#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/control_table.h"
#include "common/win/handles.h"

namespace norvella::win {

class ControlSet {
 public:
  struct Options {
    int first_id = 100;  // a control's id (GetDlgCtrlID, WM_COMMAND) is first_id + its index
    // Panels hidden at start and their controls are made when the panel first shows.
    bool wait_for_hidden_panels = false;
    // The drop-down lists that would be made at start wait for MakeWaitingLists, which the window
    // calls once it has painted: under Wine each list makes a pop-up window of its own, and two
    // of them were a fifth of a window's start.
    bool lists_after_first_paint = false;
    // Called once each control is made, before anything else is sent to it (to subclass it).
    std::function<void(ControlIndex, HWND)> made;
  };

  ControlSet();
  ~ControlSet();
  ControlSet(const ControlSet&) = delete;
  ControlSet& operator=(const ControlSet&) = delete;

  // Makes the controls of `table` under `window`, in the table's order. The table must be well
  // formed (IsWellFormed) and outlive the set: a static array. False when a control could not be
  // made.
  bool Create(HWND window, std::span<const ControlRecord> table, Options options);
  // Makes the drop-down lists that wait for the window's first paint (lists_after_first_paint),
  // each as the program left it, in its place in the tab order.
  bool MakeWaitingLists();

  // The control's window; nullptr for a shape or a control not made yet (it waits for its panel
  // or for the window's first paint).
  HWND operator[](ControlIndex index) const;
  std::optional<ControlIndex> IndexOf(HWND control) const;
  std::optional<ControlIndex> IndexOfId(int id) const;
  int IdOf(ControlIndex index) const { return options_.first_id + index.value(); }
  const ControlRecord& Record(ControlIndex index) const;

  // A control's state, whether it is made or still waits for its panel.
  std::u16string Text(ControlIndex index) const;
  // A text box's change notification while the set writes its text comes from the program, not
  // the user: `Writing()` is true then.
  void SetText(ControlIndex index, std::u16string_view text);
  bool Writing() const { return writing_; }
  // Showing a panel for the first time makes the controls that wait for it.
  void SetVisible(ControlIndex index, bool visible);
  bool Enabled(ControlIndex index) const;
  void SetEnabled(ControlIndex index, bool enabled);
  void SetReadOnly(ControlIndex index, bool read_only);
  void SetMaxLength(ControlIndex index, int length);  // 0: no limit
  bool Checked(ControlIndex index) const;
  void SetChecked(ControlIndex index, bool checked);
  int ListIndex(ControlIndex index) const;  // -1: no entry chosen
  // Chooses an entry without the list's selection notification.
  void SetListIndex(ControlIndex index, int entry);
  void SetTextColour(ControlIndex index, Colour colour);
  // Places a control in its parent; a label that fits its text keeps its size.
  void Place(ControlIndex index, const TwipRect& rect);

  // WM_CTLCOLORSTATIC, WM_CTLCOLOREDIT and WM_CTLCOLORBTN for one of the set's controls: sets its
  // colours on `dc` and returns the brush of its background; nullptr for a control the default
  // handling colours (a text box or list without a colour of its own, a window not of the set).
  HBRUSH Colours(HDC dc, HWND control);
  // The window's answer to those three messages for the set's controls: true, with the brush in
  // `result`, when `message` is one of them and the set colours the control.
  bool AnswerColours(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result);
  // Whether the pointer shows as the hand over the control.
  bool ShowsHand(HWND control) const;
  // Fills the table's shapes on the window's device context.
  void PaintShapes(HDC dc) const;

 private:
  struct State {
    std::u16string text;
    bool visible = true;
    bool enabled = true;
    bool checked = false;
    bool read_only = false;
    int list_index = -1;
    int max_length = 0;
  };
  struct Slot {
    HWND hwnd = nullptr;
    std::optional<State> waiting;  // not made yet: what was set on it
    TwipRect rect;                 // shapes and waiting controls
    std::optional<Colour> colour;
  };
  class Panel;

  bool MakeControls(std::optional<ControlIndex> panel);
  bool Make(int index);
  bool MakeLate(ControlIndex index);
  // A list that waits for MakeWaitingLists (lists_after_first_paint), wherever it stands.
  bool WaitsForPaint(const ControlRecord& r) const;
  Slot& SlotOf(ControlIndex index) { return slots_[static_cast<std::size_t>(index.value())]; }
  const Slot& SlotOf(ControlIndex index) const {
    return slots_[static_cast<std::size_t>(index.value())];
  }
  HFONT FontFor(const ControlFont& font);
  HBRUSH BrushFor(COLORREF colour) const;

  HWND window_ = nullptr;
  std::span<const ControlRecord> table_;
  Options options_;
  std::vector<Slot> slots_;
  std::vector<std::unique_ptr<Panel>> panels_;
  std::vector<std::pair<ControlFont, UniqueFont>> fonts_;
  mutable std::vector<std::pair<COLORREF, UniqueBrush>> brushes_;  // made when first wanted
  bool writing_ = false;
  bool painted_ = false;  // MakeWaitingLists has run
};

}  // namespace norvella::win
