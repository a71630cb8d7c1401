#include "personal_note/win/reminder_window.h"

#include "common/win/dpi.h"
#include "common/win/mouse.h"
#include "common/win/wide.h"
#include "personal_note/texts.h"
#include "personal_note/win/control_ids.h"
#include "personal_note/win/note_window.h"

namespace norvella::personal_note::win {

using namespace norvella::win;

namespace {

// The client area holds every control, OK and Cancel included.
constexpr TwipSize kClientSize{5850, 3825};
constexpr TwipRect kOkPlace{1560, 3240, 1200, 375};
constexpr TwipRect kCancelPlace{3000, 3240, 1200, 375};
constexpr int kListDrop = 3000;  // a list's height with its drop-down open
constexpr COLORREF kClockGreen = RGB(0, 128, 0);

std::wstring WindowText(HWND window) {
  const int length = ::GetWindowTextLengthW(window);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  text.resize(static_cast<size_t>(::GetWindowTextW(window, text.data(), length + 1)));
  return text;
}

void SetText(HWND window, const std::u16string& text) {
  const std::wstring wide = ToWide(text);
  if (WindowText(window) != wide) ::SetWindowTextW(window, wide.c_str());
}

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
  ok_ = buttons_.Add(OffsetButton(kOkPlace));
  cancel_ = buttons_.Add(OffsetButton(kCancelPlace));
}

ReminderWindow::~ReminderWindow() {
  tray_.reset();  // the icon goes before its window
}

HWND ReminderWindow::Child(const wchar_t* cls, std::u16string_view text, DWORD style, int id,
                           const TwipRect& place, HFONT font) {
  const RECT r = ToPixelRect(place);
  const HWND w = ::CreateWindowExW(0, cls, ToWide(text).c_str(), WS_CHILD | WS_VISIBLE | style,
                                   r.left, r.top, r.right - r.left, r.bottom - r.top, hwnd(),
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                   ::GetModuleHandleW(nullptr), nullptr);
  ::SendMessageW(w, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return w;
}

bool ReminderWindow::Create() {
  const HINSTANCE instance = ::GetModuleHandleW(nullptr);
  const HICON icon = ::LoadIconW(instance, MAKEINTRESOURCEW(1));  // shared: not destroyed
  if (!RegisterOnce({kReminderClass, 0, nullptr, icon, icon})) return false;
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
  RECT frame = ToPixelRect({0, 0, kClientSize.width, kClientSize.height});
  ::AdjustWindowRectEx(&frame, style, FALSE, 0);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  const RECT bounds{(::GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                    (::GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0};
  const RECT placed{bounds.left, bounds.top, bounds.left + width, bounds.top + height};
  if (!WindowBase::Create(kReminderClass, ToWide(text::kReminderCaption).c_str(), style, 0, placed,
                          nullptr))
    return false;
  layer_.Create(hwnd());
  layer_.SetPictures(ok_, L"ok", L"ok2");
  layer_.SetPictures(cancel_, L"cancel", L"cancel2");
  tray_.emplace(hwnd(), kTrayIconId, kTrayMessage, icon);

  font_.reset(::CreateFontW(FontHeight(9), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                            DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                            CLEARTYPE_QUALITY, DEFAULT_PITCH, L"宋体"));
  stop_font_.reset(::CreateFontW(FontHeight(9), 0, 0, 0, FW_BOLD, FALSE, TRUE, FALSE,
                                 DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                 CLEARTYPE_QUALITY, DEFAULT_PITCH, L"宋体"));
  const HFONT f = font_.get();
  Child(L"STATIC", text::kReminderExplained, SS_LEFT | SS_NOPREFIX, kExplainedId,
        {240, 150, 5370, 720}, f);
  clock_line_ = Child(L"STATIC", u"", SS_LEFT | SS_NOPREFIX, kClockLineId, {240, 960, 5370, 270}, f);
  Child(L"STATIC", text::kSetLabel, SS_LEFT, kSetLabelId, {240, 1380, 600, 270}, f);
  hour_ = Child(L"COMBOBOX", u"", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, kHourListId,
                {840, 1320, 900, kListDrop}, f);
  Child(L"STATIC", text::kHourLabel, SS_LEFT, kHourLabelId, {1800, 1380, 300, 270}, f);
  minute_ = Child(L"COMBOBOX", u"", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, kMinuteListId,
                  {2160, 1320, 900, kListDrop}, f);
  Child(L"STATIC", text::kMinuteLabel, SS_LEFT, kMinuteLabelId, {3120, 1380, 300, 270}, f);
  date_option_ = Child(L"BUTTON", text::kDateOption, BS_AUTOCHECKBOX | WS_TABSTOP, kDateOptionId,
                       {240, 1800, 5370, 300}, f);
  Child(L"STATIC", text::kDateLabel, SS_LEFT, kDateLabelId, {240, 2280, 600, 270}, f);
  month_ = Child(L"COMBOBOX", u"", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, kMonthListId,
                 {840, 2220, 900, kListDrop}, f);
  Child(L"STATIC", text::kMonthLabel, SS_LEFT, kMonthLabelId, {1800, 2280, 300, 270}, f);
  day_ = Child(L"COMBOBOX", u"", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, kDayListId,
               {2160, 2220, 900, kListDrop}, f);
  Child(L"STATIC", text::kDayLabel, SS_LEFT, kDayLabelId, {3120, 2280, 300, 270}, f);
  stop_ = Child(L"STATIC", text::kStopReminder, SS_LEFT | SS_NOTIFY, kStopId,
                {4200, 2280, 1200, 270}, stop_font_.get());
  ::ShowWindow(stop_, SW_HIDE);
  Child(L"STATIC", text::kNoSuchDateWarning, SS_LEFT | SS_NOPREFIX, kNoSuchDateId,
        {240, 2700, 5370, 450}, f);
  if (!clock_line_ || !hour_ || !minute_ || !month_ || !day_ || !date_option_ || !stop_)
    return false;

  auto fill = [](HWND list, int count, auto text_of) {
    for (int i = 0; i < count; ++i)
      ::SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(text_of(i)).c_str()));
  };
  fill(hour_, kHours, TwoDigits);
  fill(minute_, kMinutes, TwoDigits);
  fill(month_, kMonths, MonthText);
  fill(day_, kDays, DayText);
  for (ReminderTimer t : {ReminderTimer::Clock, ReminderTimer::Tray})
    AddTimer(TimerIdOf(t), IntervalMs(t), [this, t] { model_.OnTimer(t); });
  return true;
}

void ReminderWindow::StateChanged() {
  const ReminderState& s = model_.state();
  updating_ = true;
  SetText(hwnd(), s.caption);
  SetText(clock_line_, s.clock_line);
  const std::pair<HWND, int> lists[] = {{hour_, s.hour}, {minute_, s.minute}, {month_, s.month},
                                        {day_, s.day}};
  for (const auto& [list, position] : lists) {
    if (::SendMessageW(list, CB_GETCURSEL, 0, 0) != position)
      ::SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(position), 0);
  }
  ::SendMessageW(date_option_, BM_SETCHECK, s.date_option ? BST_CHECKED : BST_UNCHECKED, 0);
  ::EnableWindow(hour_, s.TimeListsEnabled());
  ::EnableWindow(minute_, s.TimeListsEnabled());
  ::EnableWindow(date_option_, !s.locked);
  ::EnableWindow(month_, s.DateListsEnabled());
  ::EnableWindow(day_, s.DateListsEnabled());
  ::ShowWindow(stop_, s.stop_shown ? SW_SHOWNA : SW_HIDE);
  updating_ = false;
}

void ReminderWindow::ShowWindow() {
  ::ShowWindow(hwnd(), SW_SHOW);
  ::SetForegroundWindow(hwnd());
}

void ReminderWindow::HideWindow() { ::ShowWindow(hwnd(), SW_HIDE); }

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
  const UINT flags = icon == MessageIcon::Warning       ? MB_ICONWARNING
                     : icon == MessageIcon::Information ? MB_ICONINFORMATION
                                                        : 0;
  ::MessageBoxW(hwnd(), ToWide(text).c_str(), ToWide(caption).c_str(),
                MB_OK | flags | MB_SETFOREGROUND | MB_TOPMOST);
}

