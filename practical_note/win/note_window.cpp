#include "practical_note/win/note_window.h"

#include <richedit.h>

#include <string>

#include "common/utf.h"
#include "common/win/dpi.h"
#include "common/win/mouse.h"
#include "common/win/start_trace.h"
#include "common/win/view_helpers.h"
#include "common/win/wide.h"
#include "common/win/window_text.h"
#include "practical_note/texts.h"

namespace norvella::practical_note::win {
namespace {

using norvella::win::ToWide;

constexpr wchar_t kClassName[] = L"NorvellaB.Note";
constexpr int kTextId = 1;
constexpr Colour kGripColour = Colour::FromRgb(40, 40, 45);

// The rich-text control: Msftedit's, or the older riched20 one where that is missing.
const wchar_t* RichEditClass() {
  static const wchar_t* const name = [] {
    if (::LoadLibraryW(L"Msftedit.dll")) return L"RICHEDIT50W";
    ::LoadLibraryW(L"riched20.dll");
    return L"RichEdit20W";
  }();
  return name;
}

KeyModifiers CurrentModifiers() {
  return {(::GetKeyState(VK_CONTROL) & 0x8000) != 0, (::GetKeyState(VK_SHIFT) & 0x8000) != 0,
          (::GetKeyState(VK_MENU) & 0x8000) != 0};
}

}  // namespace

NoteWindow::NoteWindow(NoteServices services, Toast& toast)
    : model_(*this, std::move(services), toast), buttons_(model_.strip().buttons) {
  for (std::uintptr_t id = 1; const auto timer = NoteTimerOfId(id); ++id)
    AddTimer(id, IntervalMs(*timer), [this, timer = *timer] { model_.OnTimer(timer); });
}

bool NoteWindow::Create() {
  if (!RegisterOnce({kClassName, CS_DBLCLKS})) return false;
  for (int i = 0; i < Strip::kMarkCount; ++i) buttons_.SetAreaPicture(i, kMarkPicture);
  requested_bounds_ = {0, 0, kNoteDesignSize.width, kNoteDesignSize.height};
  const RECT design = norvella::win::ToPixelRect(requested_bounds_);
  if (!WindowBase::Create(kClassName, text::kNoteTitle, WS_POPUP | WS_CLIPCHILDREN,
                          WS_EX_TOOLWINDOW, design, nullptr))
    return false;
  const TwipRect box = model_.text_box();
  const RECT r = norvella::win::ToPixelRect(box);
  const wchar_t* const rich_edit_class = RichEditClass();
  norvella::win::StartMark("rich-text library loaded");
  text_ = ::CreateWindowExW(0, rich_edit_class, L"",
                            WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL |
                                ES_WANTRETURN | ES_NOHIDESEL,
                            r.left, r.top, r.right - r.left, r.bottom - r.top, hwnd(),
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kTextId)),
                            ::GetModuleHandleW(nullptr), nullptr);
  if (!text_) return false;
  ::SendMessageW(text_, EM_SETTEXTMODE, TM_RICHTEXT | TM_MULTILEVELUNDO | TM_MULTICODEPAGE, 0);
  ::SendMessageW(text_, EM_EXLIMITTEXT, 0, 0x7FFFFFFE);
  ::SendMessageW(text_, EM_SETEVENTMASK, 0, ENM_KEYEVENTS | ENM_MOUSEEVENTS);
  norvella::win::StartMark("rich-text box created");
  buttons_.Create(hwnd());
  norvella::win::StartMark("tool tips created");
  for (int i = 0; i < kButtonCount; ++i) {
    const auto button = static_cast<Button>(i);
    buttons_.SetPictures(Id(button), PictureName(button, false), PictureName(button, true));
  }
  norvella::win::StartMark("strip pictures decoded");
  return true;
}

TwipRect NoteWindow::Bounds() const {
  return norvella::win::WindowBoundsTwips(hwnd(), requested_bounds_);
}

