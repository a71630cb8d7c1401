// Start-up, memory and idle cost of NorvellaB, NorvellaA, Scrivlet and NVGuide under Wine, each
// beside its yardstick in the same run: a bare layered Win32 window for the notes and the hub,
// Wine's own Notepad for Scrivlet.
//
//   startup_bench [rounds] [idle seconds]
//
// 1. Start-up: the programs are started in turn, round after round (interleaved, so that all of
//    them see the same machine), and timed from CreateProcess to their window being visible and
//    to their first wait for input (WaitForInputIdle: the window and its controls painted).
//    600 ms later the working set is read (Wine reports private bytes as 0). Medians.
// 2. Where the start goes: the suite's programs record their own start steps when
//    NORVELLA_START_TRACE names a file (common/win/start_trace.h); a few more starts of each
//    give the medians of every step, in time and in working set.
// 3. Where the memory goes: the resident pages of each mapping of the program's Unix process
//    (/proc/<pid>/smaps, read through Wine's Z: drive), against the bare window's; and the
//    modules loaded in the process that the bare window does not load, with their image sizes.
// 4. Idle cost: each program once more, left alone; its own CPU time (GetProcessTimes) and the
//    Wine server's (/proc/<pid>/stat of wineserver) over the given seconds after its window shows.
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/win/handles.h"
#include "common/win/registry_settings_store.h"

