/*
 * Implements the installer's two Windows services: Win32SetupSystem does file, folder, shortcut,
 * taskbar and uninstall-entry work through Win32 calls, shell COM objects and the registry, and
 * reads and writes file contents through the Win32FileSystem it owns; Win32SetupPlatform answers
 * questions about the machine (its folders, its real version, values of the existing entry) and
 * opens targets for the signed-in user. Strings cross each call as UTF-16 and are converted to and
 * from wide strings at the boundary. COM is started on demand by the first call that needs it. The
 * platform reads the Windows version once, when it is constructed.
 */
#include "setup/win/win32_setup.h"

#include <windows.h>
#include <exdisp.h>
#include <objbase.h>
#include <shellapi.h>
#include <shldisp.h>
#include <shlguid.h>
#include <shlobj.h>
#include <shobjidl.h>

#include "common/suite_layout.h"
#include "common/win/com_ptr.h"
#include "common/win/handles.h"
#include "common/win/wide.h"

namespace norvella::setup::win {

using norvella::win::ComPtr;
using norvella::win::FromWide;
using norvella::win::ToWide;

namespace {

// The static makes CoInitializeEx run only on the first call in the process, on whichever thread
// makes it; later calls, from any thread, do nothing. Its result, including S_FALSE or a failure,
// is ignored, and COM is never uninitialized.
void StartCom() {
  static const HRESULT started = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  static_cast<void>(started);
}

std::u16string ShellFolder(int csidl) {
  wchar_t path[MAX_PATH] = {};
  // A folder the shell cannot name on this machine comes back empty, which callers below treat as
  // absent.
  if (FAILED(::SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path))) return {};
  return FromWide(path);
}

// Keeps at least three units, so a drive root such as "C:\" stays whole while "C:\Temp\\" becomes
// "C:\Temp".
std::u16string WithoutTrailingSlash(std::u16string path) {
  while (path.size() > 3 && path.back() == u'\\') path.pop_back();
  return path;
}

DWORD Attributes(std::u16string_view path) { return ::GetFileAttributesW(ToWide(path).c_str()); }

}  // namespace

// --- files and the registry ------------------------------------------------------------------

bool Win32SetupSystem::Exists(std::u16string_view path) const {
  // Anything with attributes counts, file or folder; a path whose attributes cannot be read, for
  // whatever reason, counts as missing.
  return Attributes(path) != INVALID_FILE_ATTRIBUTES;
}

bool Win32SetupSystem::IsEmptyFolder(std::u16string_view path) const {
  const DWORD attributes = Attributes(path);
  // A missing path or a plain file is never an empty folder.
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
    return false;
  WIN32_FIND_DATAW found;
  // The wildcard lists every entry, including the "." and ".." that every folder reports.
  const HANDLE find = ::FindFirstFileW((ToWide(path) + L"\\*").c_str(), &found);
  // If the listing cannot even start, the folder is taken as empty.
  if (find == INVALID_HANDLE_VALUE) return true;
  bool empty = true;
  do {
    const std::wstring_view name = found.cFileName;
    // The loop condition stops at the first real entry, so the cost does not grow with the
    // folder's size.
    if (name != L"." && name != L"..") empty = false;
  } while (empty && ::FindNextFileW(find, &found));
  ::FindClose(find);
  return empty;
}

bool Win32SetupSystem::MakeFolder(std::u16string_view path) {
  // Creates one level only: it fails when the parent is missing or the folder already exists.
  return ::CreateDirectoryW(ToWide(path).c_str(), nullptr) != FALSE;
}

bool Win32SetupSystem::RemoveFolder(std::u16string_view path) {
  // Win32 removes only empty folders, so a folder with anything left in it fails here.
  return ::RemoveDirectoryW(ToWide(path).c_str()) != FALSE;
}

bool Win32SetupSystem::Copy(std::u16string_view from, std::u16string_view to) {
  // FALSE lets the copy overwrite an existing file at `to`.
  return ::CopyFileW(ToWide(from).c_str(), ToWide(to).c_str(), FALSE) != FALSE;
}

