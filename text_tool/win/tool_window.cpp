#include "text_tool/win/tool_window.h"

#include <commctrl.h>
#include <commdlg.h>

#include <cmath>

#include "common/settings_values.h"
#include "common/win/dpi.h"
#include "common/win/library.h"
#include "common/win/start_trace.h"
#include "common/win/view_helpers.h"
#include "common/win/window_text.h"
#include "text_tool/texts.h"

namespace norvella::text_tool::win {
namespace {

using norvella::win::ToPixels;
using norvella::win::WindowText;

constexpr wchar_t kClassName[] = L"Scrivlet.Form1";
constexpr UINT_PTR kTimerId = 1;
// Posted once the window has painted: the drop-down lists are made then.
constexpr UINT kMakeListsMessage = WM_APP + 1;

// The boxes whose typed characters the model sees first (and may drop).
bool FiltersKeys(Ctl id) {
  switch (id) {
    case Ctl::Editor:
    case Ctl::DeleteCount:
    case Ctl::ArrangeCount:
    case Ctl::InsertCount:
    case Ctl::GenerateSingleCount:
    case Ctl::GenerateRepeatCount:
    case Ctl::GenerateFirst:
    case Ctl::GenerateRuleCount:
    case Ctl::GenerateStep:
    case Ctl::CompressInput:
    case Ctl::SerialCount:
      return true;
    default:
      return false;
  }
}

}  // namespace

ToolWindow::ToolWindow(Services services) : model_(*this, std::move(services)) {
  AddTimer(kTimerId, 500, [this] { model_.OnTimer(); });
}

bool ToolWindow::Create() {
  const HINSTANCE instance = ::GetModuleHandleW(nullptr);
  icon_.reset(static_cast<HICON>(::LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                              ::GetSystemMetrics(SM_CXICON),
                                              ::GetSystemMetrics(SM_CYICON), 0)));
  small_icon_.reset(static_cast<HICON>(::LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                    ::GetSystemMetrics(SM_CXSMICON),
                                                    ::GetSystemMetrics(SM_CYSMICON), 0)));
  hand_.reset(static_cast<HCURSOR>(
      ::LoadImageW(instance, L"CUR_HAND", IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE)));
  command_picture_ = norvella::win::Picture::Load(u"command1");
  norvella::win::StartMark("icons, cursor and picture loaded");
  if (!RegisterOnce({kClassName, CS_DBLCLKS, nullptr, icon_.get(), small_icon_.get()}))
    return false;

  // The design client area, 12030 by 6690 twips, with the menu bar and the sizable border.
  menu_ = ::CreateMenu();
  RECT outer{0, 0, ToPixels(kDesignClientWidth), ToPixels(kDesignClientHeight)};
  const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
  const DWORD ex_style = WS_EX_CONTROLPARENT;
  CreateMenus();
  ::AdjustWindowRectEx(&outer, style, TRUE, ex_style);
  const RECT bounds{0, 0, outer.right - outer.left, outer.bottom - outer.top};
  requested_size_ = {norvella::win::ToTwips(bounds.right), norvella::win::ToTwips(bounds.bottom)};
  if (!WindowBase::Create(kClassName, text::kCaption, style, ex_style, bounds, nullptr))
    return false;
  ::SetMenu(hwnd(), menu_);
  norvella::win::StartMark("window and menus created");
  // The controls of the panels hidden at start are made when their panel first shows: sixty
  // controls the user may never see were a third of the start under Wine.
  if (!controls_.Create(
          hwnd(), DesignControls(),
          {.first_id = kFirstControlId,
           .wait_for_hidden_panels = true,
           .lists_after_first_paint = true,
           .made = [this](ControlIndex id, HWND control) { Subclass(id.As<Ctl>(), control); }}))
    return false;

  const ACCEL keys[] = {
      {FCONTROL | FVIRTKEY, 'A', static_cast<WORD>(CommandId(Command::SelectAll))},
      {FCONTROL | FVIRTKEY, 'S', static_cast<WORD>(CommandId(Command::Save))},
      {FVIRTKEY, VK_F5, static_cast<WORD>(CommandId(Command::Run))},
      {FCONTROL | FVIRTKEY, 'Z', static_cast<WORD>(CommandId(Command::Undo))},
      {FCONTROL | FVIRTKEY, 'R', static_cast<WORD>(CommandId(Command::Redo))},
      {FCONTROL | FVIRTKEY, 'F', static_cast<WORD>(CommandId(Command::Font))},
      {FCONTROL | FVIRTKEY, 'H', static_cast<WORD>(CommandId(Command::Help))},
  };
  accelerators_.reset(
      ::CreateAcceleratorTableW(const_cast<ACCEL*>(keys), static_cast<int>(std::size(keys))));
  return true;
}

