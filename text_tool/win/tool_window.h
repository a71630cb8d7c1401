#pragma once
// Scrivlet's window: makes the controls of the design table, turns window messages into calls on
// the TextTool model and applies what the model asks of its window.
#include <windows.h>

#include <optional>
#include <string>

#include "common/win/control_set.h"
#include "common/win/handles.h"
#include "common/win/message_loop.h"
#include "common/win/picture.h"
#include "common/win/window_base.h"
#include "text_tool/tool.h"
#include "text_tool/win/control_ids.h"

namespace norvella::text_tool::win {

class ToolWindow final : public norvella::win::WindowBase, public ToolView {
 public:
  explicit ToolWindow(Services services);

  bool Create();
  TextTool& model() { return model_; }
  // What the message loop applies: the menu shortcuts, then the window's own rules for Esc and Tab
  // in its boxes and Alt+F4 in its lists (PreTranslate, true when it took the message), then the
  // dialog keys.
  norvella::win::MessageLoopHooks LoopHooks();
  bool PreTranslate(MSG& msg);

  // ToolView
  TwipRect Bounds() const override;
  WindowState State() const override;
  void SetOuterSize(TwipSize size) override;
  void Maximise() override;
  void Show(TwipPoint origin) override;
  void PlaceControl(Ctl id, const TwipRect& rect) override;
  std::u16string ControlText(Ctl id) const override;
  void SetControlText(Ctl id, std::u16string_view text) override;
  void SetControlColour(Ctl id, Colour colour) override;
  void SetVisible(Ctl id, bool visible) override;
  void SetEnabled(Ctl id, bool enabled) override;
  bool Enabled(Ctl id) const override;
  void SetReadOnly(Ctl id, bool read_only) override;
  void SetMaxLength(Ctl id, int length) override;
  bool Checked(Ctl id) const override;
  void SetChecked(Ctl id, bool checked) override;
  int ComboIndex(Ctl id) const override;
  void SetComboIndex(Ctl id, int index) override;
  std::u16string EditorText() const override;
  std::size_t EditorLength() const override;
  void SetEditorText(std::u16string_view text) override;
  void PlaceCaretAtEnd() override;
  void SelectWholeEditor() override;
  void SetEditorFont(const EditorFont& font) override;
  void SetEditorColour(OleColour colour) override;
  Colour ResolveColour(OleColour colour) const override;
  void SetMenuEnabled(Command command, bool enabled) override;
  void SetMenuChecked(Command command, bool checked) override;
  std::optional<FontChoice> PickFont(const EditorFont& font, Colour colour) override;
  bool AskOkCancel(std::u16string_view title, std::u16string_view text) override;
  void ShowInformation(std::u16string_view title, std::u16string_view text) override;
  void StartTimer() override;
  void EndProgram() override;

 private:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  static LRESULT CALLBACK BoxFilter(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam,
                                    UINT_PTR id, DWORD_PTR self);
  // False when the box has nothing selected; a cut of a read-only box does nothing.
  bool CutSelection(HWND box);
  static LRESULT CALLBACK KeyFilter(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam,
                                    UINT_PTR id, DWORD_PTR self);
  // Every box: the clipboard's cut, and a multi-line box keeps its caret when Tab reaches it;
  // the boxes with a key rule: each typed character goes to the model first.
  void Subclass(Ctl id, HWND control);
  void CreateMenus();
  HWND Handle(Ctl id) const { return controls_[id]; }
  std::optional<Ctl> CtlOf(HWND hwnd) const;
  void MoveFocusOn(HWND from, bool backwards);
  void OnCommandMessage(WPARAM wparam, LPARAM lparam);
  void Paint(HDC dc) const override;

  TextTool model_;
  norvella::win::ControlSet controls_;
  norvella::win::UniqueFont editor_font_;
  norvella::win::UniqueCursor hand_;
  norvella::win::UniqueIcon icon_;
  norvella::win::UniqueIcon small_icon_;
  norvella::win::UniqueAccelerators accelerators_;
  HMENU menu_ = nullptr;  // attached to the window, destroyed with it
  std::optional<norvella::win::Picture> command_picture_;
  TwipSize requested_size_;       // what the model last set, read back without pixel rounding
  bool start_maximised_ = false;  // maximised before the window is first shown
  bool shown_ = false;
  bool close_waiting_ = false;  // a close came while a dialog of ours was open
};

}  // namespace norvella::text_tool::win