bool Win32SetupSystem::Delete(std::u16string_view path) {
  const std::wstring wide = ToWide(path);
  if (::DeleteFileW(wide.c_str())) return true;
  // A copied file keeps the read-only mark of its source.
  const DWORD attributes = ::GetFileAttributesW(wide.c_str());
  // Only a read-only mark earns a second try; any other failure stands.
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_READONLY))
    return false;
  ::SetFileAttributesW(wide.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
  // The attribute change is not checked on its own; this second delete reports whether it helped.
  return ::DeleteFileW(wide.c_str()) != FALSE;
}

// The stamp is computed from the whole file read into memory, so an unreadable file has no stamp.
std::optional<FileStamp> Win32SetupSystem::Stamp(std::u16string_view path) const {
  const auto bytes = files_.ReadFile(path);
  if (!bytes) return std::nullopt;
  return StampOf(*bytes);
}

std::optional<std::string> Win32SetupSystem::ReadFile(std::u16string_view path) const {
  return files_.ReadFile(path);
}

bool Win32SetupSystem::WriteFile(std::u16string_view path, std::string_view bytes) {
  return files_.WriteFileAtomically(path, bytes);
}

bool Win32SetupSystem::MakeShortcut(std::u16string_view link, std::u16string_view target,
                                    std::u16string_view icon) {
  StartCom();
  ComPtr<IShellLinkW> shell_link;
  // An in-process shell link object; without it no shortcut is made.
  if (FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(shell_link.put()))))
    return false;
  const std::wstring target_w = ToWide(target);
  shell_link->SetPath(target_w.c_str());
  shell_link->SetArguments(L"");
  // For "C:\App\tool.exe" the working folder becomes "C:\App"; a target with no backslash gets
  // none.
  const std::size_t slash = target_w.rfind(L'\\');
  if (slash != std::wstring::npos)
    shell_link->SetWorkingDirectory(target_w.substr(0, slash).c_str());
  // An empty `icon` falls back to the target's own first icon (index 0).
  shell_link->SetIconLocation(ToWide(icon.empty() ? target : icon).c_str(), 0);
  ComPtr<IPersistFile> file;
  if (FAILED(shell_link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(file.put()))))
    return false;
  // Only creation, the interface query and Save decide the result; the setters' results above are
  // ignored. TRUE makes the saved link the object's current file.
  return SUCCEEDED(file->Save(ToWide(link).c_str(), TRUE));
}

// The verbs go to the shell and the result is ignored, so a Windows without these verbs simply
// leaves the taskbar as it was.
void Win32SetupSystem::TaskbarVerb(std::u16string_view link, bool pin) {
  ::ShellExecuteW(nullptr, pin ? L"taskbarpin" : L"taskbarunpin", ToWide(link).c_str(), nullptr,
                  nullptr, SW_HIDE);
}

bool Win32SetupSystem::WriteEntry(std::span<const EntryValue> values) {
  HKEY raw = nullptr;
  // Opens the key if it exists and creates it otherwise, with write access to values only.
  if (::RegCreateKeyExW(HKEY_LOCAL_MACHINE, ToWide(suite::kUninstallKey).c_str(), 0, nullptr, 0,
                        KEY_SET_VALUE, nullptr, &raw, nullptr) != ERROR_SUCCESS)
    return false;
  const norvella::win::UniqueKey key(raw);
  for (const EntryValue& value : values) {
    const std::wstring data = ToWide(value.data);
    // Every value is stored as REG_SZ, and the size counts the terminating null: "abc" is (3 + 1)
    // × 2 = 8 bytes.
    if (::RegSetValueExW(key.get(), ToWide(value.name).c_str(), 0, REG_SZ,
                         reinterpret_cast<const BYTE*>(data.c_str()),
                         static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t))) != ERROR_SUCCESS)
      return false;
  }
  return true;
}

