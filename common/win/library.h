#pragma once
// A function of a system library that is loaded when the function is first wanted: each library a
// program imports is loaded, with whatever it imports in turn, before the program shows anything.
#include <windows.h>

namespace norvella::win {

// The function `name` of `library`, loading the library (it then stays loaded); nothing when either
// is missing. Keep the result in a static: the lookup is done once.
template <typename Function>
Function LibraryFunction(const wchar_t* library, const char* name) {
  const HMODULE module = ::LoadLibraryW(library);
  if (!module) return nullptr;
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(::GetProcAddress(module, name)));
}

}  // namespace norvella::win