void ToolWindow::CreateMenus() {
  const auto popup = [this](std::u16string_view caption) {
    const HMENU sub = ::CreatePopupMenu();
    norvella::win::AppendMenuText(menu_, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), caption);
    return sub;
  };
  const auto item = [](HMENU menu, Command c, std::u16string_view caption,
                       std::u16string_view keys = {}, UINT flags = 0) {
    std::u16string text(caption);
    if (!keys.empty()) text.append(u"\t").append(keys);
    norvella::win::AppendMenuText(menu, MF_STRING | flags, CommandId(c), text);
  };
  const HMENU file = popup(text::kMenuFile);
  item(file, Command::Clean, text::kMenuClean);
  item(file, Command::SelectAll, text::kMenuSelectAll, text::kKeysSelectAll);
  item(file, Command::Save, text::kMenuSave, text::kKeysSave);
  ::AppendMenuW(file, MF_SEPARATOR, 0, nullptr);
  item(file, Command::Exit, text::kMenuExit);
  const HMENU run = popup(text::kMenuDo);
  item(run, Command::Run, text::kMenuRun, text::kKeysRun);
  ::AppendMenuW(run, MF_SEPARATOR, 0, nullptr);
  item(run, Command::Undo, text::kMenuUndo, text::kKeysUndo, MF_GRAYED);
  item(run, Command::Redo, text::kMenuRedo, text::kKeysRedo, MF_GRAYED);
  const HMENU setting = popup(text::kMenuSetting);
  item(setting, Command::AutoMax, text::kMenuAutoMax);
  item(setting, Command::Font, text::kMenuFont, text::kKeysFont);
  const HMENU help = popup(text::kMenuHelpTop);
  item(help, Command::Help, text::kMenuHelp, text::kKeysHelp);
  ::AppendMenuW(help, MF_SEPARATOR, 0, nullptr);
  item(help, Command::Web, text::kMenuWeb);
  item(help, Command::Kelmora, text::kMenuKelmora);
  item(help, Command::About, text::kMenuAbout);
}

void ToolWindow::Subclass(Ctl id, HWND control) {
  // The box filter goes first, so that a key filter's dropped keys never reach it.
  if (IsTextBox(Spec(id).kind))
    ::SetWindowSubclass(control, &ToolWindow::BoxFilter, static_cast<UINT_PTR>(id),
                        reinterpret_cast<DWORD_PTR>(this));
  if (FiltersKeys(id))
    ::SetWindowSubclass(control, &ToolWindow::KeyFilter, static_cast<UINT_PTR>(id),
                        reinterpret_cast<DWORD_PTR>(this));
}

LRESULT CALLBACK ToolWindow::KeyFilter(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam,
                                       UINT_PTR id, DWORD_PTR self) {
  if (message == WM_CHAR) {
    auto* window = reinterpret_cast<ToolWindow*>(self);
    bool pass = true;
    try {
      pass = window->model_.OnCharKey(static_cast<Ctl>(id), static_cast<char16_t>(wparam));
    } catch (...) {
    }
    if (!pass) return 0;
  }
  if (message == WM_NCDESTROY) ::RemoveWindowSubclass(hwnd, &ToolWindow::KeyFilter, id);
  return ::DefSubclassProc(hwnd, message, wparam, lparam);
}