bool Win32SetupSystem::DeleteEntry() {
  // An entry that is already gone counts as removed.
  const LSTATUS status = ::RegDeleteKeyW(HKEY_LOCAL_MACHINE, ToWide(suite::kUninstallKey).c_str());
  // RegDeleteKeyW removes a key only when it has no subkeys.
  return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

unsigned Win32SetupSystem::LoadRichText() {
  // The practical note's box comes from the system: Msftedit.dll, or riched20.dll before it.
  for (const wchar_t* library : {L"Msftedit.dll", L"riched20.dll"}) {
    // Loading only checks that the library is present; the reference is released at once.
    if (const HMODULE module = ::LoadLibraryW(library)) {
      ::FreeLibrary(module);
      return 0;
    }
  }
  const DWORD error = ::GetLastError();
  // The error left by the last attempt, riched20.dll; a zero is replaced so that failure is never
  // reported as 0.
  return error != 0 ? error : ERROR_MOD_NOT_FOUND;
}

// --- the machine -----------------------------------------------------------------------------

std::u16string_view RealWinVer() {
  using RtlGetVersionFn = LONG(WINAPI*)(OSVERSIONINFOW*);
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof info;
  // RtlGetVersion is looked up at run time in the already loaded ntdll rather than linked.
  const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
  const auto rtl_get_version = ntdll ? reinterpret_cast<RtlGetVersionFn>(reinterpret_cast<void*>(
                                           ::GetProcAddress(ntdll, "RtlGetVersion")))
                                     : nullptr;
  // A nonzero status or a missing function yields an empty tag.
  if (!rtl_get_version || rtl_get_version(&info) != 0) return {};
  return WinVerTag(info.dwMajorVersion, info.dwMinorVersion);
}

std::optional<std::u16string> ReadEntryValue(std::u16string_view name) {
  HKEY raw = nullptr;
  if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, ToWide(suite::kUninstallKey).c_str(), 0, KEY_QUERY_VALUE,
                      &raw) != ERROR_SUCCESS)
    return std::nullopt;
  const norvella::win::UniqueKey key(raw);
  const std::wstring value_name = ToWide(name);
  DWORD type = 0;
  DWORD size = 0;
  // This first query asks only for the type and byte size; a missing value or a non-string type
  // gives nothing.
  if (::RegQueryValueExW(key.get(), value_name.c_str(), nullptr, &type, nullptr, &size) !=
          ERROR_SUCCESS ||
      (type != REG_SZ && type != REG_EXPAND_SZ))
    return std::nullopt;
  // One unit beyond the stored size, so data saved without a terminating null still ends in one:
  // 10 bytes give 6 units.
  std::wstring data(size / sizeof(wchar_t) + 1, L'\0');
  if (::RegQueryValueExW(key.get(), value_name.c_str(), nullptr, &type,
                         reinterpret_cast<BYTE*>(data.data()), &size) != ERROR_SUCCESS)
    return std::nullopt;
  // Cut at the first null, dropping the terminator and the spare unit; REG_EXPAND_SZ text is
  // returned unexpanded.
  data.resize(data.find(L'\0') == std::wstring::npos ? data.size() : data.find(L'\0'));
  return FromWide(data);
}

// The version is read once, here; WinVer() hands back this view.
Win32SetupPlatform::Win32SetupPlatform() : win_ver_(RealWinVer()) {}

std::optional<std::u16string> Win32SetupPlatform::ReadEntry(std::u16string_view name) const {
  return ReadEntryValue(name);
}

std::u16string Win32SetupPlatform::Resolve(std::u16string_view path) const {
  const std::wstring typed = ToWide(path);
  wchar_t full[MAX_PATH * 2] = {};
  const DWORD length = ::GetFullPathNameW(typed.c_str(), MAX_PATH * 2, full, nullptr);
  // A failure, or a result that would not fit in 520 units, gives an empty string.
  if (length == 0 || length >= MAX_PATH * 2) return {};
  // Long names for the part that exists; what does not exist yet stays as typed.
  std::wstring existing = full;
  std::wstring rest;
  while (true) {
    wchar_t long_path[MAX_PATH * 2] = {};
    // GetLongPathNameW fails for a path that does not exist, so components are moved from
    // `existing` to `rest` until the prefix exists.
    const DWORD n = ::GetLongPathNameW(existing.c_str(), long_path, MAX_PATH * 2);
    if (n != 0 && n < MAX_PATH * 2) return FromWide(std::wstring(long_path) + rest);
    // Searching from size − 2 skips a trailing backslash. "C:\PROGRA~1\New\App" with New missing:
    // rest becomes "App", then "New\App", and once "C:\PROGRA~1\" resolves the result is
    // "C:\Program Files\New\App".
    const std::size_t slash = existing.find_last_of(L'\\', existing.size() - 2);
    // Nothing left above the drive that exists: the full path is returned without long names.
    if (slash == std::wstring::npos || slash < 2) return FromWide(full);
    rest = existing.substr(slash) + rest;
    existing.resize(slash + 1);
    // Keeps exactly one backslash at the join between the two parts.
    if (!rest.empty() && rest.front() == L'\\' && existing.back() == L'\\') rest.erase(0, 1);
  }
}

