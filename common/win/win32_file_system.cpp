#include "common/win/win32_file_system.h"

#include <windows.h>

#include "common/win/handles.h"
#include "common/win/wide.h"

namespace norvella::win {
namespace {

bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(bytes.size() > (1u << 30) ? (1u << 30) : bytes.size());
    DWORD written = 0;
    if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace

std::optional<std::string> Win32FileSystem::ReadFile(std::u16string_view path) const {
  UniqueFile file(::CreateFileW(ToWide(path).c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return std::nullopt;
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(file.get(), &size) || size.QuadPart > 0x7FFFFFFF) return std::nullopt;
  std::string bytes(static_cast<size_t>(size.QuadPart), '\0');
  size_t done = 0;
  while (done < bytes.size()) {
    DWORD read = 0;
    if (!::ReadFile(file.get(), bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &read,
                    nullptr))
      return std::nullopt;
    if (read == 0) break;
    done += read;
  }
  bytes.resize(done);
  return bytes;
}

bool Win32FileSystem::WriteFileAtomically(std::u16string_view path, std::string_view bytes) {
  const std::wstring target = ToWide(path);
  // The new content goes to a file beside the target, on the same volume, so the final move
  // replaces the target in one step.
  const std::wstring temporary =
      target + L".~" + std::to_wstring(::GetCurrentProcessId()) + L".tmp";
  {
    UniqueFile file(::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    if (!WriteAll(file.get(), bytes) || !::FlushFileBuffers(file.get())) {
      file.reset();
      ::DeleteFileW(temporary.c_str());
      return false;
    }
  }
  if (!::MoveFileExW(temporary.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    ::DeleteFileW(temporary.c_str());
    return false;
  }
  return true;
}

// A program that runs as the user is not redirected by Windows: a folder under Program Files
// refuses a standard user's new files. Creating one is the only sure test of that; the file is
// gone again when its handle closes.
bool Win32FileSystem::CanWriteIn(std::u16string_view folder) const {
  const std::wstring probe =
      ToWide(folder) + L"\\~write-test-" + std::to_wstring(::GetCurrentProcessId()) + L".tmp";
  UniqueFile file(::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
  return static_cast<bool>(file);
}

bool Win32FileSystem::MakeFolders(std::u16string_view folder) {
  const std::wstring path = ToWide(folder);
  // Each folder from the top down. One that is there already, or that this user may not create
  // above a folder that is there (a drive, a server's share), fails and is passed over: what
  // counts is the folder at the end.
  for (std::size_t at = path.find(L'\\', 1); at != std::wstring::npos;
       at = path.find(L'\\', at + 1))
    ::CreateDirectoryW(path.substr(0, at).c_str(), nullptr);
  ::CreateDirectoryW(path.c_str(), nullptr);
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool Win32FileSystem::Exists(std::u16string_view path) const {
  return ::GetFileAttributesW(ToWide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

FileSystem::CreateResult Win32FileSystem::CreateNewFile(std::u16string_view path,
                                                        std::string_view bytes) {
  const std::wstring target = ToWide(path);
  const std::wstring temporary =
      target + L".~" + std::to_wstring(::GetCurrentProcessId()) + L".tmp";
  {
    UniqueFile file(::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return CreateResult::Failed;
    if (!WriteAll(file.get(), bytes) || !::FlushFileBuffers(file.get())) {
      file.reset();
      ::DeleteFileW(temporary.c_str());
      return CreateResult::Failed;
    }
  }
  // Without MOVEFILE_REPLACE_EXISTING the move fails when the name is taken.
  if (::MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH))
    return CreateResult::Created;
  const DWORD error = ::GetLastError();
  ::DeleteFileW(temporary.c_str());
  return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS ? CreateResult::Taken
                                                                     : CreateResult::Failed;
}

}  // namespace norvella::win