// Every box: a cut deletes only what reached the clipboard, and a multi-line box reached with Tab
// keeps its caret instead of having its whole text selected (the next key would replace it).
LRESULT CALLBACK ToolWindow::BoxFilter(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam,
                                       UINT_PTR id, DWORD_PTR self) {
  auto* window = reinterpret_cast<ToolWindow*>(self);
  switch (message) {
    case WM_CHAR:
      if (wparam != 0x18) break;  // Ctrl+X
      [[fallthrough]];
    case WM_CUT:
      window->CutSelection(hwnd);
      return 0;
    case WM_KEYDOWN:
      // Shift+Delete is the box's other cut key, which cuts without a WM_CUT; without a
      // selection it stays the box's.
      if (wparam == VK_DELETE && (::GetKeyState(VK_SHIFT) & 0x8000) != 0 &&
          (::GetKeyState(VK_CONTROL) & 0x8000) == 0 && window->CutSelection(hwnd))
        return 0;
      break;
    case WM_GETDLGCODE: {
      LRESULT code = ::DefSubclassProc(hwnd, message, wparam, lparam);
      if (Spec(static_cast<Ctl>(id)).kind == ControlKind::MultiLineBox)
        code &= ~static_cast<LRESULT>(DLGC_HASSETSEL);
      return code;
    }
    case WM_NCDESTROY:
      ::RemoveWindowSubclass(hwnd, &ToolWindow::BoxFilter, id);
      break;
  }
  return ::DefSubclassProc(hwnd, message, wparam, lparam);
}

// The box's own cut would delete its selection even when the copy failed.
bool ToolWindow::CutSelection(HWND box) {
  DWORD start = 0, end = 0;
  ::SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  if (start >= end) return false;
  if (::GetWindowLongPtrW(box, GWL_STYLE) & ES_READONLY) return true;
  const std::u16string text = WindowText(box);
  if (end > text.size()) return true;
  bool on_clipboard = false;
  try {
    on_clipboard = model_.OnCut(std::u16string_view(text).substr(start, end - start));
  } catch (...) {
  }
  if (on_clipboard) ::SendMessageW(box, WM_CLEAR, 0, 0);
  return true;
}

norvella::win::MessageLoopHooks ToolWindow::LoopHooks() {
  return {.window = hwnd(),
          .accelerators = accelerators_.get(),
          .key_rules = [this](MSG& msg) { return PreTranslate(msg); },
          .dialog_keys = true};
}

bool ToolWindow::PreTranslate(MSG& msg) {
  if (!hwnd()) return false;
  if (msg.message == WM_KEYDOWN && (msg.wParam == VK_ESCAPE || msg.wParam == VK_TAB)) {
    if (const std::optional<Ctl> box = CtlOf(msg.hwnd)) {
      const ControlKind kind = Spec(*box).kind;
      const bool multi_line = kind == ControlKind::MultiLineBox;
      // Esc in a box does nothing. The dialog keys below put multi-line boxes in dialog mode,
      // where Esc closes the box's parent: the window with the editor, or a panel with its
      // controls.
      if (msg.wParam == VK_ESCAPE && (multi_line || kind == ControlKind::TextBox)) return true;
      // A multi-line box in dialog mode takes Tab for itself and hands it to its parent as
      // WM_NEXTDLGCTL, which only a dialog answers: the focus would never leave the box.
      if (msg.wParam == VK_TAB && multi_line && (::GetKeyState(VK_CONTROL) & 0x8000) == 0) {
        MoveFocusOn(msg.hwnd, (::GetKeyState(VK_SHIFT) & 0x8000) != 0);
        return true;
      }
    }
  }
  return false;
}