namespace {

using norvella::win::UniqueFile;
using norvella::win::UniqueHandle;

constexpr int kTraceStarts = 5;
constexpr DWORD kSettleMs = 600;  // the note's toast has faded, the timers run

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

LONGLONG Counter() {
  LARGE_INTEGER now{};
  ::QueryPerformanceCounter(&now);
  return now.QuadPart;
}

double MsBetween(LONGLONG from, LONGLONG to) {
  LARGE_INTEGER frequency{};
  ::QueryPerformanceFrequency(&frequency);
  return static_cast<double>(to - from) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

std::string Narrow(std::wstring_view text) {
  const int n = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                      nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n,
                        nullptr, nullptr);
  return out;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// ---------------------------------------------------------------------------------------------
// The Unix side, read through Wine's Z: drive.

std::string ReadUnixFile(const std::string& path) {
  std::wstring windows = L"Z:";
  for (char c : path) windows += c == '/' ? L'\\' : static_cast<wchar_t>(c);
  UniqueFile file(::CreateFileW(windows.c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, 0, nullptr));
  if (!file) return {};
  std::string text;
  char buffer[65536];
  DWORD got = 0;
  while (::ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr) && got > 0)
    text.append(buffer, got);
  return text;
}

// Field `index` (1-based, as proc(5) counts) of /proc/<pid>/stat.
unsigned long long StatField(const std::string& stat, int index) {
  const size_t close = stat.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  for (int i = 3; fields >> field; ++i)  // field 3, the state, follows the name
    if (i == index) return std::strtoull(field.c_str(), nullptr, 10);
  return 0;
}

// The Unix process of this Wine prefix whose command line names `name`, the newest when there
// are several (a terminated one may linger a moment); 0 when there is none.
int UnixPidOf(const std::string& name) {
  const char* prefix = std::getenv("WINEPREFIX");
  if (!prefix) return 0;
  const std::string wanted_env = std::string("WINEPREFIX=") + prefix + '\0';
  const std::string wanted_name = Lower(name);
  WIN32_FIND_DATAW found{};
  const HANDLE search = ::FindFirstFileW(L"Z:\\proc\\*", &found);
  if (search == INVALID_HANDLE_VALUE) return 0;
  int pid = 0;
  unsigned long long newest = 0;
  do {
    const std::wstring entry = found.cFileName;
    if (entry.empty() ||
        !std::all_of(entry.begin(), entry.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; }))
      continue;
    const std::string dir = "/proc/" + Narrow(entry);
    if (Lower(ReadUnixFile(dir + "/cmdline")).find(wanted_name) == std::string::npos) continue;
    if (ReadUnixFile(dir + "/environ").find(wanted_env) == std::string::npos) continue;
    const std::string stat = ReadUnixFile(dir + "/stat");
    const size_t close = stat.rfind(')');
    if (close == std::string::npos || stat.size() < close + 3 || stat[close + 2] == 'Z') continue;
    const unsigned long long started = StatField(stat, 22);
    if (pid == 0 || started >= newest) {
      pid = std::stoi(Narrow(entry));
      newest = started;
    }
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
  return pid;
}

// User and system CPU time of a Unix process, in seconds.
double UnixCpuSeconds(int pid) {
  const std::string stat = ReadUnixFile("/proc/" + std::to_string(pid) + "/stat");
  return static_cast<double>(StatField(stat, 14) + StatField(stat, 15)) / 100.0;  // USER_HZ
}

// Resident kilobytes of each mapping of a Unix process, by file name ("[anon]" for anonymous).
std::map<std::string, double> ResidentByMapping(int pid) {
  std::map<std::string, double> kb;
  std::istringstream lines(ReadUnixFile("/proc/" + std::to_string(pid) + "/smaps"));
  std::string line, mapping = "[anon]";
  while (std::getline(lines, line)) {
    if (line.empty()) continue;
    const size_t dash = line.find('-');
    const bool header =
        dash != std::string::npos && dash > 0 &&
        std::all_of(line.begin(), line.begin() + static_cast<ptrdiff_t>(dash),
                    [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }) &&
        line.find(' ') > dash;
    if (header) {
      std::istringstream f(line);
      std::string range, perms, offset, device, inode;
      f >> range >> perms >> offset >> device >> inode;
      std::string path;
      std::getline(f, path);
      path.erase(0, path.find_first_not_of(' '));
      if (path.empty()) path = "[anon]";
      mapping = path.substr(path.find_last_of('/') + 1);
      if (mapping.empty()) mapping = path;
    } else if (line.rfind("Rss:", 0) == 0) {
      kb[mapping] += std::atof(line.c_str() + 4);
    }
  }
  return kb;
}

std::string LoadAverage() {
  const std::string text = ReadUnixFile("/proc/loadavg");
  return text.substr(0, text.find(' ', text.find(' ', text.find(' ') + 1) + 1));
}

// ---------------------------------------------------------------------------------------------
// Starting a program and waiting for its window.

struct Program {
  std::string label;
  std::wstring exe;
  std::wstring arguments;
  std::wstring title;             // the window that counts as started
  std::function<void()> prepare;  // before every start
  bool traced = false;            // records its start steps (a program of the suite)
};

struct Module {
  std::string name;
  double size_kb = 0;
};

struct Sample {
  double visible_ms = 0;
  double ready_ms = 0;
  double working_set_mb = 0;
  double peak_mb = 0;
};

struct FindData {
  const wchar_t* title;
  bool found = false;
};

// Over the windows of the program's main thread only: every question about a window of another
// process is a call to the Wine server, which the starting program waits for too.
BOOL CALLBACK FindVisible(HWND hwnd, LPARAM lparam) {
  auto* data = reinterpret_cast<FindData*>(lparam);
  if (!::IsWindowVisible(hwnd)) return TRUE;
  wchar_t title[128] = {};
  ::GetWindowTextW(hwnd, title, 128);
  if (wcscmp(title, data->title) != 0) return TRUE;
  data->found = true;
  return FALSE;
}

// A started program: visible, then left to settle; ended when the object goes.
class Started {
 public:
  Started(const Program& program, const std::wstring& trace_file) {
    if (!trace_file.empty()) ::SetEnvironmentVariableW(L"NORVELLA_START_TRACE", trace_file.c_str());
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    std::wstring command = L"\"" + program.exe + L"\"";
    if (!program.arguments.empty()) command += L" " + program.arguments;
    const std::wstring folder = program.exe.substr(0, program.exe.find_last_of(L'\\'));
    start_ = Counter();
    const BOOL ok = ::CreateProcessW(program.exe.c_str(), command.data(), nullptr, nullptr, FALSE,
                                     0, nullptr, folder.c_str(), &si, &pi);
    if (!trace_file.empty()) ::SetEnvironmentVariableW(L"NORVELLA_START_TRACE", nullptr);
    if (!ok) {
      std::fprintf(stderr, "bench: cannot start %s (error %lu)\n", Narrow(program.exe).c_str(),
                   ::GetLastError());
      std::exit(1);
    }
    process_.reset(pi.hProcess);
    ::CloseHandle(pi.hThread);
    FindData data{program.title.c_str()};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!data.found) {
      ::EnumThreadWindows(pi.dwThreadId, FindVisible, reinterpret_cast<LPARAM>(&data));
      if (data.found) break;
      if (std::chrono::steady_clock::now() > deadline) {
        std::fprintf(stderr, "bench: %s showed no window \"%s\"\n", program.label.c_str(),
                     Narrow(program.title).c_str());
        std::exit(1);
      }
      ::Sleep(1);
    }
    visible_ = Counter();
    ::WaitForInputIdle(process_.get(), 10000);
    ready_ = Counter();
  }
  Started(const Started&) = delete;
  Started& operator=(const Started&) = delete;
  ~Started() {
    ::TerminateProcess(process_.get(), 0);
    ::WaitForSingleObject(process_.get(), 5000);
    ::Sleep(300);  // the Wine server and the X server finish with it before the next start
  }

