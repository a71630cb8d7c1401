#pragma once
// The install log: what one or more installs into a folder created there and elsewhere (each file
// with its size and hash, each shortcut, each folder it made, the taskbar pin), kept as a small
// UTF-8 text file in the installation folder. The uninstaller removes exactly what it records,
// and of the files only those still as the installer left them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace norvella::setup {

inline constexpr std::u16string_view kLogFile = u"Install.log";

struct FileStamp {
  std::uint64_t size = 0;
  std::uint64_t hash = 0;
  bool operator==(const FileStamp&) const = default;
};

// 64-bit FNV-1a of the bytes: enough to tell a file the user changed from the one installed.
std::uint64_t HashBytes(std::string_view bytes);
inline FileStamp StampOf(std::string_view bytes) { return {bytes.size(), HashBytes(bytes)}; }

struct InstallLog {
  struct File {
    std::u16string path;
    FileStamp stamp;
    bool operator==(const File&) const = default;
  };
  std::vector<File> files;              // in the order copied
  std::vector<std::u16string> links;    // shortcut files
  std::vector<std::u16string> folders;  // folders made, each after the folder it lies in
  std::u16string pinned;                // the target pinned to the taskbar, empty when none
  bool operator==(const InstallLog&) const = default;

  // Adds or replaces the record of a path; folders and links are kept once each.
  void AddFile(std::u16string_view path, FileStamp stamp);
  void AddLink(std::u16string_view path);
  void AddFolder(std::u16string_view path);
  bool empty() const { return files.empty() && links.empty() && folders.empty() && pinned.empty(); }
};

std::string SerializeLog(const InstallLog& log);
// Nothing when the text is not a whole log of this kind: a damaged log removes nothing.
std::optional<InstallLog> ParseLog(std::string_view text);

// What the uninstaller does with a recorded file, given its stamp now (nothing when it is gone).
enum class FileFate { Remove, Changed, Missing };
FileFate DecideFile(const InstallLog::File& file, const std::optional<FileStamp>& now);

}  // namespace norvella::setup
