#include "common/win/tray_icon.h"

#include <shellapi.h>

#include "common/win/library.h"
#include "common/win/wide.h"

namespace norvella::win {
namespace {

using NotifyFunction = BOOL(WINAPI*)(DWORD, PNOTIFYICONDATAW);

// The XP-era record: its size tells every Windows from 2000 on which fields it holds.
constexpr DWORD kRecordSize = NOTIFYICONDATAW_V2_SIZE;
constexpr size_t kTipLength = 64;  // with the closing NUL

}  // namespace

UINT TrayIcon::TaskbarCreatedMessage() {
  static const UINT message = ::RegisterWindowMessageW(L"TaskbarCreated");
  return message;
}

bool TrayIcon::Notify(DWORD what) {
  static const auto notify = LibraryFunction<NotifyFunction>(L"shell32.dll", "Shell_NotifyIconW");
  if (!notify) return false;
  NOTIFYICONDATAW data{};
  data.cbSize = kRecordSize;
  data.hWnd = window_;
  data.uID = id_;
  data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data.uCallbackMessage = callback_message_;
  data.hIcon = icon_;
  tip_.copy(data.szTip, kTipLength - 1);
  return notify(what, &data) != FALSE;
}

bool TrayIcon::Show(std::u16string_view tip) {
  tip_ = ToWide(tip.substr(0, kTipLength - 1));
  if (shown_ && Notify(NIM_MODIFY)) return true;
  shown_ = Notify(NIM_ADD);
  return shown_;
}

void TrayIcon::Remove() {
  if (!shown_) return;
  Notify(NIM_DELETE);
  shown_ = false;
}

void TrayIcon::OnTaskbarCreated() {
  if (shown_) shown_ = Notify(NIM_ADD);
}

}  // namespace norvella::win
