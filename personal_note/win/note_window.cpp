/*
 * Shows the note on Win32: NoteWindow is a SkinnedWindow that its model_ drives through view calls
 * such as ControlsChanged, SetHeight and ShowMessage, and that hands mouse, cursor, key and
 * session messages back to the model. The note paints the skin, the labels' text and the menu bar
 * itself, while the title and body editors are EDIT children made on first edit and subclassed so
 * their key releases reach the model. Text set before an editor exists waits in unmade_text_.
 * While the menu picture shows, the body editor gets a window region with a hole where the menu
 * lies, and painting keeps that picture above the editor.
 */
#include "personal_note/win/note_window.h"

#include "common/win/dpi.h"
#include "common/win/mouse.h"
#include "common/win/start_trace.h"
#include "common/win/view_helpers.h"
#include "common/win/wide.h"
#include "common/win/window_text.h"
#include "personal_note/texts.h"
#include "personal_note/win/control_ids.h"

namespace norvella::personal_note::win {

using namespace norvella::win;

namespace {

// The editors' ground: the paper's colour, so an edited text stays on the sheet.
constexpr COLORREF kEditorGround = RGB(255, 250, 228);
constexpr COLORREF kBodyTextColour = RGB(40, 34, 24);
constexpr double kTitlePoints = 12;
constexpr double kBodyPoints = 10.5;
constexpr std::u16string_view kFace = u"微软雅黑";

// Both editors and the drawn labels use these fonts, so a label and its editor show the text
// alike.
UniqueFont MakeFont(double points) {
  return CreatePointFont({.face = kFace, .points = points, .quality = CLEARTYPE_QUALITY});
}

// The final return covers values outside the enum.
UINT IconFlags(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Plain:
      return 0;
    case MessageIcon::Information:
      return MB_ICONINFORMATION;
    case MessageIcon::Warning:
      return MB_ICONWARNING;
  }
  return 0;
}

}  // namespace

// The model gets this object twice: as its note view, and as the ChromeView it reaches through
// SkinnedWindow.
NoteWindow::NoteWindow(NoteServices services, ReminderFlags& flags, ReminderHost& host)
    : model_(*this, static_cast<ChromeView&>(static_cast<SkinnedWindow&>(*this)),
             std::move(services), flags, host) {}

// The window must exist before the pictures, brush and children that follow, all of which need
// hwnd().
bool NoteWindow::Create() {
  // No background picture for the chrome: the note draws its skin itself, at the skin's own size,
  // and the window is taller than it while the menu bar is open.
  if (!SkinnedWindow::Create(model_, text::kNoteTitle, u"")) return false;
  StartMark("window created");
  skin_ = Picture::Load(kSkinPicture);
  StartMark("skin decoded");
  // Each NotePicture is registered with the layer under the id the model gives it, so the model
  // and the layer agree on buttons.
  for (int p = 0; p < kPictureCount; ++p)
    layer().SetPictures(model_.IdOf(static_cast<NotePicture>(p)),
                        PictureName(static_cast<NotePicture>(p)));
  layer().SetAreaPicture(model_.move_me_area(), kMoveMePicture);

  title_font_ = MakeFont(kTitlePoints);
  body_font_ = MakeFont(kBodyPoints);
  editor_brush_.reset(::CreateSolidBrush(kEditorGround));
  // The labels hold their text for whoever reads the window; the note draws them, so that the
  // pictures above them stay above: their windows paint nothing and take no click.
  if (!title_label_.Create(hwnd(), kTitleLabelId, LabelWindow::Drawing::ByParent) ||
      !body_label_.Create(hwnd(), kBodyLabelId, LabelWindow::Drawing::ByParent))
    return false;
  // Only the title label is placed here; ControlsChanged places both labels at the model's
  // LabelRect.
  PlaceChild(title_label_.hwnd(), kTitleRect);
  // The labels' windows leave their pixels to the note, which keeps those of its edit boxes.
  ::SetWindowLongPtrW(hwnd(), GWL_STYLE, ::GetWindowLongPtrW(hwnd(), GWL_STYLE) & ~WS_CLIPCHILDREN);
  // Each timer calls the model with its own NoteTimer, captured by value.
  for (NoteTimer t : {NoteTimer::Poll, NoteTimer::Rise, NoteTimer::Watch})
    AddTimer(TimerIdOf(t), IntervalMs(t), [this, t] { model_.OnTimer(t); });
  return true;
}