void ReminderWindow::Unload() {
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
      if (buttons_.pressed()) return;
      if (!buttons_.HotAt(point)) {
        buttons_.RestoreAll();
        buttons_.OnPointerOverNormal(point);
      }
      break;
    case WM_LBUTTONDOWN:
      if (buttons_.Press(point)) ::SetCapture(hwnd());
      break;
    case WM_LBUTTONUP: {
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
  if (LRESULT result = 0; HandlePaintMessage(message, wparam, &result)) return result;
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
      POINT p{};
      ::GetCursorPos(&p);
      ::ScreenToClient(hwnd(), &p);
      HCURSOR hand = over == stop_ ? layer_.hand() : nullptr;
      if (over == hwnd() && LOWORD(lparam) == HTCLIENT)
        hand = layer_.CursorAt({ToTwips(p.x), ToTwips(p.y)});
      if (over == stop_ && !hand) hand = ::LoadCursorW(nullptr, IDC_HAND);
      if (hand) {
        ::SetCursor(hand);
        return TRUE;
      }
      break;
    }
    case WM_CTLCOLORSTATIC: {
      const HDC dc = reinterpret_cast<HDC>(wparam);
      ::SetBkColor(dc, ::GetSysColor(COLOR_BTNFACE));
      if (reinterpret_cast<HWND>(lparam) == clock_line_) ::SetTextColor(dc, kClockGreen);
      return reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_COMMAND: {
      const int id = LOWORD(wparam);
      const int code = HIWORD(wparam);
      if (id == IDOK) model_.Ok();
      else if (id == IDCANCEL) model_.Cancel();
      else if (id == kDateOptionId && code == BN_CLICKED)
        model_.SetDateOption(::SendMessageW(date_option_, BM_GETCHECK, 0, 0) == BST_CHECKED);
      else if (id == kStopId && code == STN_CLICKED) model_.StopReminder();
      else if (code == CBN_SELCHANGE && !updating_) {
        const int position = static_cast<int>(
            ::SendMessageW(reinterpret_cast<HWND>(lparam), CB_GETCURSEL, 0, 0));
        const ReminderList list = id == kHourListId     ? ReminderList::Hour
                                  : id == kMinuteListId ? ReminderList::Minute
                                  : id == kMonthListId  ? ReminderList::Month
                                                        : ReminderList::Day;
        if (position >= 0) model_.Select(list, position);
      }
      return 0;
    }
    case WM_CLOSE:  // the close box cancels
      model_.Cancel();
      return 0;
  }
  return DefaultHandler(message, wparam, lparam);
}

}  // namespace norvella::personal_note::win