  HANDLE process() const { return process_.get(); }
  LONGLONG start() const { return start_; }
  LONGLONG visible() const { return visible_; }

  Sample Settle() const {
    ::Sleep(kSettleMs);
    Sample s;
    s.visible_ms = MsBetween(start_, visible_);
    s.ready_ms = MsBetween(start_, ready_);
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (::GetProcessMemoryInfo(process_.get(), &counters, sizeof counters)) {
      s.working_set_mb = static_cast<double>(counters.WorkingSetSize) / 1048576.0;
      s.peak_mb = static_cast<double>(counters.PeakWorkingSetSize) / 1048576.0;
    }
    return s;
  }

  std::vector<Module> Modules() const {
    HMODULE modules[512];
    DWORD needed = 0;
    std::vector<Module> list;
    if (!::EnumProcessModules(process_.get(), modules, sizeof modules, &needed)) return list;
    const size_t count = std::min<size_t>(needed / sizeof(HMODULE), std::size(modules));
    for (size_t i = 0; i < count; ++i) {
      wchar_t name[MAX_PATH] = {};
      ::GetModuleBaseNameW(process_.get(), modules[i], name, MAX_PATH);
      MODULEINFO info{};
      ::GetModuleInformation(process_.get(), modules[i], &info, sizeof info);
      list.push_back({Lower(Narrow(name)), info.SizeOfImage / 1024.0});
    }
    return list;
  }

  double CpuSeconds() const {
    FILETIME created{}, ended{}, kernel{}, user{};
    if (!::GetProcessTimes(process_.get(), &created, &ended, &kernel, &user)) return 0;
    const auto ticks = [](FILETIME t) {
      return static_cast<double>((static_cast<ULONGLONG>(t.dwHighDateTime) << 32) |
                                 t.dwLowDateTime);
    };
    return (ticks(kernel) + ticks(user)) / 1e7;
  }

 private:
  UniqueHandle process_;
  LONGLONG start_ = 0;
  LONGLONG visible_ = 0;
  LONGLONG ready_ = 0;
};

std::string ExeName(const Program& p) {
  return Narrow(p.exe.substr(p.exe.find_last_of(L'\\') + 1));
}

// ---------------------------------------------------------------------------------------------
// The start steps a program recorded.