HWND NoteWindow::MakeEditor(Field field) {
  HWND& editor = field == Field::Title ? title_editor_ : body_editor_;
  // Made once per field; later calls return the same window.
  if (editor) return editor;
  const bool title = field == Field::Title;
  // The title is one centred line; the body is multi-line and takes Enter as a new line.
  const DWORD style = title ? ES_CENTER | ES_AUTOHSCROLL
                            : ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL;
  editor = ::CreateWindowExW(
      0, L"EDIT", L"", WS_CHILD | style, 0, 0, 1, 1, hwnd(),
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(title ? kTitleEditorId : kBodyEditorId)),
      ::GetModuleHandleW(nullptr), nullptr);
  // A null result makes callers skip the field.
  if (!editor) return nullptr;
  ::SendMessageW(editor, WM_SETFONT,
                 reinterpret_cast<WPARAM>(title ? title_font_.get() : body_font_.get()), FALSE);
  ::SendMessageW(editor, EM_LIMITTEXT, title ? kTitleMaxLength : kBodyMaxLength, 0);
  PlaceChild(editor, title ? kTitleRect : kBodyEditorRect);
  // Text held before the editor existed moves into it, and the slot is cleared so EditorText reads
  // the window from now on.
  std::u16string& text = unmade_text_[title ? 0 : 1];
  SetWindowTextTo(editor, text);
  text.clear();
  ::SetWindowLongPtrW(editor, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  edit_procedure_ = reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(
      editor, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&NoteWindow::EditorProcedure)));
  if (!title) {
    // A region belongs to its window; reset so ClipBodyEditor gives this new editor the hole when
    // the menu shows, and returns at once when it does not.
    body_clipped_ = false;
    ClipBodyEditor();
  }
  return editor;
}

LRESULT CALLBACK NoteWindow::EditorProcedure(HWND editor, UINT message, WPARAM wparam,
                                             LPARAM lparam) {
  auto* self = reinterpret_cast<NoteWindow*>(::GetWindowLongPtrW(editor, GWLP_USERDATA));
  // Any editor that is not the title editor is treated as the body.
  const Field field = editor == self->title_editor_ ? Field::Title : Field::Body;
  switch (message) {
    case WM_CHAR:
      // Esc, and Enter in the one-line title, leave the editor on their release: no beep now.
      if (wparam == VK_ESCAPE || (field == Field::Title && wparam == VK_RETURN)) return 0;
      break;
    case WM_KEYUP:
      // Every key release goes to the model and none to the edit control; exceptions stop here so
      // none leaves the window procedure.
      try {
        self->model_.OnEditorKeyUp(field, static_cast<int>(wparam));
      } catch (...) {
      }
      return 0;
    case WM_PAINT:
      // The body paints its text first, then the menu's picture is drawn over it.
      if (field == Field::Body) {
        const LRESULT result =
            ::CallWindowProcW(self->edit_procedure_, editor, message, wparam, lparam);
        self->PaintMenuOverBodyEditor();
        return result;
      }
      break;
  }
  return ::CallWindowProcW(self->edit_procedure_, editor, message, wparam, lparam);
}

// The labels keep their text and place, and leave drawing and clicks to the note.
void NoteWindow::PaintAroundEditors() {
  // The visible editors' areas are cut from the clip, then WM_PRINTCLIENT makes the skinned window
  // paint everything else into this paint DC.
  PaintScope paint(hwnd());
  for (HWND editor : {title_editor_, body_editor_}) {
    if (!editor || !::IsWindowVisible(editor)) continue;
    RECT r{};
    ::GetWindowRect(editor, &r);
    ::MapWindowPoints(nullptr, hwnd(), reinterpret_cast<POINT*>(&r), 2);
    // Only what the editor covers: the body editor's region leaves the menu's picture out.
    UniqueRegion covered(::CreateRectRgn(0, 0, 0, 0));
    // GetWindowRgn fails when the editor has no region; then its whole rectangle is cut instead. A
    // region is in the editor's coordinates, so it is moved to its client place first.
    if (covered && ::GetWindowRgn(editor, covered.get()) != ERROR) {
      ::OffsetRgn(covered.get(), r.left, r.top);
      ::ExtSelectClipRgn(paint.dc(), covered.get(), RGN_DIFF);
    } else {
      ::ExcludeClipRect(paint.dc(), r.left, r.top, r.right, r.bottom);
    }
  }
  ::SendMessageW(hwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(paint.dc()), PRF_CLIENT);
  EndStartTrace("note painted");
}

