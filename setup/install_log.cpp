/*
 * Reads and writes the install log as UTF-8 lines ending in CRLF. The first line is a fixed
 * header, and each later line is a tab-separated record: folder, file (size, hex hash, path), link
 * or pin. The Add methods skip or replace duplicates by path, comparing without ASCII case.
 * SerializeLog writes folders, then files, links and the pin. ParseLog accepts the records in any
 * order but rejects the whole log on any bad line. DecideFile compares a recorded stamp with the
 * file's stamp now.
 */
#include "setup/install_log.h"

#include <algorithm>
#include <charconv>

#include "common/utf.h"

namespace norvella::setup {

namespace {
constexpr std::string_view kHeader = "Norvella install log 1";

std::string Hex(std::uint64_t value) {
  // A 64-bit value needs at most 16 hex digits, so to_chars always fits. The digits come out in
  // lowercase with no leading zeros.
  char digits[17] = {};
  const auto end = std::to_chars(digits, digits + 16, value, 16).ptr;
  return std::string(digits, end);
}

template <typename T>
bool ParseNumber(std::string_view text, T& value, int base) {
  if (text.empty()) return false;
  // The whole field must be a number, so "12x" or an empty field fails.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  return error == std::errc() && end == text.data() + text.size();
}

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  while (true) {
    const std::size_t tab = line.find('\t');
    // There is always at least one field. "a\tb" gives "a" and "b", and a trailing tab gives an
    // empty last field.
    fields.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos) return fields;
    line.remove_prefix(tab + 1);
  }
}

// A path recorded in the log: not empty, and without the characters that separate records.
bool IsRecordablePath(std::u16string_view path) {
  // A tab, CR or LF in a path would split the record differently when the log is read back.
  return !path.empty() && path.find_first_of(u"\t\r\n") == std::u16string_view::npos;
}
}  // namespace

std::uint64_t HashBytes(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char byte : bytes) {
    // The cast makes a byte of 0x80 or more XOR in as 128–255 rather than as a sign-extended
    // value.
    hash ^= static_cast<unsigned char>(byte);
    hash *= 1099511628211ull;
  }
  return hash;
}

void InstallLog::AddFile(std::u16string_view path, FileStamp stamp) {
  for (File& file : files) {
    if (EqualsIgnoreAsciiCase(file.path, path)) {
      // A replaced record keeps its original position in the list.
      file.stamp = stamp;
      return;
    }
  }
  files.push_back({std::u16string(path), stamp});
}

void InstallLog::AddLink(std::u16string_view path) {
  for (const std::u16string& link : links)
    if (EqualsIgnoreAsciiCase(link, path)) return;
  links.emplace_back(path);
}

void InstallLog::AddFolder(std::u16string_view path) {
  for (const std::u16string& folder : folders)
    if (EqualsIgnoreAsciiCase(folder, path)) return;
  folders.emplace_back(path);
}

std::string SerializeLog(const InstallLog& log) {
  std::string text(kHeader);
  text += "\r\n";
  for (const std::u16string& folder : log.folders)
    text += "folder\t" + Utf16ToUtf8(folder) + "\r\n";
  for (const InstallLog::File& file : log.files) {
    text += "file\t" + std::to_string(file.stamp.size) + "\t" + Hex(file.stamp.hash) + "\t" +
            Utf16ToUtf8(file.path) + "\r\n";
  }
  for (const std::u16string& link : log.links) text += "link\t" + Utf16ToUtf8(link) + "\r\n";
  // The pin record is written only when a target is pinned.
  if (!log.pinned.empty()) text += "pin\t" + Utf16ToUtf8(log.pinned) + "\r\n";
  return text;
}

std::optional<InstallLog> ParseLog(std::string_view text) {
  InstallLog log;
  bool header = true;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Lines are split on LF with any trailing CR dropped, so LF-only logs parse too.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (header) {
      if (line != kHeader) return std::nullopt;
      header = false;
      continue;
    }
    if (line.empty()) continue;
    const std::vector<std::string_view> fields = Fields(line);
    // The path is always the last field. For example, "file\t12\tff\tC:\a.txt" gives size 12, hash
    // 255 and path "C:\a.txt".
    const std::u16string path = Utf8ToUtf16(fields.back());
    if (!IsRecordablePath(path)) return std::nullopt;
    if (fields[0] == "folder" && fields.size() == 2) {
      log.folders.push_back(path);
    } else if (fields[0] == "link" && fields.size() == 2) {
      log.links.push_back(path);
    } else if (fields[0] == "pin" && fields.size() == 2) {
      log.pinned = path;
    } else if (fields[0] == "file" && fields.size() == 4) {
      FileStamp stamp;
      if (!ParseNumber(fields[1], stamp.size, 10) || !ParseNumber(fields[2], stamp.hash, 16))
        return std::nullopt;
      log.files.push_back({path, stamp});
    } else {
      return std::nullopt;
    }
  }
  // Empty text never reaches the header, so it yields nothing.
  if (header) return std::nullopt;
  return log;
}

FileFate DecideFile(const InstallLog::File& file, const std::optional<FileStamp>& now) {
  if (!now) return FileFate::Missing;
  // An unchanged size and hash mean the file is as installed and can be removed.
  return *now == file.stamp ? FileFate::Remove : FileFate::Changed;
}

}  // namespace norvella::setup