ProtectedFolders Win32SetupPlatform::Protected() const {
  ProtectedFolders folders;
  // The Windows folder is kept apart from the `exact` list.
  folders.windows = Resolve(ShellFolder(CSIDL_WINDOWS));
  for (const int csidl : {CSIDL_PROGRAM_FILES, CSIDL_PROGRAM_FILESX86, CSIDL_PROFILE,
                          CSIDL_DESKTOPDIRECTORY, CSIDL_COMMON_DESKTOPDIRECTORY}) {
    const std::u16string folder = ShellFolder(csidl);
    // Folders the shell cannot name are skipped, not added as empty strings.
    if (!folder.empty()) folders.exact.push_back(Resolve(folder));
  }
  // The 64-bit Program Files, as a 32-bit installer on 64-bit Windows sees it.
  wchar_t program_files[MAX_PATH] = {};
  const DWORD n = ::GetEnvironmentVariableW(L"ProgramW6432", program_files, MAX_PATH);
  // An unset or overlong variable adds nothing.
  if (n != 0 && n < MAX_PATH) folders.exact.push_back(Resolve(FromWide(program_files)));
  return folders;
}

Places Win32SetupPlatform::PlacesFor(std::u16string_view install) const {
  Places places;
  places.install = std::u16string(install);
  places.desktop = ShellFolder(CSIDL_DESKTOPDIRECTORY);
  // On XP the current user's Start menu programs; on later versions the all-users one.
  places.programs = ShellFolder(win_ver_ == kWinXp ? CSIDL_PROGRAMS : CSIDL_COMMON_PROGRAMS);
  places.quick_launch =
      ShellFolder(CSIDL_APPDATA) + u"\\Microsoft\\Internet Explorer\\Quick Launch\\";
  wchar_t temp[MAX_PATH + 1] = {};
  const DWORD n = ::GetTempPathW(MAX_PATH + 1, temp);
  // GetTempPathW needs at most MAX_PATH + 1 units and returns a path ending in a backslash,
  // removed here; on failure `temp` stays empty.
  if (n != 0 && n <= MAX_PATH) places.temp = WithoutTrailingSlash(FromWide(temp));
  return places;
}

