// Stands in for the browser and the document viewer: the tests make it the handler of web
// addresses, and it appends what it was asked to open, one line of UTF-8 per start, to the file
// "opened_addresses.txt" beside itself (whoever starts it: the shell may run it from another
// process, with another environment).
#include <windows.h>

#include <string>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR arguments, int) {
  wchar_t own[MAX_PATH] = {};
  const DWORD n = ::GetModuleFileNameW(nullptr, own, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return 1;
  std::wstring file(own, n);
  file.resize(file.rfind(L'\\') + 1);
  file += L"opened_addresses.txt";
  std::wstring target = arguments;
  if (target.size() >= 2 && target.front() == L'"' && target.back() == L'"')
    target = target.substr(1, target.size() - 2);
  target += L"\n";
  const int size =
      ::WideCharToMultiByte(CP_UTF8, 0, target.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string line(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, target.c_str(), -1, line.data(), size, nullptr, nullptr);
  line.resize(line.size() - 1);
  const HANDLE out =
      ::CreateFileW(file.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (out == INVALID_HANDLE_VALUE) return 1;
  DWORD written = 0;
  ::WriteFile(out, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  ::CloseHandle(out);
  return 0;
}
