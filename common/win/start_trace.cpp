#include "common/win/start_trace.h"

#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "common/win/handles.h"

namespace norvella::win {
namespace {

struct Mark {
  LONGLONG counter;
  SIZE_T working_set;
  const char* name;
};

struct Trace {
  std::wstring file;
  std::vector<Mark> marks;
  decltype(&::GetProcessMemoryInfo) memory_info = nullptr;
};

// The trace of this start, or nothing when nobody asked for one (or it was written).
std::unique_ptr<Trace>& Current() {
  static std::unique_ptr<Trace> trace = []() -> std::unique_ptr<Trace> {
    wchar_t file[MAX_PATH] = {};
    const DWORD length = ::GetEnvironmentVariableW(L"NORVELLA_START_TRACE", file, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return nullptr;
    auto t = std::make_unique<Trace>(Trace{file, {}, nullptr});
    t->marks.reserve(32);
    // psapi only for a traced start: the bench compares starts without it.
    if (const HMODULE psapi = ::LoadLibraryW(L"psapi.dll"))
      t->memory_info = reinterpret_cast<decltype(&::GetProcessMemoryInfo)>(
          reinterpret_cast<void (*)()>(::GetProcAddress(psapi, "GetProcessMemoryInfo")));
    return t;
  }();
  return trace;
}

void Record(Trace& trace, LARGE_INTEGER now, const char* name) {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (trace.memory_info) trace.memory_info(::GetCurrentProcess(), &counters, sizeof counters);
  trace.marks.push_back({now.QuadPart, counters.WorkingSetSize, name});
}

LARGE_INTEGER Now() {
  LARGE_INTEGER now{};
  ::QueryPerformanceCounter(&now);
  return now;
}

}  // namespace

void StartMark(const char* name) {
  const LARGE_INTEGER now = Now();  // before the first mark sets the trace up
  if (const std::unique_ptr<Trace>& trace = Current()) Record(*trace, now, name);
}

void EndStartTrace(const char* name) {
  const LARGE_INTEGER now = Now();
  std::unique_ptr<Trace>& trace = Current();
  if (!trace) return;
  Record(*trace, now, name);
  LARGE_INTEGER frequency{};
  ::QueryPerformanceFrequency(&frequency);
  std::string text;
  char line[160];
  for (const Mark& m : trace->marks) {
    std::snprintf(line, sizeof line, "%lld %lld %llu %s\n", static_cast<long long>(m.counter),
                  static_cast<long long>(frequency.QuadPart),
                  static_cast<unsigned long long>(m.working_set), m.name);
    text += line;
  }
  UniqueFile file(::CreateFileW(trace->file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD written = 0;
  if (file)
    ::WriteFile(file.get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  trace.reset();
}

}  // namespace norvella::win
