/*
 * Decides whether a folder may receive an install. SplitAbsolute accepts only a drive path
 * ("C:\...") or a UNC path ("\\server\share\...") and splits off the parts after the root.
 * IsGoodName then vets each part. AcceptedInstallFolder requires both the typed text and its
 * resolved form to pass. After that it checks the resolved folder against root, length and
 * protected-folder rules. FolderTextAsPath and FolderTextFromChooser turn the folder box's text
 * into a path and back.
 */
#include "setup/install_folder.h"

#include "common/suite_layout.h"
#include "common/utf.h"

namespace norvella::setup {

namespace {

using suite::WithoutTrailingSlash;

bool IsLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

// The parts after the root: "C:\a\b" gives "a", "b"; "\\srv\share\a" gives "a". Empty parts (a
// doubled backslash) are kept, so they are refused as names.
bool SplitAbsolute(std::u16string_view path, std::u16string_view& root,
                   std::vector<std::u16string_view>& parts) {
  std::size_t start = 0;
  if (path.size() >= 3 && IsLetter(path[0]) && path[1] == u':' && path[2] == u'\\') {
    start = 3;
  } else if (path.size() > 2 && path[0] == u'\\' && path[1] == u'\\') {
    const std::size_t server_end = path.find(u'\\', 2);
    if (server_end == std::u16string_view::npos || server_end == 2) return false;
    const std::size_t share_end = path.find(u'\\', server_end + 1);
    // An empty share name ("\\srv\\x") is refused. With no backslash after the share, the whole
    // path is the root and there are no parts.
    if (share_end == server_end + 1) return false;
    start = share_end == std::u16string_view::npos ? path.size() : share_end + 1;
  } else {
    return false;  // relative, drive-relative ("C:", "C:Apps") or rooted without a drive
  }
  root = path.substr(0, start);
  std::u16string_view rest = WithoutTrailingSlash(path.substr(start));
  while (!rest.empty()) {
    const std::size_t slash = rest.find(u'\\');
    // Parts are appended to the caller's vector, which is not cleared first.
    parts.push_back(rest.substr(0, slash));
    if (slash == std::u16string_view::npos) break;
    rest.remove_prefix(slash + 1);
  }
  return true;
}

bool IsGoodName(std::u16string_view name) {
  if (name.empty() || name == u"." || name == u"..") return false;
  // A name ending in a dot or a blank is refused.
  if (name.back() == u'.' || name.back() == u' ') return false;
  for (const char16_t c : name) {
    if (c < 0x20) return false;
    if (std::u16string_view(u"<>:\"/|?*").find(c) != std::u16string_view::npos) return false;
  }
  return true;
}

bool SameFolder(std::u16string_view a, std::u16string_view b) {
  return EqualsIgnoreAsciiCase(WithoutTrailingSlash(a), WithoutTrailingSlash(b));
}

bool IsInside(std::u16string_view path, std::u16string_view folder) {
  folder = WithoutTrailingSlash(folder);
  // An empty folder contains nothing, so an unset Windows folder refuses no path.
  if (folder.empty()) return false;
  if (SameFolder(path, folder)) return true;
  // The backslash check keeps prefixes from matching. For folder "C:\Windows", "C:\Windows\x" is
  // inside, but "C:\WindowsApps" is not, because its character 10 is 'A'.
  return path.size() > folder.size() && path[folder.size()] == u'\\' &&
         EqualsIgnoreAsciiCase(path.substr(0, folder.size()), folder);
}

// A full path whose every part is a name a file can have.
bool IsWellFormed(std::u16string_view path, std::size_t& part_count) {
  std::u16string_view root;
  std::vector<std::u16string_view> parts;
  if (!SplitAbsolute(path, root, parts)) return false;
  for (const std::u16string_view part : parts)
    if (!IsGoodName(part)) return false;
  // part_count is written only on success.
  part_count = parts.size();
  return true;
}

}  // namespace

std::u16string AcceptedInstallFolder(std::u16string_view typed, std::u16string_view resolved,
                                     const ProtectedFolders& protected_folders) {
  std::size_t typed_parts = 0;
  std::size_t resolved_parts = 0;
  // The typed text is checked too, because a "." or ".." part it contains could disappear once
  // Windows resolves the path.
  if (!IsWellFormed(typed, typed_parts) || !IsWellFormed(resolved, resolved_parts)) return {};
  const std::u16string_view folder = WithoutTrailingSlash(resolved);
  // Zero parts means the path is a drive root or a share's root.
  if (resolved_parts == 0) return {};  // a drive root or a share's root
  if (folder.size() > kMaxFolderLength) return {};
  if (IsInside(folder, protected_folders.windows)) return {};
  for (const std::u16string& exact : protected_folders.exact)
    if (!exact.empty() && SameFolder(folder, exact)) return {};
  return std::u16string(folder);
}

std::u16string_view FolderTextAsPath(std::u16string_view text) {
  const auto trim = [](std::u16string_view t) {
    while (!t.empty() && (t.front() == u' ' || t.front() == u'\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == u' ' || t.back() == u'\t')) t.remove_suffix(1);
    return t;
  };
  text = trim(text);
  // Quotes are stripped only when they are at both ends, and the text is trimmed again inside
  // them. For example, `  "C:\Apps" ` becomes `C:\Apps`.
  if (text.size() >= 2 && text.front() == u'"' && text.back() == u'"')
    text = trim(text.substr(1, text.size() - 2));
  return text;
}

std::u16string FolderTextFromChooser(std::u16string_view chosen) {
  std::u16string text(chosen);
  // A missing separator is added before the subfolder, so "D:\Tools" becomes "D:\Tools\Norvella\".
  if (!text.empty() && text.back() != u'\\') text += u'\\';
  text += u"Norvella\\";
  return text;
}

}  // namespace norvella::setup