void NoteWindow::SetBounds(const TwipRect& bounds) {
  requested_bounds_ = bounds;
  const RECT r = norvella::win::ToPixelRect(bounds);
  ::SetWindowPos(hwnd(), nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void NoteWindow::SetBackColour(Colour colour) {
  back_colour_ = colour;
  ::InvalidateRect(hwnd(), nullptr, FALSE);
}

void NoteWindow::SetOpacity(int alpha) { norvella::win::ApplyAlpha(hwnd(), alpha); }

void NoteWindow::SetTopmost(bool topmost) {
  ::SetWindowPos(hwnd(), topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void NoteWindow::ShowNote() {
  norvella::win::StartMark("settings read and applied");
  if (pending_text_) {
    // The box has its font, colours and size by now: the text is laid out once, in them.
    SETTEXTEX set{ST_DEFAULT, 1200};
    ::SendMessageW(text_, EM_SETTEXTEX, reinterpret_cast<WPARAM>(&set),
                   reinterpret_cast<LPARAM>(pending_text_->c_str()));
    pending_text_.reset();
    PlaceCaretAtEnd();
    norvella::win::StartMark("text laid out");
  }
  ::ShowWindow(hwnd(), SW_SHOW);
  ::SetForegroundWindow(hwnd());
  ::SetFocus(text_);
  norvella::win::StartMark("note shown");
}

void NoteWindow::BringToFront() {
  ::ShowWindow(hwnd(), SW_SHOW);
  ::SetWindowPos(hwnd(), model_.toggles().front ? HWND_TOPMOST : HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE);
  ::SetForegroundWindow(hwnd());
}

void NoteWindow::StartWindowDrag() {
  capture_.Release(hwnd());  // not a lost press: the press ends in the move loop
  norvella::win::StartWindowDrag(hwnd());
}

void NoteWindow::ControlsChanged() {
  ::InvalidateRect(hwnd(), nullptr, FALSE);
  buttons_.UpdateToolTips();
}

int NoteWindow::TextLength() const {
  GETTEXTLENGTHEX length{GTL_NUMCHARS | GTL_PRECISE, 1200};
  return static_cast<int>(
      ::SendMessageW(text_, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length), 0));
}

std::u16string NoteWindow::Text() const {
  if (pending_text_) return *pending_text_;
  GETTEXTLENGTHEX length{GTL_USECRLF | GTL_NUMCHARS | GTL_PRECISE, 1200};
  const auto units = static_cast<size_t>(
      ::SendMessageW(text_, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length), 0));
  std::wstring text(units + 1, L'\0');
  GETTEXTEX get{};
  get.cb = static_cast<DWORD>(text.size() * sizeof(wchar_t));
  get.flags = GT_USECRLF;
  get.codepage = 1200;
  const auto copied = static_cast<size_t>(::SendMessageW(
      text_, EM_GETTEXTEX, reinterpret_cast<WPARAM>(&get), reinterpret_cast<LPARAM>(text.data())));
  text.resize(copied < text.size() ? copied : text.size() - 1);
  return norvella::win::FromWide(text);
}

void NoteWindow::SetText(std::u16string_view text) {
  if (!::IsWindowVisible(hwnd())) {
    // Before the note is first shown the text waits: laying out a long text in the rich-text
    // box and then re-laying it out for each font, colour and size change of the start sequence
    // would cost more than all the rest of the start.
    pending_text_ = std::u16string(text);
    return;
  }
  pending_text_.reset();
  const std::wstring wide = ToWide(text);
  SETTEXTEX set{ST_DEFAULT, 1200};
  ::SendMessageW(text_, EM_SETTEXTEX, reinterpret_cast<WPARAM>(&set),
                 reinterpret_cast<LPARAM>(wide.c_str()));
}

void NoteWindow::AppendText(std::u16string_view text) {
  if (text.empty()) return;
  if (pending_text_) {
    *pending_text_ += text;
    return;
  }
  PlaceCaretAtEnd();
  const std::wstring wide = ToWide(text);
  ::SendMessageW(text_, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(wide.c_str()));
}

std::u16string NoteWindow::SelectedText() const {
  CHARRANGE range{};
  ::SendMessageW(text_, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
  if (range.cpMax <= range.cpMin) return {};
  std::wstring text(static_cast<size_t>(range.cpMax - range.cpMin) + 1, L'\0');
  const auto copied = static_cast<size_t>(
      ::SendMessageW(text_, EM_GETSELTEXT, 0, reinterpret_cast<LPARAM>(text.data())));
  text.resize(copied < text.size() ? copied : text.size() - 1);
  return WithCrLf(norvella::win::FromWide(text));
}

void NoteWindow::ReplaceSelection(std::u16string_view text) {
  const std::wstring wide = ToWide(text);
  ::SendMessageW(text_, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(wide.c_str()));
}

void NoteWindow::SelectAll() {
  // The text only: the box's closing paragraph mark is not part of it (copied, it would add a
  // line break the user never typed).
  CHARRANGE all{0, TextLength()};
  ::SendMessageW(text_, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&all));
}

void NoteWindow::PlaceCaretAtEnd() {
  const LONG end = TextLength();
  CHARRANGE caret{end, end};
  ::SendMessageW(text_, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&caret));
  ::SendMessageW(text_, EM_SCROLLCARET, 0, 0);
}

void NoteWindow::SetSelectionColour(Colour colour) {
  CHARFORMAT2W format{};
  format.cbSize = sizeof format;
  format.dwMask = CFM_COLOR;
  format.crTextColor = colour.bgr;
  CHARRANGE selection{};
  ::SendMessageW(text_, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&selection));
  // A selection of the whole text also sets the colour of what is typed next.
  if (selection.cpMin == 0 && (selection.cpMax < 0 || selection.cpMax >= TextLength()))
    ::SendMessageW(text_, EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
  ::SendMessageW(text_, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
}

void NoteWindow::SetTextFont(const NoteFont& font) {
  CHARFORMAT2W format{};
  format.cbSize = sizeof format;
  format.dwMask = CFM_FACE | CFM_SIZE | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_CHARSET;
  format.yHeight = static_cast<LONG>(font.points * 20 + 0.5);  // twips
  format.bCharSet = DEFAULT_CHARSET;
  format.dwEffects = (font.bold ? CFE_BOLD : 0) | (font.italic ? CFE_ITALIC : 0) |
                     (font.underline ? CFE_UNDERLINE : 0);
  norvella::win::CopyFaceName(format.szFaceName, font.face);
  ::SendMessageW(text_, EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
  ::SendMessageW(text_, EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format));
}

void NoteWindow::SetTextBackColour(Colour colour) {
  ::SendMessageW(text_, EM_SETBKGNDCOLOR, 0, static_cast<LPARAM>(colour.bgr));
}

void NoteWindow::PlaceTextBox(const TwipRect& box) {
  const RECT r = norvella::win::ToPixelRect(box);
  ::MoveWindow(text_, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
}

void NoteWindow::CreateEditMenu() {
  menu_bar_.reset(::CreateMenu());
  edit_menu_ = ::CreatePopupMenu();
  const auto item = [this](UINT id, std::u16string_view caption) {
    norvella::win::AppendMenuText(edit_menu_, MF_STRING, id, caption);
  };
  const auto separator = [this](UINT id) { ::AppendMenuW(edit_menu_, MF_SEPARATOR, id, nullptr); };
  item(kCmdPaste, text::kMenuPaste);
  separator(301);
  item(kCmdCopy, text::kMenuCopy);
  item(kCmdCut, text::kMenuCut);
  separator(304);
  item(kCmdSelectAll, text::kMenuSelectAll);
  item(kCmdDelete, text::kMenuDelete);
  separator(307);
  item(kCmdToolBar, text::kMenuToolBar);
  separator(309);
  item(kCmdExit, text::kMenuExit);
  // The menu bar only holds the popup; it is never attached to the window.
  norvella::win::AppendMenuText(menu_bar_.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(edit_menu_),
                                text::kMenuTitle);
}

void NoteWindow::ShowEditMenu() {
  POINT at{};
  ::GetCursorPos(&at);
  ::TrackPopupMenu(edit_menu_, TPM_LEFTALIGN | TPM_LEFTBUTTON, at.x, at.y, 0, hwnd(), nullptr);
}

void NoteWindow::ShowMessage(std::u16string_view text, std::u16string_view caption) {
  // Owned by the note, which it disables meanwhile: the note may be invisible by now.
  norvella::win::ShowMessageBox(hwnd(), text, caption,
                                MB_OK | MB_ICONWARNING | MB_SETFOREGROUND | MB_TOPMOST);
}

void NoteWindow::StartTimer(NoteTimer timer) { StartWindowTimer(TimerId(timer)); }

void NoteWindow::StopTimer(NoteTimer timer) { StopWindowTimer(TimerId(timer)); }

void NoteWindow::EndProgram() { ::PostQuitMessage(0); }

void NoteWindow::Paint(HDC dc) const {
  norvella::win::PaintBuffered(hwnd(), dc, [this](HDC canvas, const RECT& client) {
    norvella::win::UniqueBrush back(::CreateSolidBrush(back_colour_.bgr));
    ::FillRect(canvas, &client, back.get());
    buttons_.Paint(canvas);
    const ChromeArea& grip_area = model_.strip().grip();
    if (grip_area.visible) {
      const RECT r = norvella::win::ToPixelRect(grip_area.rect);
      norvella::win::UniqueBrush grip(::CreateSolidBrush(kGripColour.bgr));
      ::FillRect(canvas, &r, grip.get());
    }
  });
  norvella::win::EndStartTrace("note painted");
}

LRESULT NoteWindow::OnTextEvent(const MSGFILTER& filter) {
  switch (filter.msg) {
    case WM_KEYDOWN:
      return model_.OnTextKeyDown(static_cast<int>(filter.wParam), CurrentModifiers()) ? 1 : 0;
    case WM_KEYUP:
      model_.OnTextKeyUp(static_cast<int>(filter.wParam));
      break;
    case WM_LBUTTONDBLCLK:
      // The toggle moves the box and leaves the caret at the end of the text; the box must not
      // then take the same click as its own and select the word that now lies under the pointer.
      model_.OnTextDoubleClick();
      return 1;
    case WM_RBUTTONUP:
      model_.OnTextRightButtonUp();
      break;
  }
  return 0;
}

void NoteWindow::OnPointerMessage(const norvella::win::PointerMessage& m, UINT message,
                                  WPARAM wparam, LPARAM lparam) {
  using Kind = norvella::win::PointerMessage::Kind;
  switch (m.kind) {
    case Kind::Move:
      model_.OnPointerMove(m.point, m.button_held);
      // After the model: a hot picture that swapped in just now has its tool tip already.
      buttons_.Relay(message, wparam, lparam);
      break;
    case Kind::Press:
      buttons_.Relay(message, wparam, lparam);
      capture_.Take(hwnd());  // the release reaches the pressed picture wherever it happens
      model_.OnButtonDown(m.point, m.button);
      break;
    case Kind::Release:
      buttons_.Relay(message, wparam, lparam);
      capture_.Release(hwnd());
      model_.OnButtonUp(m.point, m.button);
      break;
  }
}

LRESULT NoteWindow::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (LRESULT result = 0; HandlePaintMessage(message, wparam, &result)) return result;
  if (const auto pointer = norvella::win::ReadPointerMessage(message, wparam, lparam)) {
    OnPointerMessage(*pointer, message, wparam, lparam);
    return 0;
  }
  switch (message) {
    case WM_SIZE:
      if (wparam != SIZE_MINIMIZED) model_.OnResize();
      return 0;
    case WM_CAPTURECHANGED:  // taken away before the release: Alt+Tab, another program
      if (capture_.Lost(hwnd(), lparam)) model_.OnPressLost();
      return 0;
    case WM_CANCELMODE:
      model_.OnPressLost();
      break;  // the default handler lets the capture go
    case WM_SETCURSOR:
      if (LOWORD(lparam) == HTCLIENT && reinterpret_cast<HWND>(wparam) == hwnd()) {
        const bool on_grip = model_.strip().grip().Shows(norvella::win::PointerInClient(hwnd()));
        ::SetCursor(::LoadCursorW(nullptr, on_grip ? IDC_SIZENWSE : IDC_ARROW));
        return TRUE;
      }
      break;
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lparam);
      if (header->idFrom == kTextId && header->code == EN_MSGFILTER)
        return OnTextEvent(*reinterpret_cast<const MSGFILTER*>(lparam));
      break;
    }
    case WM_COMMAND:
      // The edit menu's commands, which the default handler then gets as well.
      if (LOWORD(wparam) >= kFirstEditCommand && LOWORD(wparam) <= kLastEditCommand)
        model_.OnEditCommand(LOWORD(wparam));
      // The focus went elsewhere (Alt+Tab, a click on another window): a key held in the text
      // box will send no release here.
      else if (LOWORD(wparam) == kTextId && HIWORD(wparam) == EN_KILLFOCUS)
        model_.OnFocusLost();
      break;
    case WM_KILLFOCUS:
      model_.OnFocusLost();
      break;
    case WM_ACTIVATE:
      if (LOWORD(wparam) == WA_INACTIVE) model_.OnFocusLost();
      break;
    case WM_CLOSE:  // Alt+F4 closes as the close button does, saving first
      model_.CloseNote();
      return 0;
    case WM_QUERYENDSESSION:
      model_.OnSessionEnding();
      return TRUE;
    case WM_ENDSESSION:
      if (wparam) model_.OnSessionEnding();
      return 0;
  }
  return DefaultHandler(message, wparam, lparam);
}

}  // namespace norvella::practical_note::win
