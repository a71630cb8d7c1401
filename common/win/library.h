#pragma once
// A function of a system library that is loaded when the function is first wanted: each library a
// program imports is loaded, with whatever it imports in turn, before the program shows anything.
#include <windows.h>
#include <objbase.h>

namespace norvella::win {

// The function `name` of `library`, loading the library (it then stays loaded); nothing when either
// is missing. Keep the result in a static: the lookup is done once.
template <typename Function>
Function LibraryFunction(const wchar_t* library, const char* name) {
  const HMODULE module = ::LoadLibraryW(library);
  if (!module) return nullptr;
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(::GetProcAddress(module, name)));
}

// COM on the program's one UI thread, started when a shell dialog or ShellExecute is first wanted
// (they may host shell extensions, which need it): ole32 is loaded then, not at every start.
inline void StartComForShell() {
  static const bool started = [] {
    using CoInitializeExFunction = HRESULT(WINAPI*)(LPVOID, DWORD);
    const auto co_initialize_ex =
        LibraryFunction<CoInitializeExFunction>(L"ole32.dll", "CoInitializeEx");
    return co_initialize_ex &&
           SUCCEEDED(co_initialize_ex(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
  }();
  (void)started;
}

}  // namespace norvella::win