struct Step {
  double ms = 0;
  double working_set_mb = 0;
  std::string name;
};

std::vector<Step> ReadTrace(const std::wstring& file, LONGLONG start) {
  std::vector<Step> steps;
  UniqueFile f(::CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                             nullptr));
  if (!f) return steps;
  std::string text;
  char buffer[4096];
  DWORD got = 0;
  while (::ReadFile(f.get(), buffer, sizeof buffer, &got, nullptr) && got > 0)
    text.append(buffer, got);
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    long long counter = 0, frequency = 0;
    unsigned long long working_set = 0;
    fields >> counter >> frequency >> working_set;
    std::string name;
    std::getline(fields, name);
    name.erase(0, name.find_first_not_of(' '));
    if (frequency <= 0) continue;
    steps.push_back({static_cast<double>(counter - start) * 1000.0 / static_cast<double>(frequency),
                     static_cast<double>(working_set) / 1048576.0, name});
  }
  return steps;
}

// ---------------------------------------------------------------------------------------------
// Reports.

struct Figures {
  double visible = 0, fastest = 0, ready = 0, ws = 0, peak = 0;
};

Figures Summarise(const Program& p, const std::vector<Sample>& samples) {
  std::vector<double> visible, ready, ws, peak;
  for (const Sample& s : samples) {
    visible.push_back(s.visible_ms);
    ready.push_back(s.ready_ms);
    ws.push_back(s.working_set_mb);
    peak.push_back(s.peak_mb);
  }
  Figures f{Median(visible), *std::min_element(visible.begin(), visible.end()), Median(ready),
            Median(ws), Median(peak)};
  std::printf("  %-36s %7.1f ms (%6.1f-%6.1f) %8.1f ms %8.1f MB %7.1f MB\n", p.label.c_str(),
              f.visible, *std::min_element(visible.begin(), visible.end()),
              *std::max_element(visible.begin(), visible.end()), f.ready, f.ws, f.peak);
  return f;
}

void PrintSteps(const Program& p, const std::vector<std::vector<Step>>& runs,
                const std::vector<Sample>& samples) {
  // Steps by name, in the order of the first run; the bench's own two marks beside them.
  std::vector<std::string> order;
  std::map<std::string, std::vector<double>> ms, ws;
  for (const auto& run : runs) {
    for (const Step& s : run) {
      if (!ms.count(s.name)) order.push_back(s.name);
      ms[s.name].push_back(s.ms);
      ws[s.name].push_back(s.working_set_mb);
    }
  }
  for (const Sample& s : samples) {
    ms["(bench) window visible"].push_back(s.visible_ms);
    ms["(bench) first wait for input"].push_back(s.ready_ms);
  }
  order.push_back("(bench) window visible");
  order.push_back("(bench) first wait for input");
  std::stable_sort(order.begin(), order.end(), [&](const std::string& a, const std::string& b) {
    return Median(ms[a]) < Median(ms[b]);
  });
  std::printf("\n  %s\n", p.label.c_str());
  std::printf("     at ms    step ms  working set  step\n");
  double previous = 0;
  for (const std::string& name : order) {
    const double at = Median(ms[name]);
    if (ws.count(name))
      std::printf("  %8.1f   %+8.1f   %7.1f MB  %s\n", at, at - previous, Median(ws[name]),
                  name.c_str());
    else
      std::printf("  %8.1f   %+8.1f               %s\n", at, at - previous, name.c_str());
    previous = at;
  }
}

