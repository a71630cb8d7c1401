#include "common/win/win32_clock.h"

#include <windows.h>

#include "common/win/wide.h"

namespace norvella::win {

LocalTime Win32Clock::Now() const {
  SYSTEMTIME t{};
  ::GetLocalTime(&t);
  return {t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond};
}

std::u16string Win32Clock::DateTimeText(const LocalTime& time) const {
  SYSTEMTIME t{};
  t.wYear = static_cast<WORD>(time.year);
  t.wMonth = static_cast<WORD>(time.month);
  t.wDay = static_cast<WORD>(time.day);
  t.wHour = static_cast<WORD>(time.hour);
  t.wMinute = static_cast<WORD>(time.minute);
  t.wSecond = static_cast<WORD>(time.second);
  wchar_t date[80] = {};
  wchar_t clock[80] = {};
  ::GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &t, nullptr, date, 80);
  ::GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &t, nullptr, clock, 80);
  return FromWide(std::wstring(date) + L" " + clock);
}

}  // namespace norvella::win
