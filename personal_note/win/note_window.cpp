#include "personal_note/win/note_window.h"

#include "common/win/dpi.h"
#include "common/win/mouse.h"
#include "common/win/wide.h"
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
constexpr wchar_t kFace[] = L"微软雅黑";

UniqueFont MakeFont(double points) {
  return UniqueFont(::CreateFontW(FontHeight(points), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                  DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                  CLEARTYPE_QUALITY, DEFAULT_PITCH, kFace));
}

std::wstring WindowText(HWND window) {
  const int length = ::GetWindowTextLengthW(window);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  text.resize(static_cast<size_t>(::GetWindowTextW(window, text.data(), length + 1)));
  return text;
}

UINT IconFlags(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Plain: return 0;
    case MessageIcon::Information: return MB_ICONINFORMATION;
    case MessageIcon::Warning: return MB_ICONWARNING;
  }
  return 0;
}

}  // namespace

NoteWindow::NoteWindow(NoteServices services, ReminderFlags& flags, ReminderHost& host)
    : model_(*this, static_cast<ChromeView&>(static_cast<SkinnedWindow&>(*this)),
             std::move(services), flags, host) {}

bool NoteWindow::Create() {
  // No background picture for the chrome: the note draws its skin itself, at the skin's own size,
  // and the window is taller than it while the menu bar is open.
  if (!SkinnedWindow::Create(model_, text::kNoteTitle, L"")) return false;
  skin_ = Picture::Load(ToWide(kSkinPicture));
  for (int p = 0; p < kPictureCount; ++p)
    layer().SetPictures(model_.IdOf(static_cast<NotePicture>(p)),
                        ToWide(PictureName(static_cast<NotePicture>(p))));
  layer().SetAreaPicture(model_.move_me_area(), ToWide(kMoveMePicture));

  title_font_ = MakeFont(kTitlePoints);
  body_font_ = MakeFont(kBodyPoints);
  editor_brush_.reset(::CreateSolidBrush(kEditorGround));
  const HINSTANCE instance = ::GetModuleHandleW(nullptr);
  auto child = [&](const wchar_t* cls, DWORD style, int id, HFONT font) {
    const HWND w = ::CreateWindowExW(0, cls, L"", WS_CHILD | style, 0, 0, 1, 1, hwnd(),
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance,
                                     nullptr);
    ::SendMessageW(w, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return w;
  };
  // The labels hold their text for whoever reads the window; the note draws them, so that the
  // pictures above them stay above: their windows cover no pixel and take no click.
  title_label_ = child(L"STATIC", SS_CENTER | SS_NOPREFIX, kTitleLabelId, title_font_.get());
  body_label_ = child(L"STATIC", SS_LEFT | SS_NOPREFIX, kBodyLabelId, body_font_.get());
  title_editor_ = child(L"EDIT", ES_CENTER | ES_AUTOHSCROLL, kTitleEditorId, title_font_.get());
  body_editor_ = child(L"EDIT", ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL,
                       kBodyEditorId, body_font_.get());
  if (!title_label_ || !body_label_ || !title_editor_ || !body_editor_) return false;
  ::SendMessageW(title_editor_, EM_LIMITTEXT, kTitleMaxLength, 0);
  ::SendMessageW(body_editor_, EM_LIMITTEXT, kBodyMaxLength, 0);
  PlaceChild(title_label_, kTitleRect);
  PlaceChild(title_editor_, kTitleRect);
  PlaceChild(body_editor_, kBodyEditorRect);
  for (HWND editor : {title_editor_, body_editor_}) {
    ::SetWindowLongPtrW(editor, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    edit_procedure_ = reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(
        editor, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&NoteWindow::EditorProcedure)));
  }
  for (HWND label : {title_label_, body_label_}) {
    ::SetWindowLongPtrW(label, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    label_procedure_ = reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(
        label, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&NoteWindow::LabelProcedure)));
  }
  ::SetWindowLongPtrW(hwnd(), GWL_STYLE, ::GetWindowLongPtrW(hwnd(), GWL_STYLE) & ~WS_CLIPCHILDREN);
  for (NoteTimer t : {NoteTimer::Poll, NoteTimer::Rise, NoteTimer::Watch})
    AddTimer(TimerIdOf(t), IntervalMs(t), [this, t] { model_.OnTimer(t); });
  return true;
}