namespace {

// The desktop's own shell, which runs as the signed-in user: asked to open `target`, it does so
// with that user's rights and settings, whatever rights the installer has.
bool OpenThroughDesktop(const std::wstring& target, const std::wstring& folder) {
  StartCom();
  ComPtr<IShellWindows> windows;
  // ShellWindows runs in the shell's own process, hence a local server rather than an in-process
  // one.
  if (FAILED(::CoCreateInstance(CLSID_ShellWindows, nullptr, CLSCTX_LOCAL_SERVER, IID_IShellWindows,
                                reinterpret_cast<void**>(windows.put()))))
    return false;
  VARIANT empty;
  ::VariantInit(&empty);
  long hwnd = 0;
  ComPtr<IDispatch> desktop;
  // FindWindowSW returns S_FALSE when there is no desktop window, so only S_OK goes on.
  if (windows->FindWindowSW(&empty, &empty, SWC_DESKTOP, &hwnd, SWFO_NEEDDISPATCH, desktop.put()) !=
          S_OK ||
      !desktop)
    return false;
  // Each step below leads from the desktop window to the shell application behind its view, whose
  // ShellExecute runs in the shell's process; any failing step gives false.
  ComPtr<IServiceProvider> provider;
  if (FAILED(
          desktop->QueryInterface(IID_IServiceProvider, reinterpret_cast<void**>(provider.put()))))
    return false;
  ComPtr<IShellBrowser> browser;
  if (FAILED(provider->QueryService(SID_STopLevelBrowser, IID_IShellBrowser,
                                    reinterpret_cast<void**>(browser.put()))))
    return false;
  ComPtr<IShellView> view;
  if (FAILED(browser->QueryActiveShellView(view.put()))) return false;
  ComPtr<IDispatch> background;
  if (FAILED(view->GetItemObject(SVGIO_BACKGROUND, IID_IDispatch,
                                 reinterpret_cast<void**>(background.put()))))
    return false;
  ComPtr<IShellFolderViewDual> folder_view;
  if (FAILED(background->QueryInterface(IID_IShellFolderViewDual,
                                        reinterpret_cast<void**>(folder_view.put()))))
    return false;
  ComPtr<IDispatch> application;
  if (FAILED(folder_view->get_Application(application.put()))) return false;
  ComPtr<IShellDispatch2> shell;
  if (FAILED(
          application->QueryInterface(IID_IShellDispatch2, reinterpret_cast<void**>(shell.put()))))
    return false;
  BSTR file = ::SysAllocString(target.c_str());
  // `args` and `operation` stay VT_EMPTY: no arguments and the default verb.
  VARIANT args, dir, operation, show;
  ::VariantInit(&args);
  ::VariantInit(&operation);
  ::VariantInit(&dir);
  dir.vt = VT_BSTR;
  dir.bstrVal = ::SysAllocString(folder.c_str());
  ::VariantInit(&show);
  show.vt = VT_I4;
  show.lVal = SW_SHOWNORMAL;
  // An empty `folder` is passed as an empty BSTR.
  const HRESULT result = shell->ShellExecute(file, args, dir, operation, show);
  ::SysFreeString(file);
  ::VariantClear(&dir);
  // Only the two strings were allocated; the empty and integer variants hold nothing to free.
  return SUCCEEDED(result);
}

// Whether the process runs with a token raised above the signed-in user's (Vista and later;
// false on XP, where an installer runs as the user who started it).
bool RunsElevated() {
  HANDLE raw = nullptr;
  if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &raw)) return false;
  const norvella::win::UniqueHandle token(raw);
  DWORD elevated = 0;
  DWORD size = 0;
  // TokenElevation's place in TOKEN_INFORMATION_CLASS. On XP the class is unknown, so the call
  // fails and the answer is false.
  constexpr auto kTokenElevation = static_cast<TOKEN_INFORMATION_CLASS>(20);
  return ::GetTokenInformation(token.get(), kTokenElevation, &elevated, sizeof elevated, &size) &&
         elevated != 0;
}

// Wine has no separate rights for an elevated process, and its desktop shell answers the
// desktop's automation only after a long wait.
bool RunsOnWine() {
  const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
  // Wine's ntdll exports wine_get_version; the ntdll of Windows does not.
  return ntdll && ::GetProcAddress(ntdll, "wine_get_version");
}

}  // namespace

void Win32SetupPlatform::OpenAsUser(std::u16string_view target, std::u16string_view folder) {
  const std::wstring target_w = ToWide(target);
  const std::wstring folder_w = ToWide(folder);
  // Decided once per process and reused by later calls.
  static const bool through_desktop = RunsElevated() && !RunsOnWine();
  // When any step of the desktop route fails, ShellExecuteW below opens the target with the
  // installer's own rights; its result is ignored.
  if (through_desktop && OpenThroughDesktop(target_w, folder_w)) return;
  // No desktop shell to ask (another shell, or none): the installer opens it itself.
  ::ShellExecuteW(nullptr, L"open", target_w.c_str(), nullptr,
                  folder_w.empty() ? nullptr : folder_w.c_str(), SW_SHOWNORMAL);
}

}  // namespace norvella::setup::win
