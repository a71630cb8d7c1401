#pragma once
// A test double of Scrivlet's window: it keeps the state real controls would have, answers the
// model's dialogs as a test scripts them, and tells the model about size changes as WM_SIZE does.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "text_tool/tool.h"
#include "text_tool/tool_view.h"

namespace norvella::text_tool::testing {

// The state a real control would hold. combo stays at -1 until SetComboIndex is called, and
// max_length stays at 0 until a spec or SetMaxLength sets one.
struct FakeControl {
  std::u16string text;
  TwipRect rect;
  Colour colour;
  bool visible = true;
  bool enabled = true;
  bool read_only = false;
  bool checked = false;
  int combo = -1;
  int max_length = 0;
};

class FakeToolView final : public ToolView {
 public:
  // Copies each design record's caption, rectangle, visibility, enabled and checked flags, and max
  // length, so the model starts from the design state. A colour is copied only when the record has
  // one; otherwise the control keeps a default-constructed Colour.
  FakeToolView() {
    for (const ControlRecord& spec : DesignControls()) {
      FakeControl& c = controls[spec.id.As<Ctl>()];
      c.text = std::u16string(spec.caption);
      c.rect = spec.rect;
      c.visible = spec.visible();
      c.enabled = spec.enabled();
      c.checked = spec.checked();
      c.max_length = spec.max_length;
      if (spec.colour) c.colour = *spec.colour;
    }
  }

  // While this is null, SetOuterSize changes bounds silently and no OnResize is called.
  TextTool* tool = nullptr;            // told about size changes
  TwipRect bounds{0, 0, 12150, 7500};  // hidden at the design size
  WindowState state = WindowState::Normal;
  std::optional<TwipSize> restored_size;  // set while maximised
  std::optional<TwipPoint> shown_at;
  std::map<Ctl, FakeControl> controls;
  std::u16string editor;
  EditorFont font;
  OleColour editor_colour = 0;
  // Undo and Redo start disabled. Any other command has no entry until the model sets one.
  std::map<Command, bool> menu_enabled{{Command::Undo, false}, {Command::Redo, false}};
  std::map<Command, bool> menu_checked;
  bool timer_running = false;
  bool ended = false;
  bool caret_at_end = false;
  bool whole_editor_selected = false;
  int place_calls = 0;
  std::map<Ctl, int> text_writes;  // SetControlText calls by control

  // Scripted answers of the dialogs, and what they were asked.
  std::optional<FontChoice> font_choice;
  // AskOkCancel returns this for every question, so a test that needs Cancel sets it to false
  // beforehand.
  bool ok_answer = true;
  int questions = 0;
  std::vector<std::u16string> informations;

  // Unlike ControlText, Enabled, Checked and ComboIndex, which use at() and throw on an unknown
  // id, this inserts a default control for it.
  FakeControl& operator[](Ctl id) { return controls[id]; }

  TwipRect Bounds() const override { return bounds; }
  WindowState State() const override { return state; }
  // Uses the same rule as WM_SIZE. OnResize fires only when width or height actually changes, and
  // only after bounds hold the new size, so the model's relayout reads the new Bounds(). Left and
  // top are never touched here.
  void SetOuterSize(TwipSize size) override {
    if (state == WindowState::Maximised) {
      restored_size = size;
      return;
    }
    const bool changed = size != bounds.Size();
    bounds.width = size.width;
    bounds.height = size.height;
    if (changed && tool) tool->OnResize();
  }
  // Sets fixed maximised bounds of -60, -60, 15480 wide and 11040 high without calling OnResize. A
  // test that needs a relayout must trigger one itself.
  void Maximise() override {
    state = WindowState::Maximised;
    bounds = {-60, -60, 15480, 11040};
  }
  // The origin is always recorded in shown_at. It moves the window only when the window is not
  // maximised.
  void Show(TwipPoint origin) override {
    shown_at = origin;
    if (state != WindowState::Maximised) {
      bounds.left = origin.x;
      bounds.top = origin.y;
    }
  }
  // Each call counts, even when the rectangle is unchanged.
  void PlaceControl(Ctl id, const TwipRect& rect) override {
    controls[id].rect = rect;
    ++place_calls;
  }
  std::u16string ControlText(Ctl id) const override { return controls.at(id).text; }
  void SetControlText(Ctl id, std::u16string_view text) override {
    controls[id].text = std::u16string(text);
    ++text_writes[id];
  }
  void SetControlColour(Ctl id, Colour colour) override { controls[id].colour = colour; }
  void SetVisible(Ctl id, bool visible) override { controls[id].visible = visible; }
  void SetEnabled(Ctl id, bool enabled) override { controls[id].enabled = enabled; }
  bool Enabled(Ctl id) const override { return controls.at(id).enabled; }
  void SetReadOnly(Ctl id, bool read_only) override { controls[id].read_only = read_only; }
  void SetMaxLength(Ctl id, int length) override { controls[id].max_length = length; }
  bool Checked(Ctl id) const override { return controls.at(id).checked; }
  void SetChecked(Ctl id, bool checked) override { controls[id].checked = checked; }
  int ComboIndex(Ctl id) const override { return controls.at(id).combo; }
  void SetComboIndex(Ctl id, int index) override { controls[id].combo = index; }

  std::u16string EditorText() const override { return editor; }
  std::size_t EditorLength() const override { return editor.size(); }
  // Clears caret_at_end, so the flag shows whether PlaceCaretAtEnd came after the latest text
  // write.
  void SetEditorText(std::u16string_view text) override {
    editor = std::u16string(text);
    caret_at_end = false;
  }
  void PlaceCaretAtEnd() override { caret_at_end = true; }
  void SelectWholeEditor() override { whole_editor_selected = true; }
  void SetEditorFont(const EditorFont& f) override { font = f; }
  void SetEditorColour(OleColour colour) override { editor_colour = colour; }
  // A negative value resolves to Colour{0}. Any other value is taken as the colour number
  // unchanged.
  Colour ResolveColour(OleColour colour) const override {
    return colour < 0 ? Colour{0} : Colour{static_cast<std::uint32_t>(colour)};
  }
  void SetMenuEnabled(Command command, bool enabled) override { menu_enabled[command] = enabled; }
  void SetMenuChecked(Command command, bool checked) override { menu_checked[command] = checked; }

  // Hands back the scripted choice whatever the current font and colour are. With nothing scripted
  // it returns nullopt.
  std::optional<FontChoice> PickFont(const EditorFont&, Colour) override { return font_choice; }
  bool AskOkCancel(std::u16string_view, std::u16string_view) override {
    ++questions;
    return ok_answer;
  }
  void ShowInformation(std::u16string_view title, std::u16string_view text) override {
    informations.push_back(std::u16string(title) + u"|" + std::u16string(text));
  }
  void StartTimer() override { timer_running = true; }
  void EndProgram() override { ended = true; }
};

}  // namespace norvella::text_tool::testing