LRESULT CALLBACK NoteWindow::EditorProcedure(HWND editor, UINT message, WPARAM wparam,
                                             LPARAM lparam) {
  auto* self = reinterpret_cast<NoteWindow*>(::GetWindowLongPtrW(editor, GWLP_USERDATA));
  const Field field = editor == self->title_editor_ ? Field::Title : Field::Body;
  switch (message) {
    case WM_CHAR:
      // Esc, and Enter in the one-line title, leave the editor on their release: no beep now.
      if (wparam == VK_ESCAPE || (field == Field::Title && wparam == VK_RETURN)) return 0;
      break;
    case WM_KEYUP:
      try {
        self->model_.OnEditorKeyUp(field, static_cast<int>(wparam));
      } catch (...) {
      }
      return 0;
  }
  return ::CallWindowProcW(self->edit_procedure_, editor, message, wparam, lparam);
}

// The labels keep their text and place, and leave drawing and clicks to the note.
LRESULT CALLBACK NoteWindow::LabelProcedure(HWND label, UINT message, WPARAM wparam,
                                            LPARAM lparam) {
  auto* self = reinterpret_cast<NoteWindow*>(::GetWindowLongPtrW(label, GWLP_USERDATA));
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      ::BeginPaint(label, &ps);
      ::EndPaint(label, &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_NCHITTEST:
      return HTTRANSPARENT;
    case WM_SETTEXT:  // stored only: the static control would draw it at once
      return ::DefWindowProcW(label, message, wparam, lparam);
  }
  return ::CallWindowProcW(self->label_procedure_, label, message, wparam, lparam);
}

void NoteWindow::PaintAroundEditors() {
  PaintScope paint(hwnd());
  for (HWND editor : {title_editor_, body_editor_}) {
    if (!::IsWindowVisible(editor)) continue;
    RECT r{};
    ::GetWindowRect(editor, &r);
    ::MapWindowPoints(nullptr, hwnd(), reinterpret_cast<POINT*>(&r), 2);
    ::ExcludeClipRect(paint.dc(), r.left, r.top, r.right, r.bottom);
  }
  ::SendMessageW(hwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(paint.dc()), PRF_CLIENT);
}

