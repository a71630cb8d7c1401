#include "common/win/win32_desktop.h"

#include <commdlg.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "common/win/handles.h"
#include "common/win/library.h"
#include "common/win/wide.h"

namespace norvella::win {
namespace {

// Another program may hold the clipboard for a moment.
bool OpenClipboardPatiently(HWND owner) {
  for (int attempt = 0; attempt < 10; ++attempt) {
    if (::OpenClipboard(owner)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// comdlg32 brings shell32 and the printing libraries with it: loaded when a dialog is first
// wanted, not at every start of a program that may never show one.
decltype(&::GetSaveFileNameW) GetSaveFileNameFunction() {
  static const auto function =
      LibraryFunction<decltype(&::GetSaveFileNameW)>(L"comdlg32.dll", "GetSaveFileNameW");
  return function;
}

}  // namespace

std::optional<std::u16string> Win32Clipboard::Text() const {
  const ClipboardScope clipboard(OpenClipboardPatiently(owner_));
  if (!clipboard.open()) return std::nullopt;
  HANDLE data = ::GetClipboardData(CF_UNICODETEXT);
  if (!data) return std::u16string();  // no text on it
  const GlobalLockScope<const wchar_t> text(data);
  if (!text.get()) return std::nullopt;
  const size_t limit = ::GlobalSize(data) / sizeof(wchar_t);
  size_t length = 0;
  while (length < limit && text.get()[length]) ++length;
  return FromWide(std::wstring_view(text.get(), length));
}

bool Win32Clipboard::SetText(std::u16string_view text) {
  // The text is in its memory before the clipboard is opened and emptied: a failure here leaves
  // what the clipboard held.
  UniqueGlobalMemory memory(::GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t)));
  if (!memory) return false;
  {
    const GlobalLockScope<wchar_t> target(memory.get());
    if (!target.get()) return false;
    std::memcpy(target.get(), text.data(), text.size() * sizeof(wchar_t));
    target.get()[text.size()] = L'\0';
  }
  const ClipboardScope clipboard(OpenClipboardPatiently(owner_));
  if (!clipboard.open() || !::EmptyClipboard()) return false;
  if (!::SetClipboardData(CF_UNICODETEXT, memory.get())) return false;
  memory.release();  // the clipboard owns the memory now
  return true;
}

bool Win32KeyState::DownOrPressedSinceLastQuery(int virtual_key) {
  return ::GetAsyncKeyState(virtual_key) != 0;
}

bool Win32ProcessStarter::Start(std::u16string_view program_path) {
  const std::wstring path = ToWide(program_path);
  std::wstring command = L"\"" + path + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION process{};
  const size_t slash = path.find_last_of(L'\\');
  const std::wstring folder = slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
  if (!::CreateProcessW(path.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &startup, &process))
    return false;
  const UniqueHandle thread(process.hThread);
  const UniqueHandle started(process.hProcess);
  return true;
}

std::u16string Win32SaveDialog::Show(const SaveDialogOptions& options) {
  // "description NUL pattern NUL ... NUL"
  std::wstring filter;
  for (const FileFilter& f : options.filters) {
    filter += ToWide(f.description);
    filter += L'\0';
    filter += ToWide(f.pattern);
    filter += L'\0';
  }
  filter += L'\0';
  std::wstring file(32768, L'\0');
  const std::wstring folder = ToWide(options.initial_folder);
  const std::wstring title = ToWide(options.title);
  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = owner_;
  ofn.hInstance = ::GetModuleHandleW(nullptr);
  ofn.lpstrFilter = filter.c_str();
  ofn.lpstrFile = file.data();
  ofn.nMaxFile = static_cast<DWORD>(file.size());
  ofn.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  ofn.lpstrTitle = title.c_str();
  ofn.Flags = OFN_EXPLORER | OFN_HIDEREADONLY;  // no overwrite question, no default extension
  const auto get_save_file_name = GetSaveFileNameFunction();
  StartComForShell();
  if (!get_save_file_name || !get_save_file_name(&ofn)) return {};
  return FromWide(file.c_str());
}

}  // namespace norvella::win