// Where Windows clips the editor to its region this draws nothing, and the note paints the hole;
// Wine lets the editor paint into it, so the menu's picture is painted again over the editor.
void NoteWindow::PaintMenuOverBodyEditor() {
  // Only while the editor is clipped, that is, while the menu shows.
  if (!body_clipped_ || !body_editor_) return;
  const WindowDc dc(body_editor_);
  if (!dc.get()) return;
  const RECT editor = ToPixelRect(kBodyEditorRect);
  const RECT menu = ToPixelRect(kMenuPlace);
  // The clip is the menu rectangle in editor coordinates, and the viewport moves the note's client
  // origin: with the editor at (10, 100) and the menu at (30, 120), the clip starts at (20, 20),
  // where the note's (30, 120) lands.
  const int saved = ::SaveDC(dc.get());
  ::IntersectClipRect(dc.get(), menu.left - editor.left, menu.top - editor.top,
                      menu.right - editor.left, menu.bottom - editor.top);
  ::SetViewportOrgEx(dc.get(), -editor.left, -editor.top, nullptr);
  ::SendMessageW(hwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.get()), PRF_CLIENT);
  ::RestoreDC(dc.get(), saved);
}

void NoteWindow::PlaceChild(HWND child, const TwipRect& r) const {
  const RECT p = ToPixelRect(r);
  ::SetWindowPos(child, nullptr, p.left, p.top, p.right - p.left, p.bottom - p.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void NoteWindow::PicturesChanged() {
  SkinnedWindow::PicturesChanged();
  // A picture change can show or hide the menu, so the body editor's region follows it.
  ClipBodyEditor();
}

void NoteWindow::ClipBodyEditor() {
  if (!body_editor_) return;
  const bool menu_shows = model_.Shows(NotePicture::Menu);
  // The region is replaced only when the menu's visibility changes.
  if (menu_shows == body_clipped_) return;
  body_clipped_ = menu_shows;
  const RECT editor = ToPixelRect(kBodyEditorRect);
  // In the editor's own coordinates: (0, 0) is its top-left corner.
  UniqueRegion region(
      ::CreateRectRgn(0, 0, editor.right - editor.left, editor.bottom - editor.top));
  if (menu_shows) {
    const RECT menu = ToPixelRect(kMenuPlace);
    UniqueRegion hole(::CreateRectRgn(menu.left - editor.left, menu.top - editor.top,
                                      menu.right - editor.left, menu.bottom - editor.top));
    ::CombineRgn(region.get(), region.get(), hole.get(), RGN_DIFF);
  }
  ::SetWindowRgn(body_editor_, region.release(), TRUE);  // the window owns the region now
}

// In screen coordinates, converted to twips.
TwipRect NoteWindow::Bounds() const {
  RECT r{};
  ::GetWindowRect(hwnd(), &r);
  return {ToTwips(r.left), ToTwips(r.top), ToTwips(r.right - r.left), ToTwips(r.bottom - r.top)};
}

void NoteWindow::MoveTo(TwipPoint p) {
  ::SetWindowPos(hwnd(), nullptr, ToPixels(p.x), ToPixels(p.y), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The width stays the skin's; the whole window is redrawn, as the menu bar's strip appears or goes
// with the height.
void NoteWindow::SetHeight(int twips) {
  ::SetWindowPos(hwnd(), nullptr, 0, 0, ToPixels(kSkinSize.width), ToPixels(twips),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ::InvalidateRect(hwnd(), nullptr, FALSE);
}

void NoteWindow::SetTopmost(bool topmost) {
  ::SetWindowPos(hwnd(), topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void NoteWindow::ShowNote() {
  ::ShowWindow(hwnd(), SW_SHOW);
  ::SetForegroundWindow(hwnd());
}

void NoteWindow::BringToFront() {
  ::ShowWindow(hwnd(), SW_SHOW);
  ::SetWindowPos(hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  ::SetForegroundWindow(hwnd());
}

UserSkin NoteWindow::ShowUserSkin(std::u16string_view path) {
  // Redrawn whatever the result, so a failed load shows the skin that remains.
  const UserSkin result = LoadUserSkin(path, kKeyColour, &user_skin_);
  ::InvalidateRect(hwnd(), nullptr, FALSE);
  return result;
}

void NoteWindow::SetTitleColour(std::optional<Colour> colour) {
  // No colour means black. The title editor is redrawn too, so WM_CTLCOLOREDIT applies the new
  // colour.
  title_colour_ = colour.value_or(Colour::FromRgb(0, 0, 0));
  ::InvalidateRect(hwnd(), nullptr, FALSE);
  if (title_editor_) ::InvalidateRect(title_editor_, nullptr, TRUE);
}

void NoteWindow::ControlsChanged() {
  for (const Field f : {Field::Title, Field::Body}) {
    const TextControls& c = f == Field::Title ? model_.title() : model_.body();
    if (WindowText(Label(f)) != c.label) SetWindowTextTo(Label(f), c.label);
    // Both labels are moved each time, as LabelRect can change with the model's state.
    PlaceChild(Label(f), model_.LabelRect(f));
    ::ShowWindow(Label(f), c.editing ? SW_HIDE : SW_SHOWNA);
    // An editor is made only when its field starts editing; otherwise an existing one is hidden.
    const HWND editor = c.editing ? MakeEditor(f) : Editor(f);
    if (!editor) continue;
    // Focus moves to the note before the editor hides, so keys go on reaching WM_KEYDOWN.
    if (!c.editing && ::GetFocus() == editor) ::SetFocus(hwnd());
    ::ShowWindow(editor, c.editing ? SW_SHOWNA : SW_HIDE);
  }
  ClipBodyEditor();
  ::InvalidateRect(hwnd(), nullptr, FALSE);
}

std::u16string NoteWindow::EditorText(Field field) const {
  // Before the editor exists, the text held for it.
  if (const HWND editor = Editor(field)) return WindowText(editor);
  return unmade_text_[field == Field::Title ? 0 : 1];
}

void NoteWindow::SetEditorText(Field field, std::u16string_view text) {
  if (const HWND editor = Editor(field)) {
    SetWindowTextTo(editor, text);
    // The caret at the end, where F7 adds: what is typed next follows the text.
    const int length = ::GetWindowTextLengthW(editor);
    ::SendMessageW(editor, EM_SETSEL, static_cast<WPARAM>(length), static_cast<LPARAM>(length));
  } else
    unmade_text_[field == Field::Title ? 0 : 1] = std::u16string(text);
}

void NoteWindow::FocusEditor(Field field) {
  const HWND editor = MakeEditor(field);
  if (!editor) return;
  ::SetFocus(editor);
  // The caret goes to the end, after the text already there.
  const int length = ::GetWindowTextLengthW(editor);
  ::SendMessageW(editor, EM_SETSEL, static_cast<WPARAM>(length), static_cast<LPARAM>(length));
}

void NoteWindow::ShowMessage(std::u16string_view text, std::u16string_view caption,
                             MessageIcon icon) {
  // Foreground and topmost, so the box is not hidden behind the note.
  ShowMessageBox(hwnd(), text, caption, MB_OK | IconFlags(icon) | MB_SETFOREGROUND | MB_TOPMOST);
}

bool NoteWindow::AskOkCancel(std::u16string_view text, std::u16string_view caption) {
  // Only OK gives true; closing the box returns IDCANCEL and so false.
  return ShowMessageBox(hwnd(), text, caption,
                        MB_OKCANCEL | MB_ICONQUESTION | MB_SETFOREGROUND | MB_TOPMOST) == IDOK;
}

void NoteWindow::StartTimer(NoteTimer timer) { StartWindowTimer(TimerIdOf(timer)); }
void NoteWindow::StopTimer(NoteTimer timer) { StopWindowTimer(TimerIdOf(timer)); }
// Ends the message loop, and with it the program.
void NoteWindow::EndProgram() { ::PostQuitMessage(0); }

void NoteWindow::PaintBackground(HDC dc, const RECT&) const {
  // A user skin replaces the built-in one; the labels and menu bar are drawn over whichever is
  // painted.
  if (user_skin_) {
    UniqueMemoryDc source(::CreateCompatibleDC(dc));
    if (source) {
      SelectedObject selected(source.get(), user_skin_->bitmap.get());
      // At its own size, cut at the sheet's size: the window is taller only for the menu bar.
      const RECT sheet = ToPixelRect({0, 0, kSkinSize.width, kSkinSize.height});
      ::BitBlt(dc, 0, 0, std::min<int>(user_skin_->width, sheet.right),
               std::min<int>(user_skin_->height, sheet.bottom), source.get(), 0, 0, SRCCOPY);
    }
  } else if (skin_) {
    // Blended over the key colour: what the skin leaves transparent stays exactly the key.
    skin_->Draw(dc, {0, 0, skin_->width(), skin_->height()});
  }
  for (const Field f : {Field::Title, Field::Body}) {
    const TextControls& c = f == Field::Title ? model_.title() : model_.body();
    // A field being edited has its editor on top, so its label is not drawn.
    if (!c.editing) DrawLabel(dc, f);
  }
  // The menu bar lies above the body label; its icons are buttons, drawn above it.
  if (model_.menu_bar_shown()) {
    // Loaded on the first draw that needs it and kept; a failed load is tried again on the next
    // paint.
    if (!menu_bar_) menu_bar_ = Picture::Load(kMenuBarPicture);
    if (menu_bar_) {
      const RECT bar = ToPixelRect(kMenuBarRect);
      menu_bar_->Draw(
          dc, {bar.left, bar.top, bar.left + menu_bar_->width(), bar.top + menu_bar_->height()});
    }
  }
}

void NoteWindow::DrawLabel(HDC dc, Field field) const {
  const TextControls& c = field == Field::Title ? model_.title() : model_.body();
  // An empty label draws nothing.
  if (c.label.empty()) return;
  SelectedObject font(dc, field == Field::Title ? title_font_.get() : body_font_.get());
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, field == Field::Title ? title_colour_.bgr : kBodyTextColour);
  RECT r = ToPixelRect(model_.LabelRect(field));
  // DT_EDITCONTROL breaks lines as an edit box would, so the label matches the editor that
  // replaces it.
  const UINT format =
      DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL | (field == Field::Title ? DT_CENTER : DT_LEFT);
  DrawTextIn(dc, c.label, &r, format);
}

LRESULT NoteWindow::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT:
      PaintAroundEditors();
      return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      // Capture keeps the release coming here even when the pointer has left the window.
      layer().Relay(message, wparam, lparam);
      ::SetCapture(hwnd());
      model_.OnPress(ClientTwips(lparam), MouseButtonOf(message));
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      layer().Relay(message, wparam, lparam);
      // Capture is kept while another button is still down: with left and right pressed, a left
      // release carries MK_RBUTTON. releasing_ marks this release as ours.
      if (::GetCapture() == hwnd() && !(wparam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON))) {
        releasing_ = true;
        ::ReleaseCapture();
        releasing_ = false;
      }
      model_.OnRelease(ClientTwips(lparam), MouseButtonOf(message));
      return 0;
    case WM_CAPTURECHANGED:  // taken before the release: Alt+Tab, another program, a drag
      // lparam is the window that gets the capture; losing it to another window while no release
      // of ours is under way tells the model the press is over.
      if (!releasing_ && reinterpret_cast<HWND>(lparam) != hwnd()) model_.OnPointerLost();
      return 0;
    case WM_SETCURSOR:
      // Only in this window's client area; where the model asks for the default pointer, default
      // handling picks it.
      if (LOWORD(lparam) == HTCLIENT && reinterpret_cast<HWND>(wparam) == hwnd()) {
        POINT p{};
        ::GetCursorPos(&p);
        ::ScreenToClient(hwnd(), &p);
        const Pointer pointer = model_.PointerAt({ToTwips(p.x), ToTwips(p.y)});
        if (pointer != Pointer::Default) {
          ::SetCursor(::LoadCursorW(nullptr, pointer == Pointer::Text ? IDC_IBEAM : IDC_SIZEALL));
          return TRUE;
        }
      }
      break;
    case WM_KEYDOWN:
      model_.OnWindowKeyDown(static_cast<int>(wparam));
      return 0;
    case WM_CTLCOLOREDIT: {
      const HDC dc = reinterpret_cast<HDC>(wparam);
      ::SetTextColor(dc, reinterpret_cast<HWND>(lparam) == title_editor_ ? title_colour_.bgr
                                                                         : kBodyTextColour);
      ::SetBkColor(dc, kEditorGround);
      // The brush is kept in editor_brush_, so it lives as long as the editors that paint with it.
      return reinterpret_cast<LRESULT>(editor_brush_.get());
    }
    case WM_QUERYENDSESSION:
      // The session may end; WM_ENDSESSION then unloads the model when it really does.
      return TRUE;
    case WM_ENDSESSION:
      if (wparam) model_.Unload();
      return 0;
    case WM_DESTROY:
      model_.Unload();
      return 0;
    case kUnloadReminderMessage:
      // main sets unload_reminder to reset its ReminderWindow, so this message destroys the
      // reminder window, outside that window's own message handling.
      if (unload_reminder_) unload_reminder_();
      return 0;
  }
  // Everything else, chrome and timers included, goes to SkinnedWindow.
  return SkinnedWindow::HandleMessage(message, wparam, lparam);
}

}  // namespace norvella::personal_note::win