// As the dialog keys move the focus with Tab: to the next or previous control that takes it, the
// text of a single-line box selected.
void ToolWindow::MoveFocusOn(HWND from, bool backwards) {
  const HWND next = ::GetNextDlgTabItem(hwnd(), from, backwards);
  if (!next || next == from) return;
  ::SetFocus(next);
  if (::SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
    ::SendMessageW(next, EM_SETSEL, 0, -1);
}

std::optional<Ctl> ToolWindow::CtlOf(HWND control) const {
  if (const std::optional<ControlIndex> index = controls_.IndexOf(control)) return index->As<Ctl>();
  return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// ToolView

TwipRect ToolWindow::Bounds() const {
  RECT r{};
  if (::IsIconic(hwnd())) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    ::GetWindowPlacement(hwnd(), &placement);
    r = placement.rcNormalPosition;
  } else {
    ::GetWindowRect(hwnd(), &r);
  }
  const int dpi = norvella::win::ScreenDpi();
  return {norvella::win::ToTwips(r.left), norvella::win::ToTwips(r.top),
          TwipsForPixels(r.right - r.left, requested_size_.width, dpi),
          TwipsForPixels(r.bottom - r.top, requested_size_.height, dpi)};
}

WindowState ToolWindow::State() const {
  if (::IsIconic(hwnd())) return WindowState::Minimised;
  if (::IsZoomed(hwnd()) || (start_maximised_ && !shown_)) return WindowState::Maximised;
  return WindowState::Normal;
}

void ToolWindow::SetOuterSize(TwipSize size) {
  requested_size_ = size;
  const int width = ToPixels(size.width);
  const int height = ToPixels(size.height);
  if (::IsZoomed(hwnd()) || ::IsIconic(hwnd())) {
    // The size the window takes when it is restored.
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    ::GetWindowPlacement(hwnd(), &placement);
    placement.rcNormalPosition.right = placement.rcNormalPosition.left + width;
    placement.rcNormalPosition.bottom = placement.rcNormalPosition.top + height;
    ::SetWindowPlacement(hwnd(), &placement);
    return;
  }
  ::SetWindowPos(hwnd(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ToolWindow::Maximise() { start_maximised_ = true; }

void ToolWindow::Show(TwipPoint origin) {
  norvella::win::StartMark("settings read, lists chosen, laid out");
  ::SetWindowPos(hwnd(), nullptr, ToPixels(origin.x), ToPixels(origin.y), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  shown_ = true;
  ::ShowWindow(hwnd(), start_maximised_ ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
  norvella::win::StartMark("window shown");
  ::UpdateWindow(hwnd());
  ::SetForegroundWindow(hwnd());
  ::SetFocus(Handle(Ctl::Editor));
  norvella::win::StartMark("window painted, focus in the editor");
  // Before any key or click: posted messages come first.
  ::PostMessageW(hwnd(), kMakeListsMessage, 0, 0);
}

void ToolWindow::PlaceControl(Ctl id, const TwipRect& rect) { controls_.Place(id, rect); }

std::u16string ToolWindow::ControlText(Ctl id) const { return controls_.Text(id); }
void ToolWindow::SetControlText(Ctl id, std::u16string_view text) { controls_.SetText(id, text); }
void ToolWindow::SetControlColour(Ctl id, Colour colour) { controls_.SetTextColour(id, colour); }
void ToolWindow::SetVisible(Ctl id, bool visible) { controls_.SetVisible(id, visible); }
void ToolWindow::SetEnabled(Ctl id, bool enabled) { controls_.SetEnabled(id, enabled); }
bool ToolWindow::Enabled(Ctl id) const { return controls_.Enabled(id); }
void ToolWindow::SetReadOnly(Ctl id, bool read_only) { controls_.SetReadOnly(id, read_only); }
void ToolWindow::SetMaxLength(Ctl id, int length) { controls_.SetMaxLength(id, length); }
bool ToolWindow::Checked(Ctl id) const { return controls_.Checked(id); }
void ToolWindow::SetChecked(Ctl id, bool checked) { controls_.SetChecked(id, checked); }
int ToolWindow::ComboIndex(Ctl id) const { return controls_.ListIndex(id); }
void ToolWindow::SetComboIndex(Ctl id, int index) { controls_.SetListIndex(id, index); }

std::u16string ToolWindow::EditorText() const { return controls_.Text(Ctl::Editor); }
std::size_t ToolWindow::EditorLength() const {
  return static_cast<std::size_t>(::GetWindowTextLengthW(Handle(Ctl::Editor)));
}
void ToolWindow::SetEditorText(std::u16string_view text) { controls_.SetText(Ctl::Editor, text); }

void ToolWindow::PlaceCaretAtEnd() {
  const auto end = static_cast<WPARAM>(EditorLength());
  ::SendMessageW(Handle(Ctl::Editor), EM_SETSEL, end, static_cast<LPARAM>(end));
  ::SendMessageW(Handle(Ctl::Editor), EM_SCROLLCARET, 0, 0);
}

void ToolWindow::SelectWholeEditor() {
  ::SetFocus(Handle(Ctl::Editor));
  ::SendMessageW(Handle(Ctl::Editor), EM_SETSEL, 0, static_cast<LPARAM>(EditorLength()));
}

void ToolWindow::SetEditorFont(const EditorFont& font) {
  norvella::win::UniqueFont created =
      norvella::win::CreatePointFont({.face = font.face,
                                      .points = font.points,
                                      .bold = font.bold,
                                      .italic = font.italic,
                                      .underline = font.underline,
                                      .strikeout = font.strikeout,
                                      .charset = static_cast<BYTE>(font.charset)});
  if (!created) return;
  ::SendMessageW(Handle(Ctl::Editor), WM_SETFONT, reinterpret_cast<WPARAM>(created.get()), TRUE);
  editor_font_ = std::move(created);  // the previous font is released after the editor let go of it
}

Colour ToolWindow::ResolveColour(OleColour colour) const {
  if (colour < 0)
    return Colour{static_cast<std::uint32_t>(::GetSysColor(static_cast<int>(colour & 0xFF)))};
  return Colour{static_cast<std::uint32_t>(colour)};
}

void ToolWindow::SetEditorColour(OleColour colour) {
  controls_.SetTextColour(Ctl::Editor, ResolveColour(colour));
}

void ToolWindow::SetMenuEnabled(Command command, bool enabled) {
  ::EnableMenuItem(menu_, CommandId(command), MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

void ToolWindow::SetMenuChecked(Command command, bool checked) {
  ::CheckMenuItem(menu_, CommandId(command), MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

std::optional<FontChoice> ToolWindow::PickFont(const EditorFont& font, Colour colour) {
  LOGFONTW logical{};
  norvella::win::CopyFaceName(logical.lfFaceName, font.face);
  logical.lfItalic = font.italic;
  logical.lfStrikeOut = font.strikeout;
  logical.lfUnderline = font.underline;
  logical.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
  logical.lfCharSet = static_cast<BYTE>(font.charset);
  logical.lfHeight =
      norvella::win::FontHeight(RoundHalfEven(font.points));  // the dialog offers whole points
  CHOOSEFONTW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = hwnd();
  dialog.hInstance = ::GetModuleHandleW(nullptr);
  dialog.lpLogFont = &logical;
  dialog.Flags =
      CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS | CF_LIMITSIZE | CF_FORCEFONTEXIST;
  dialog.nSizeMin = 8;
  dialog.nSizeMax = 72;
  dialog.rgbColors = colour.bgr;
  // comdlg32 (and the printing libraries it imports) only for the dialog, not at every start.
  static const auto choose_font =
      norvella::win::LibraryFunction<decltype(&::ChooseFontW)>(L"comdlg32.dll", "ChooseFontW");
  if (!choose_font || !choose_font(&dialog)) return std::nullopt;
  FontChoice choice;
  choice.font.face = norvella::win::FaceName(logical.lfFaceName);
  choice.font.italic = logical.lfItalic != 0;
  choice.font.strikeout = logical.lfStrikeOut != 0;
  choice.font.underline = logical.lfUnderline != 0;
  choice.font.bold = logical.lfWeight >= FW_SEMIBOLD;
  choice.font.charset = logical.lfCharSet;
  // The dialog reports the size picked in tenths of a point: 10.5 stays 10.5.
  choice.font.points = dialog.iPointSize > 0 ? dialog.iPointSize / 10.0 : font.points;
  choice.colour = Colour{static_cast<std::uint32_t>(dialog.rgbColors)};
  return choice;
}

bool ToolWindow::AskOkCancel(std::u16string_view title, std::u16string_view text) {
  return norvella::win::ShowMessageBox(hwnd(), text, title, MB_OKCANCEL | MB_ICONINFORMATION) ==
         IDOK;
}

void ToolWindow::ShowInformation(std::u16string_view title, std::u16string_view text) {
  norvella::win::ShowMessageBox(hwnd(), text, title, MB_OK | MB_ICONINFORMATION);
}

void ToolWindow::StartTimer() { StartWindowTimer(kTimerId); }

void ToolWindow::EndProgram() { ::DestroyWindow(hwnd()); }

// ---------------------------------------------------------------------------------------------
// Messages

void ToolWindow::OnCommandMessage(WPARAM wparam, LPARAM lparam) {
  const UINT id = LOWORD(wparam);
  const UINT code = HIWORD(wparam);
  if (lparam == 0) {  // a menu item or a shortcut
    if (id >= kFirstCommandId && id <= CommandId(Command::About))
      model_.OnCommand(static_cast<Command>(id - kFirstCommandId));
    return;
  }
  const std::optional<ControlIndex> index = controls_.IndexOfId(static_cast<int>(id));
  if (!index) return;
  const auto ctl = index->As<Ctl>();
  switch (Spec(ctl).kind) {
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::CommandButton:
      if (code == BN_CLICKED) model_.OnClick(ctl);
      break;
    case ControlKind::Label:
    case ControlKind::Picture:
      if (code == STN_CLICKED) model_.OnClick(ctl);
      if (code == STN_DBLCLK) model_.OnDoubleClick(ctl);
      break;
    case ControlKind::DropDownList:
      if (code == CBN_SELCHANGE) model_.OnComboSelected(ctl);
      break;
    case ControlKind::TextBox:
    case ControlKind::MultiLineBox:
      // The program's own writes are no change by the user.
      if (code == EN_CHANGE && !controls_.Writing()) model_.OnTextChanged(ctl);
      break;
    default:
      break;
  }
}

void ToolWindow::Paint(HDC dc) const {
  RECT client{};
  ::GetClientRect(hwnd(), &client);
  ::FillRect(dc, &client, ::GetSysColorBrush(COLOR_BTNFACE));
  controls_.PaintShapes(dc);
}

LRESULT ToolWindow::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (LRESULT result = 0; HandlePaintMessage(message, wparam, &result)) return result;
  if (LRESULT result = 0; controls_.AnswerColours(message, wparam, lparam, &result)) return result;
  switch (message) {
    case WM_COMMAND:
      OnCommandMessage(wparam, lparam);
      return 0;
    case WM_SIZE:
      if (wparam != SIZE_MINIMIZED) model_.OnResize();
      return 0;
    case kMakeListsMessage:
      controls_.MakeWaitingLists();
      norvella::win::EndStartTrace("first panel's lists made");
      return 0;
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      if (item->hwndItem == Handle(Ctl::RunButton)) {
        ::FillRect(item->hDC, &item->rcItem, ::GetSysColorBrush(COLOR_BTNFACE));
        if (command_picture_) command_picture_->Draw(item->hDC, item->rcItem);
        return TRUE;
      }
      break;
    }
    case WM_SETCURSOR: {
      const auto over = reinterpret_cast<HWND>(wparam);
      if (hand_ && LOWORD(lparam) == HTCLIENT && controls_.ShowsHand(over)) {
        ::SetCursor(hand_.get());
        return TRUE;
      }
      break;
    }
    case WM_CLOSE:
      // A dialog of ours is open (it disables the window): the command that opened it goes on
      // when it ends and reads this window. The close waits for the window to be enabled again.
      if (!::IsWindowEnabled(hwnd())) {
        close_waiting_ = true;
        return 0;
      }
      model_.OnCloseRequest();
      ::DestroyWindow(hwnd());
      return 0;
    case WM_ENABLE:
      if (wparam && close_waiting_) {
        close_waiting_ = false;
        ::PostMessageW(hwnd(), WM_CLOSE, 0, 0);  // after the command that opened the dialog
      }
      return 0;
    case WM_ENDSESSION:
      if (wparam) model_.SaveSettings();
      return 0;
    case WM_DESTROY:
      StopWindowTimer(kTimerId);
      ::PostQuitMessage(0);
      return 0;
  }
  return DefaultHandler(message, wparam, lparam);
}

}  // namespace norvella::text_tool::win