void PrintMappings(const Program& p, const std::map<std::string, double>& kb,
                   const std::map<std::string, double>& bare) {
  double total = 0, bare_total = 0;
  for (const auto& [name, size] : kb) total += size;
  for (const auto& [name, size] : bare) bare_total += size;
  std::vector<std::pair<double, std::string>> rows;
  std::set<std::string> names;
  for (const auto& [name, size] : kb) names.insert(name);
  for (const auto& [name, size] : bare) names.insert(name);
  for (const std::string& name : names) {
    const double own = kb.count(name) ? kb.at(name) : 0;
    const double base = bare.count(name) ? bare.at(name) : 0;
    if (own - base >= 100 || base - own >= 100) rows.push_back({own - base, name});
  }
  std::sort(rows.rbegin(), rows.rend());
  std::printf("\n  %s: %.1f MB resident, %+.1f MB over the bare window\n", p.label.c_str(),
              total / 1024, (total - bare_total) / 1024);
  for (const auto& [difference, name] : rows) {
    const double own = kb.count(name) ? kb.at(name) : 0;
    std::printf("    %+7.2f MB  (%6.2f MB)  %s\n", difference / 1024, own / 1024, name.c_str());
  }
}

void PrintModules(const Program& p, const std::vector<Module>& modules,
                  const std::vector<Module>& bare) {
  std::set<std::string> base;
  for (const Module& m : bare) base.insert(m.name);
  std::string line;
  double total = 0;
  int count = 0;
  for (const Module& m : modules) {
    if (base.count(m.name)) continue;
    char item[96];
    std::snprintf(item, sizeof item, "%s%s %.0f KB", count ? ", " : "", m.name.c_str(), m.size_kb);
    line += item;
    total += m.size_kb;
    ++count;
  }
  std::printf("  %s: %zu modules, %d beyond the bare window's (%.0f KB of images)%s%s\n",
              p.label.c_str(), modules.size(), count, total, count ? ":\n    " : "", line.c_str());
}

std::wstring BenchFolder() {
  wchar_t self[MAX_PATH] = {};
  ::GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring s = self;
  return s.substr(0, s.find_last_of(L'\\'));
}

std::wstring Dist(const wchar_t* file) {
  std::wstring path = L"Z:";
  for (const char* p = std::getenv("NORVELLA_DIST"); p && *p; ++p)
    path += *p == '/' ? L'\\' : static_cast<wchar_t>(*p);
  return path + L"\\" + file;
}