void NoteWindow::PlaceChild(HWND child, const TwipRect& r) const {
  const RECT p = ToPixelRect(r);
  ::SetWindowPos(child, nullptr, p.left, p.top, p.right - p.left, p.bottom - p.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void NoteWindow::PicturesChanged() {
  SkinnedWindow::PicturesChanged();
  ClipBodyEditor();
}

void NoteWindow::ClipBodyEditor() {
  const bool menu_shows = model_.Shows(NotePicture::Menu);
  if (menu_shows == body_clipped_) return;
  body_clipped_ = menu_shows;
  const RECT editor = ToPixelRect(kBodyEditorRect);
  UniqueRegion region(::CreateRectRgn(0, 0, editor.right - editor.left, editor.bottom - editor.top));
  if (menu_shows) {
    const RECT menu = ToPixelRect(kMenuPlace);
    UniqueRegion hole(::CreateRectRgn(menu.left - editor.left, menu.top - editor.top,
                                      menu.right - editor.left, menu.bottom - editor.top));
    ::CombineRgn(region.get(), region.get(), hole.get(), RGN_DIFF);
  }
  ::SetWindowRgn(body_editor_, region.release(), TRUE);  // the window owns the region now
}

TwipRect NoteWindow::Bounds() const {
  RECT r{};
  ::GetWindowRect(hwnd(), &r);
  return {ToTwips(r.left), ToTwips(r.top), ToTwips(r.right - r.left), ToTwips(r.bottom - r.top)};
}

void NoteWindow::MoveTo(TwipPoint p) {
  ::SetWindowPos(hwnd(), nullptr, ToPixels(p.x), ToPixels(p.y), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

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
  const UserSkin result = LoadUserSkin(path, kKeyColour, &user_skin_);
  ::InvalidateRect(hwnd(), nullptr, FALSE);
  return result;
}

void NoteWindow::SetTitleColour(std::optional<Colour> colour) {
  title_colour_ = colour.value_or(Colour::FromRgb(0, 0, 0));
  ::InvalidateRect(hwnd(), nullptr, FALSE);
  ::InvalidateRect(title_editor_, nullptr, TRUE);
}

void NoteWindow::ControlsChanged() {
  for (const Field f : {Field::Title, Field::Body}) {
    const TextControls& c = f == Field::Title ? model_.title() : model_.body();
    const std::wstring text = ToWide(c.label);
    if (WindowText(Label(f)) != text) ::SetWindowTextW(Label(f), text.c_str());
    PlaceChild(Label(f), model_.LabelRect(f));
    ::ShowWindow(Label(f), c.editing ? SW_HIDE : SW_SHOWNA);
    const HWND editor = Editor(f);
    if (!c.editing && ::GetFocus() == editor) ::SetFocus(hwnd());
    ::ShowWindow(editor, c.editing ? SW_SHOWNA : SW_HIDE);
  }
  ClipBodyEditor();
  ::InvalidateRect(hwnd(), nullptr, FALSE);
}

std::u16string NoteWindow::EditorText(Field field) const {
  return FromWide(WindowText(Editor(field)));
}

void NoteWindow::SetEditorText(Field field, std::u16string_view text) {
  ::SetWindowTextW(Editor(field), ToWide(text).c_str());
}

void NoteWindow::FocusEditor(Field field) {
  const HWND editor = Editor(field);
  ::SetFocus(editor);
  const int length = ::GetWindowTextLengthW(editor);
  ::SendMessageW(editor, EM_SETSEL, static_cast<WPARAM>(length), static_cast<LPARAM>(length));
}

void NoteWindow::ShowMessage(std::u16string_view text, std::u16string_view caption,
                             MessageIcon icon) {
  ::MessageBoxW(hwnd(), ToWide(text).c_str(), ToWide(caption).c_str(),
                MB_OK | IconFlags(icon) | MB_SETFOREGROUND | MB_TOPMOST);
}

bool NoteWindow::AskOkCancel(std::u16string_view text, std::u16string_view caption) {
  return ::MessageBoxW(hwnd(), ToWide(text).c_str(), ToWide(caption).c_str(),
                       MB_OKCANCEL | MB_ICONQUESTION | MB_SETFOREGROUND | MB_TOPMOST) == IDOK;
}

void NoteWindow::StartTimer(NoteTimer timer) { StartWindowTimer(TimerIdOf(timer)); }
void NoteWindow::StopTimer(NoteTimer timer) { StopWindowTimer(TimerIdOf(timer)); }
void NoteWindow::EndProgram() { ::PostQuitMessage(0); }

void NoteWindow::PaintBackground(HDC dc, const RECT&) const {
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
    skin_->DrawExact(dc, {0, 0, skin_->width(), skin_->height()});
  }
  for (const Field f : {Field::Title, Field::Body}) {
    const TextControls& c = f == Field::Title ? model_.title() : model_.body();
    if (!c.editing) DrawLabel(dc, f);
  }
  // The menu bar lies above the body label; its icons are buttons, drawn above it.
  if (model_.menu_bar_shown()) {
    if (!menu_bar_) menu_bar_ = Picture::Load(ToWide(kMenuBarPicture));
    if (menu_bar_) {
      const RECT bar = ToPixelRect(kMenuBarRect);
      menu_bar_->Draw(dc, {bar.left, bar.top, bar.left + menu_bar_->width(),
                           bar.top + menu_bar_->height()});
    }
  }
}

void NoteWindow::DrawLabel(HDC dc, Field field) const {
  const TextControls& c = field == Field::Title ? model_.title() : model_.body();
  if (c.label.empty()) return;
  SelectedObject font(dc, field == Field::Title ? title_font_.get() : body_font_.get());
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, field == Field::Title ? title_colour_.bgr : kBodyTextColour);
  RECT r = ToPixelRect(model_.LabelRect(field));
  const UINT format = DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL |
                      (field == Field::Title ? DT_CENTER : DT_LEFT);
  const std::wstring text = ToWide(c.label);
  ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, format);
}

LRESULT NoteWindow::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT:
      PaintAroundEditors();
      return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      layer().Relay(message, wparam, lparam);
      ::SetCapture(hwnd());
      model_.OnPress(ClientTwips(lparam), MouseButtonOf(message));
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      layer().Relay(message, wparam, lparam);
      if (::GetCapture() == hwnd() && !(wparam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)))
        ::ReleaseCapture();
      model_.OnRelease(ClientTwips(lparam), MouseButtonOf(message));
      return 0;
    case WM_SETCURSOR:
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
      return reinterpret_cast<LRESULT>(editor_brush_.get());
    }
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_ENDSESSION:
      if (wparam) model_.Unload();
      return 0;
    case WM_DESTROY:
      model_.Unload();
      return 0;
    case kUnloadReminderMessage:
      if (unload_reminder_) unload_reminder_();
      return 0;
  }
  return SkinnedWindow::HandleMessage(message, wparam, lparam);
}

}  // namespace norvella::personal_note::win
