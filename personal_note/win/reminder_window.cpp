/*
 * Connects the Reminder model to a Win32 window. The model speaks through the ReminderView methods
 * (state, timers, tray icon, messages, Unload), and the window turns pointer, tray, command,
 * cursor and activation messages back into model calls. Create must succeed before any of these
 * are used: it registers the class, centres the frame, binds the OK and Cancel pictures, adds the
 * tray icon and the child controls, and ties both timers to model_.OnTimer. Unload only hides the
 * window and stops its work; destroying it is left to the note window, reached by a posted
 * message.
 */
#include "personal_note/win/reminder_window.h"

#include "common/win/dpi.h"
#include "common/win/mouse.h"
#include "common/win/wide.h"
#include "common/win/window_text.h"
#include "personal_note/texts.h"
#include "personal_note/win/control_ids.h"
#include "personal_note/win/note_window.h"

namespace norvella::personal_note::win {

using namespace norvella::win;

namespace {

using C = ReminderCtl;

// Writes only when the text differs, so an unchanged state leaves the control as it is.
void SetText(ControlSet& controls, C control, const std::u16string& text) {
  if (controls.Text(control) != text) controls.SetText(control, text);
}

// Every picture button here shifts its picture while pressed and shows the hand pointer.
ImageButton OffsetButton(TwipRect place) {
  ImageButton b;
  b.place = place;
  b.press = PressStyle::Offset;
  b.hand_cursor = true;
  return b;
}

}  // namespace

ReminderWindow::ReminderWindow(ReminderServices services, ReminderFlags& flags,
                               std::function<void()> show_note, HWND note)
    : model_(*this, std::move(services), flags, std::move(show_note)), note_(note) {
  // The ids handed out here are the ones Create later uses to bind each button's two pictures.
  ok_ = buttons_.Add(OffsetButton(kReminderOkPlace));
  cancel_ = buttons_.Add(OffsetButton(kReminderCancelPlace));
}

ReminderWindow::~ReminderWindow() {
  tray_.reset();  // the icon goes before its window
}

bool ReminderWindow::Create() {
  const HINSTANCE instance = ::GetModuleHandleW(nullptr);
  const HICON icon = ::LoadIconW(instance, MAKEINTRESOURCEW(1));  // shared: not destroyed
  // A failed registration makes Create fail before any window exists.
  if (!RegisterOnce({kReminderClass, 0, nullptr, icon, icon})) return false;
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
  // The client size in twips is turned into pixels, then widened to the outer frame for this style
  // with no menu, so the client area keeps kReminderClientSize.
  RECT frame = ToPixelRect({0, 0, kReminderClientSize.width, kReminderClientSize.height});
  ::AdjustWindowRectEx(&frame, style, FALSE, 0);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  // Centres on the primary screen: a 400-pixel-wide frame on a 1920-pixel screen gets left = (1920
  // - 400) / 2 = 760; only left and top are used from this rectangle.
  const RECT bounds{(::GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                    (::GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0};
  const RECT placed{bounds.left, bounds.top, bounds.left + width, bounds.top + height};
  if (!WindowBase::Create(kReminderClass, text::kReminderCaption, style, 0, placed, nullptr))
    return false;
  // The layer is bound to the window first, since the pictures are set on it.
  layer_.Create(hwnd());
  layer_.SetPictures(ok_, u"ok", u"ok2");
  layer_.SetPictures(cancel_, u"cancel", u"cancel2");
  // The tray icon is bound to hwnd(), so it can only be made once the window exists.
  tray_.emplace(hwnd(), kTrayIconId, kTrayMessage, icon);

  // Child ids count up from kReminderFirstId; WM_COMMAND maps them back through IndexOfId.
  if (!controls_.Create(
          hwnd(), ReminderControls(),
          {.first_id = kReminderFirstId, .wait_for_hidden_panels = false, .made = {}}))
    return false;
  // Each timer is registered once here; StartTimer and StopTimer switch it by the same TimerIdOf
  // id, and each tick reaches the model with its own kind.
  for (ReminderTimer t : {ReminderTimer::Clock, ReminderTimer::Tray})
    AddTimer(TimerIdOf(t), IntervalMs(t), [this, t] { model_.OnTimer(t); });
  return true;
}

void ReminderWindow::StateChanged() {
  const ReminderState& s = model_.state();
  // As with SetText, the caption is written only when it differs.
  if (WindowText(hwnd()) != s.caption) SetWindowTextTo(hwnd(), s.caption);
  SetText(controls_, C::ClockLine, s.clock_line);
  // Chosen without the lists' notifications: nothing comes back to the model.
  const std::pair<C, int> lists[] = {
      {C::Hour, s.hour}, {C::Minute, s.minute}, {C::Month, s.month}, {C::Day, s.day}};
  for (const auto& [list, position] : lists) {
    // Skipping an unchanged position keeps the list from being reset.
    if (controls_.ListIndex(list) != position) controls_.SetListIndex(list, position);
  }
  controls_.SetChecked(C::DateOption, s.date_option);
  controls_.SetEnabled(C::Hour, s.TimeListsEnabled());
  controls_.SetEnabled(C::Minute, s.TimeListsEnabled());
  controls_.SetEnabled(C::DateOption, !s.locked);
  controls_.SetEnabled(C::Month, s.DateListsEnabled());
  controls_.SetEnabled(C::Day, s.DateListsEnabled());
  controls_.SetVisible(C::Stop, s.stop_shown);
}

void ReminderWindow::ShowWindow() {
  ::ShowWindow(hwnd(), SW_SHOW);
  ::SetForegroundWindow(hwnd());
}

void ReminderWindow::HideWindow() { ::ShowWindow(hwnd(), SW_HIDE); }

// A window that is not yet made or is hidden never takes the keys.
bool ReminderWindow::TakeDialogKey(MSG& msg) {
  return hwnd() && ::IsWindowVisible(hwnd()) && ::IsDialogMessageW(hwnd(), &msg);
}

void ReminderWindow::StartTimer(ReminderTimer timer) { StartWindowTimer(TimerIdOf(timer)); }
void ReminderWindow::StopTimer(ReminderTimer timer) { StopWindowTimer(TimerIdOf(timer)); }

void ReminderWindow::ShowTrayIcon(std::u16string_view tip) {
  if (tray_) tray_->Show(tip);
}

void ReminderWindow::RemoveTrayIcon() {
  if (tray_) tray_->Remove();
}

void ReminderWindow::ShowMessage(std::u16string_view text, std::u16string_view caption,
                                 MessageIcon icon) {
  // Any other icon kind gives a box without an icon.
  const UINT flags = icon == MessageIcon::Warning       ? MB_ICONWARNING
                     : icon == MessageIcon::Information ? MB_ICONINFORMATION
                                                        : 0;
  // Foreground and topmost keep the box in front even when the reminder window is hidden.
  ShowMessageBox(hwnd(), text, caption, MB_OK | flags | MB_SETFOREGROUND | MB_TOPMOST);
}

void ReminderWindow::Unload() {
  // A second Unload does nothing, so the message is posted at most once.
  if (unloading_) return;
  unloading_ = true;
  ::ShowWindow(hwnd(), SW_HIDE);
  RemoveTrayIcon();
  StopTimer(ReminderTimer::Clock);
  StopTimer(ReminderTimer::Tray);
  // The window is destroyed by the note, once the message that asked for this is handled.
  ::PostMessageW(note_, kUnloadReminderMessage, 0, 0);
}

void ReminderWindow::Paint(HDC dc) const {
  RECT client{};
  ::GetClientRect(hwnd(), &client);
  ::FillRect(dc, &client, ::GetSysColorBrush(COLOR_BTNFACE));
  layer_.Paint(dc);
}

void ReminderWindow::OnPointer(UINT message, LPARAM lparam) {
  const TwipPoint point = ClientTwips(lparam);
  switch (message) {
    case WM_MOUSEMOVE:
      // While a button is held, moving the pointer changes no hot state; the capture keeps the
      // release coming here.
      if (buttons_.pressed()) return;
      if (!buttons_.HotAt(point)) {
        buttons_.RestoreAll();
        buttons_.OnPointerOverNormal(point);
      }
      break;
    case WM_LBUTTONDOWN:
      // Capture is taken only when the press hits a button, so its release arrives even outside
      // the window.
      if (buttons_.Press(point)) ::SetCapture(hwnd());
      break;
    case WM_LBUTTONUP: {
      // The capture is let go before the model acts on OK or Cancel.
      if (::GetCapture() == hwnd()) ::ReleaseCapture();
      const ImageButtonSet::Release release = buttons_.ReleaseAt(point, MouseButton::Left);
      ::InvalidateRect(hwnd(), nullptr, FALSE);
      if (release.action && release.button == ok_) model_.Ok();
      if (release.action && release.button == cancel_) model_.Cancel();
      return;
    }
  }
  ::InvalidateRect(hwnd(), nullptr, FALSE);
}

LRESULT ReminderWindow::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  // Paint and control colour messages are answered before anything else.
  if (LRESULT result = 0; HandlePaintMessage(message, wparam, &result)) return result;
  if (LRESULT result = 0; controls_.AnswerColours(message, wparam, lparam, &result)) return result;
  // The taskbar's message is registered at run time, so it cannot be a case label; the icon is
  // added again when the taskbar is made anew.
  if (message == TrayIcon::TaskbarCreatedMessage() && tray_) {
    tray_->OnTaskbarCreated();
    return 0;
  }
  switch (message) {
    case kTrayMessage:
      // Every notification of the icon, the pointer passing over it included, restores.
      model_.OnTrayNotification();
      return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
      OnPointer(message, lparam);
      return 0;
    case WM_SETCURSOR: {
      const HWND over = reinterpret_cast<HWND>(wparam);
      HCURSOR hand = nullptr;
      // Over the client area the layer picks the cursor by position; over a child that shows a
      // hand, the layer's hand or the system hand is used; with no hand the default handler sets
      // the cursor.
      if (over == hwnd() && LOWORD(lparam) == HTCLIENT)
        hand = layer_.CursorAt(PointerInClient(hwnd()));
      else if (controls_.ShowsHand(over))
        hand = layer_.hand() ? layer_.hand() : ::LoadCursorW(nullptr, IDC_HAND);
      if (hand) {
        ::SetCursor(hand);
        return TRUE;
      }
      break;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wparam);
      const int code = HIWORD(wparam);
      // Enter and Esc, turned by IsDialogMessageW into IDOK and IDCANCEL, do what the picture
      // buttons do.
      if (id == IDOK) {
        model_.Ok();
        return 0;
      }
      if (id == IDCANCEL) {
        model_.Cancel();
        return 0;
      }
      const std::optional<ControlIndex> index = controls_.IndexOfId(id);
      // Ids of no known control are ignored.
      if (!index) return 0;
      const C control = index->As<C>();
      if (control == C::DateOption && code == BN_CLICKED)
        model_.SetDateOption(controls_.Checked(C::DateOption));
      else if (control == C::Stop && code == STN_CLICKED)
        model_.StopReminder();
      else if (code == CBN_SELCHANGE) {
        const int position = controls_.ListIndex(control);
        // Any list control other than hour, minute or month is taken as the day list.
        const ReminderList list = control == C::Hour     ? ReminderList::Hour
                                  : control == C::Minute ? ReminderList::Minute
                                  : control == C::Month  ? ReminderList::Month
                                                         : ReminderList::Day;
        // A position of -1 (nothing chosen) is not passed on.
        if (position >= 0) model_.Select(list, position);
      }
      return 0;
    }
    case WM_ACTIVATE:
      // The focus goes back to the control that had it, at first to the hour list.
      if (LOWORD(wparam) == WA_INACTIVE) {
        const HWND focus = ::GetFocus();
        if (focus && ::IsChild(hwnd(), focus)) focused_ = focus;
      } else if (HIWORD(wparam)) {  // minimised: the window itself takes the keys
        break;
      } else {
        HWND to = focused_;
        // A remembered control that is gone or disabled gives way to the first tab stop, and with
        // none the window keeps the focus.
        if (!to || !::IsWindow(to) || !::IsWindowEnabled(to))
          to = ::GetNextDlgTabItem(hwnd(), nullptr, FALSE);
        ::SetFocus(to ? to : hwnd());
      }
      return 0;
    case WM_CLOSE:  // the close box cancels
      model_.Cancel();
      return 0;
  }
  return DefaultHandler(message, wparam, lparam);
}

}  // namespace norvella::personal_note::win
