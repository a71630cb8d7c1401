#pragma once
// Files in memory, for unit tests; a path can be made to fail its writes, a folder to refuse them.
#include <functional>
#include <map>
#include <set>
#include <string>

#include "common/file_system.h"

namespace norvella::testing {

class MemoryFileSystem final : public FileSystem {
 public:
  std::map<std::u16string, std::string> files;
  std::set<std::u16string> failing;            // writes to these paths fail, leaving what was there
  std::set<std::u16string> read_only_folders;  // no file in these folders can be written
  std::set<std::u16string> made_folders;
  std::set<std::u16string> folders;  // folders that exist besides those holding a file
  // Runs just before CreateNewFile looks at its name: another program may take it then.
  std::function<void(std::u16string_view path)> before_create;

  std::optional<std::string> ReadFile(std::u16string_view path) const override {
    const auto it = files.find(std::u16string(path));
    if (it == files.end()) return std::nullopt;
    return it->second;
  }
  bool WriteFileAtomically(std::u16string_view path, std::string_view bytes) override {
    if (failing.count(std::u16string(path))) return false;
    const std::size_t slash = path.rfind(u'\\');
    if (slash != std::u16string_view::npos && !CanWriteIn(path.substr(0, slash))) return false;
    files[std::u16string(path)] = std::string(bytes);
    return true;
  }
  bool CanWriteIn(std::u16string_view folder) const override {
    return read_only_folders.count(std::u16string(folder)) == 0;
  }
  bool MakeFolders(std::u16string_view folder) override {
    made_folders.insert(std::u16string(folder));
    folders.insert(std::u16string(folder));
    return true;
  }
  bool Exists(std::u16string_view path) const override {
    return files.count(std::u16string(path)) != 0 || folders.count(std::u16string(path)) != 0;
  }
  CreateResult CreateNewFile(std::u16string_view path, std::string_view bytes) override {
    if (before_create) before_create(path);
    const std::size_t slash = path.rfind(u'\\');
    if (slash != std::u16string_view::npos && !folders.count(std::u16string(path.substr(0, slash))))
      return CreateResult::Failed;  // no such folder
    if (Exists(path)) return CreateResult::Taken;
    return WriteFileAtomically(path, bytes) ? CreateResult::Created : CreateResult::Failed;
  }
};

}  // namespace norvella::testing
