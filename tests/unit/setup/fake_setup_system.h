#pragma once
// Files, folders, shortcuts, the taskbar and the uninstall entry in memory, for the installer's
// tests. Paths compare exactly; a file's content is its bytes, a shortcut's its target.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "setup/setup_system.h"

namespace norvella::setup::testing {

class FakeSetupSystem final : public SetupSystem {
 public:
  std::map<std::u16string, std::string> files;
  std::set<std::u16string> folders;
  std::map<std::u16string, std::u16string> links;  // shortcut file -> target
  std::set<std::u16string> pinned;                 // targets pinned to the taskbar
  std::map<std::u16string, std::u16string> entry;  // the uninstall entry's values
  std::set<std::u16string> locked;                 // files that cannot be deleted
  std::set<std::u16string> unmakeable;             // folders that cannot be made
  unsigned rich_text_error = 0;
  bool entry_refused = false;
  bool entry_undeletable = false;

  bool Exists(std::u16string_view path) const override {
    const std::u16string p(path);
    return files.count(p) || folders.count(p) || links.count(p);
  }
  bool IsEmptyFolder(std::u16string_view path) const override {
    if (!folders.count(std::u16string(path))) return false;
    const std::u16string prefix = std::u16string(path) + u"\\";
    auto inside = [&](const std::u16string& p) { return p.rfind(prefix, 0) == 0; };
    for (const auto& [p, _] : files)
      if (inside(p)) return false;
    for (const auto& p : folders)
      if (inside(p)) return false;
    for (const auto& [p, _] : links)
      if (inside(p)) return false;
    return true;
  }
  bool MakeFolder(std::u16string_view path) override {
    if (unmakeable.count(std::u16string(path)) || !ParentExists(path)) return false;
    folders.insert(std::u16string(path));
    return true;
  }
  bool RemoveFolder(std::u16string_view path) override {
    if (!IsEmptyFolder(path)) return false;
    folders.erase(std::u16string(path));
    return true;
  }
  bool Copy(std::u16string_view from, std::u16string_view to) override {
    const auto it = files.find(std::u16string(from));
    if (it == files.end() || !ParentExists(to)) return false;
    files[std::u16string(to)] = it->second;
    return true;
  }
  bool Delete(std::u16string_view path) override {
    const std::u16string p(path);
    if (locked.count(p)) return false;
    return files.erase(p) + links.erase(p) != 0;
  }
  std::optional<FileStamp> Stamp(std::u16string_view path) const override {
    const auto it = files.find(std::u16string(path));
    if (it == files.end()) return std::nullopt;
    return StampOf(it->second);
  }
  std::optional<std::string> ReadFile(std::u16string_view path) const override {
    const auto it = files.find(std::u16string(path));
    if (it == files.end()) return std::nullopt;
    return it->second;
  }
  bool WriteFile(std::u16string_view path, std::string_view bytes) override {
    if (!ParentExists(path)) return false;
    files[std::u16string(path)] = std::string(bytes);
    return true;
  }
  bool MakeShortcut(std::u16string_view link, std::u16string_view target,
                    std::u16string_view) override {
    if (!ParentExists(link)) return false;
    links[std::u16string(link)] = std::u16string(target);
    return true;
  }
  void TaskbarVerb(std::u16string_view link, bool pin) override {
    const auto it = links.find(std::u16string(link));
    if (it == links.end()) return;
    if (pin)
      pinned.insert(it->second);
    else
      pinned.erase(it->second);
  }
  bool WriteEntry(std::span<const EntryValue> values) override {
    if (entry_refused) return false;
    for (const EntryValue& value : values) entry[std::u16string(value.name)] = value.data;
    return true;
  }
  bool DeleteEntry() override {
    if (entry_undeletable) return false;
    entry.clear();
    return true;
  }
  unsigned LoadRichText() override { return rich_text_error; }

  // Every file, folder and shortcut under `folder`.
  std::vector<std::u16string> Under(std::u16string_view folder) const {
    const std::u16string prefix = std::u16string(folder) + u"\\";
    std::vector<std::u16string> found;
    for (const auto& [p, _] : files)
      if (p.rfind(prefix, 0) == 0) found.push_back(p);
    for (const auto& p : folders)
      if (p.rfind(prefix, 0) == 0) found.push_back(p);
    for (const auto& [p, _] : links)
      if (p.rfind(prefix, 0) == 0) found.push_back(p);
    return found;
  }

 private:
  bool ParentExists(std::u16string_view path) const {
    const std::size_t slash = path.rfind(u'\\');
    return slash == std::u16string_view::npos || slash == 2 ||
           folders.count(std::u16string(path.substr(0, slash)));
  }
};

}  // namespace norvella::setup::testing