// A picture for NorvellaA's user skin: a 24-bit BMP of the note's size, shaded, so that the
// note decodes it with GDI+ at each start as it does the user's picture.
std::wstring UserSkinPicture(const std::wstring& folder) {
  const std::wstring path = folder + L"\\UserSkin.bmp";
  constexpr int kWidth = 240, kHeight = 280, kRow = kWidth * 3;
  std::string bytes(54 + static_cast<size_t>(kRow) * kHeight, '\0');
  const auto put32 = [&](size_t at, unsigned v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  bytes[0] = 'B', bytes[1] = 'M';
  put32(2, static_cast<unsigned>(bytes.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, kWidth);
  put32(22, kHeight);
  bytes[26] = 1;
  bytes[28] = 24;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const size_t at = 54 + static_cast<size_t>(y) * kRow + static_cast<size_t>(x) * 3;
      bytes[at] = static_cast<char>(150 + y / 4);
      bytes[at + 1] = static_cast<char>(190 + x / 8);
      bytes[at + 2] = static_cast<char>(230);
    }
  UniqueFile f(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD written = 0;
  ::WriteFile(f.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  return path;
}

// Scrivlet in a folder of its own, with the settings file it writes at its first close.
std::wstring ScrivletCopy(const std::wstring& folder) {
  ::CreateDirectoryW(folder.c_str(), nullptr);
  const std::wstring exe = folder + L"\\Scrivlet.exe";
  if (!::CopyFileW(Dist(L"Scrivlet.exe").c_str(), exe.c_str(), FALSE)) {
    std::fprintf(stderr, "bench: cannot copy Scrivlet.exe\n");
    std::exit(1);
  }
  const std::wstring ini =
      L"FontName = 宋体\r\nFontSize = 10.5\r\nFontBold = 0\r\nFontItalic = 0\r\nFontUnderline = "
      L"0\r\n"
      L"ForeColor = -2147483640\r\nAutoMaxSize = Close\r\nFormWidth = 12150\r\nFormHeight = "
      L"7500\r\n";
  std::string bytes(ini.size() * 2, '\0');
  bytes.resize(static_cast<size_t>(
      ::WideCharToMultiByte(CP_ACP, 0, ini.c_str(), static_cast<int>(ini.size()), bytes.data(),
                            static_cast<int>(bytes.size()), nullptr, nullptr)));
  UniqueFile f(::CreateFileW((folder + L"\\Scrivlet.ini").c_str(), GENERIC_WRITE, 0, nullptr,
                             CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD written = 0;
  if (f) ::WriteFile(f.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  return exe;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
  const int idle_seconds = argc > 2 ? std::max(0, std::atoi(argv[2])) : 30;
  const std::wstring bench_dir = BenchFolder();
  wchar_t temp[MAX_PATH] = {};
  ::GetTempPathW(MAX_PATH, temp);
  const std::wstring work = std::wstring(temp) + L"norvella-bench";
  ::CreateDirectoryW(work.c_str(), nullptr);
  const std::wstring trace_file = work + L"\\trace.txt";

  norvella::win::RegistrySettingsStore store;
  const std::u16string big_text = [] {
    std::u16string line = u"今天要做的事：整理会议纪要，回复邮件，准备周五的季度报告。\r\n";
    std::u16string text;
    while (text.size() + line.size() <= 65535) text += line;
    return text;
  }();

  const std::u16string user_skin = [&] {
    const std::wstring w = UserSkinPicture(work);
    return std::u16string(w.begin(), w.end());
  }();
  const std::vector<Program> programs = {
      {"bare layered window", bench_dir + L"\\bare_window.exe", L"", L"BareWindow", nullptr, false},
      {"bare layered window, one CJK line", bench_dir + L"\\bare_window.exe", L"cjk", L"BareWindow",
       nullptr, false},
      {"bare window, RichEdit box, CJK line", bench_dir + L"\\bare_window.exe", L"richedit",
       L"BareWindow", nullptr, false},
      {"bare window, 680 by 450, keyed", bench_dir + L"\\bare_window.exe", L"skinned",
       L"BareWindow", nullptr, false},
      {"NorvellaB, empty store", Dist(L"NorvellaB.exe"), L"", L"NorvellaB",
       [&] { store.RemoveAllSettings(); }, true},
      {"NorvellaB, 65535-character text", Dist(L"NorvellaB.exe"), L"", L"NorvellaB",
       [&] {
         store.RemoveAllSettings();
         store.WriteSetting(u"NorvellaB", u"Text", big_text);
       },
       true},
      {"NorvellaA, empty store", Dist(L"NorvellaA.exe"), L"", L"NorvellaA",
       [&] { store.RemoveAllSettings(); }, true},
      {"NorvellaA, user skin", Dist(L"NorvellaA.exe"), L"", L"NorvellaA",
       [&] {
         store.RemoveAllSettings();
         store.WriteSetting(u"NorvellaA", u"Skin", u"2");
         store.WriteSetting(u"NorvellaA", u"UserImage", user_skin);
       },
       true},
      {"Scrivlet", ScrivletCopy(work + L"\\scrivlet"), L"", L"Scrivlet - Scrivlet", nullptr, true},
      {"NVGuide", Dist(L"NVGuide.exe"), L"", L"启动向导", nullptr, true},
      {"Wine's Notepad", L"C:\\windows\\notepad.exe", L"", L"(未命名) - 记事本", nullptr, false},
  };
  enum {
    kBare,
    kBareCjk,
    kBareRichEdit,
    kBareSkinned,
    kNote,
    kNoteBig,
    kPersonal,
    kPersonalSkin,
    kScrivlet,
    kHub,
    kNotepad
  };
  // NORVELLA_BENCH_ONLY=<words, comma-separated>: only the programs whose label holds one of
  // them (the others' figures and ratios are left out), to measure a few quickly.
  std::vector<bool> included(programs.size(), true);
  if (const char* only = std::getenv("NORVELLA_BENCH_ONLY"); only && *only) {
    std::vector<std::string> words;
    for (std::string rest = only; !rest.empty();) {
      const size_t comma = rest.find(',');
      words.push_back(rest.substr(0, comma));
      rest = comma == std::string::npos ? "" : rest.substr(comma + 1);
    }
    for (size_t i = 0; i < programs.size(); ++i)
      included[i] = std::any_of(words.begin(), words.end(), [&](const std::string& w) {
        return !w.empty() && programs[i].label.find(w) != std::string::npos;
      });
  }
  const auto run = [&](const Program& p, const std::wstring& trace = L"") {
    if (p.prepare) p.prepare();
    return std::make_unique<Started>(p, trace);
  };

  // The pointer in a corner, on no window: a window that shows under it is sent mouse messages,
  // and under Wine a pointer resting on a button of the common controls 6 makes the button poll
  // it (TrackMouseEvent) hundreds of times a second, which would be counted as the program's.
  ::SetCursorPos(0, 0);
  SYSTEM_INFO system{};
  ::GetSystemInfo(&system);
  std::printf("Norvella start-up bench under Wine: %lu processors; load average %s at the start\n",
              system.dwNumberOfProcessors, LoadAverage().c_str());
  for (size_t i = 0; i < programs.size(); ++i)
    if (included[i]) run(programs[i])->Settle();  // the file cache warmed

  std::vector<std::vector<Sample>> samples(programs.size());
  for (int round = 0; round < rounds; ++round)
    for (size_t i = 0; i < programs.size(); ++i)
      if (included[i]) samples[i].push_back(run(programs[i])->Settle());

  std::printf(
      "\n1. Start-up, %d interleaved rounds, medians: CreateProcess to the window visible "
      "(min-max),\n"
      "   to the first wait for input; working set and its peak 600 ms after the window shows\n",
      rounds);
  std::printf("  %-36s %-27s %9s %12s %10s\n", "", "visible (fastest-slowest)", "ready",
              "working set", "peak");
  std::vector<Figures> f(programs.size());
  for (size_t i = 0; i < programs.size(); ++i)
    if (included[i]) f[i] = Summarise(programs[i], samples[i]);
  // Besides the ratio of the medians, the median of each round's own ratio: the two starts of a
  // round are seconds apart and share the machine's mood, so it is the steadier figure.
  const auto compare = [&](int program, int yardstick, const char* targets) {
    if (!included[program] || !included[yardstick]) return;
    std::vector<double> per_round;
    for (int r = 0; r < rounds; ++r)
      per_round.push_back(samples[program][r].visible_ms / samples[yardstick][r].visible_ms);
    std::printf(
        "  %s / %s: start-up %.2fx (fastest starts %.2fx, median of round ratios %.2fx), working "
        "set %+.1f MB%s\n",
        programs[program].label.c_str(), programs[yardstick].label.c_str(),
        f[program].visible / f[yardstick].visible, f[program].fastest / f[yardstick].fastest,
        Median(per_round), f[program].ws - f[yardstick].ws, targets);
  };
  std::printf("\n");
  compare(kNote, kBare, "\n    (targets: at most 1.30x and +3.0 MB)");
  compare(kNote, kBareCjk, "");
  compare(kBareRichEdit, kBare, "");
  compare(kNote, kBareRichEdit, "");
  compare(kNoteBig, kBare, "");
  compare(kPersonal, kBare, "\n    (targets: at most 1.30x and +3.0 MB)");
  compare(kPersonal, kBareCjk, "");
  compare(kPersonalSkin, kBare, "");
  compare(kScrivlet, kNotepad, "\n    (target: at most 1.50x)");
  compare(kHub, kBare, "\n    (targets: at most 1.30x and +3.0 MB)");
  compare(kHub, kBareSkinned, "");

  // 2.: more starts, interleaved, with the programs' own marks.
  std::vector<std::vector<std::vector<Step>>> steps(programs.size());
  std::vector<std::vector<Sample>> traced(programs.size());
  for (int i = 0; i < kTraceStarts; ++i) {
    for (size_t k = 0; k < programs.size(); ++k) {
      if (!included[k]) continue;
      const Program& p = programs[k];
      ::DeleteFileW(trace_file.c_str());
      auto started = run(p, p.traced ? trace_file : L"");
      traced[k].push_back(started->Settle());
      if (p.traced) steps[k].push_back(ReadTrace(trace_file, started->start()));
    }
  }
  // 3.: one more start each, untraced (a traced start loads psapi), for its mappings and modules.
  std::vector<std::map<std::string, double>> mappings(programs.size());
  std::vector<std::vector<Module>> modules(programs.size());
  for (size_t k = 0; k < programs.size(); ++k) {
    if (!included[k]) continue;
    auto started = run(programs[k]);
    started->Settle();
    modules[k] = started->Modules();
    if (const int pid = UnixPidOf(ExeName(programs[k]))) mappings[k] = ResidentByMapping(pid);
  }
  std::printf(
      "\n2. Where the start goes: each program's own marks (NORVELLA_START_TRACE) and the "
      "bench's,\n"
      "   medians of %d more starts; time after CreateProcess, working set at the mark\n",
      kTraceStarts);
  for (size_t k = 0; k < programs.size(); ++k)
    if (included[k]) PrintSteps(programs[k], steps[k], traced[k]);

  std::printf(
      "\n3. Where the memory goes: resident memory by mapping of the Unix process (smaps), beside\n"
      "   the bare window's; rows that differ by 0.1 MB or more\n");
  for (size_t k = 0; k < programs.size(); ++k)
    if (k != kBare && !mappings[k].empty() && !mappings[kBare].empty())
      PrintMappings(programs[k], mappings[k], mappings[kBare]);
  std::printf("\n   Modules loaded in the process (EnumProcessModules; image sizes)\n");
  for (size_t k = 0; k < programs.size(); ++k)
    if (included[k] && included[kBare]) PrintModules(programs[k], modules[k], modules[kBare]);

  if (idle_seconds > 0) {
    const int server = UnixPidOf("wineserver");
    std::printf(
        "\n4. Idle: CPU time over %d s after the window shows, the program's own and the Wine "
        "server's\n"
        "   (/proc/<pid>/stat of each, here wineserver %d); one start each, in turn. Wine's\n"
        "   GetProcessTimes reports next to nothing for another process: its Unix process is "
        "read\n",
        idle_seconds, server);
    for (const Program& p : programs) {
      if (&p == &programs[kBareCjk]) continue;  // idles as the bare window does
      if (!included[static_cast<size_t>(&p - programs.data())]) continue;
      auto started = run(p);
      const int pid = UnixPidOf(ExeName(p));
      const auto own_cpu = [&] { return pid ? UnixCpuSeconds(pid) : started->CpuSeconds(); };
      const double own0 = own_cpu();
      const double server0 = server ? UnixCpuSeconds(server) : 0;
      ::Sleep(static_cast<DWORD>(idle_seconds) * 1000);
      const double own = own_cpu() - own0;
      const double by_server = server ? UnixCpuSeconds(server) - server0 : 0;
      std::printf("  %-36s own %5.2f s (%4.1f %% of a core), Wine server %5.2f s (%4.1f %%)\n",
                  p.label.c_str(), own, own * 100 / idle_seconds, by_server,
                  by_server * 100 / idle_seconds);
    }
  }
  store.RemoveAllSettings();
  std::printf("\nload average %s at the end\n", LoadAverage().c_str());
  return 0;
}
