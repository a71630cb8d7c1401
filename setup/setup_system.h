#pragma once
// What the installer asks of Windows: files and folders, shortcuts and the taskbar, the uninstall
// entry and the rich-text control. Paths are full paths without a trailing "\".
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "setup/install_log.h"
#include "setup/mode.h"

namespace norvella::setup {

class SetupSystem {
 public:
  virtual ~SetupSystem() = default;
  // Whether anything (file or folder, hidden and system ones included) has that path.
  virtual bool Exists(std::u16string_view path) const = 0;
  // Whether the folder exists and holds nothing.
  virtual bool IsEmptyFolder(std::u16string_view path) const = 0;
  virtual bool MakeFolder(std::u16string_view path) = 0;    // one level; false when it fails
  virtual bool RemoveFolder(std::u16string_view path) = 0;  // only an empty one
  virtual bool Copy(std::u16string_view from, std::u16string_view to) = 0;
  virtual bool Delete(std::u16string_view path) = 0;
  virtual std::optional<FileStamp> Stamp(std::u16string_view path) const = 0;
  virtual std::optional<std::string> ReadFile(std::u16string_view path) const = 0;
  virtual bool WriteFile(std::u16string_view path, std::string_view bytes) = 0;
  virtual bool MakeShortcut(std::u16string_view link, std::u16string_view target,
                            std::u16string_view icon) = 0;
  // Runs the shell's taskbar verb on a shortcut; what it does is not reported.
  virtual void TaskbarVerb(std::u16string_view link, bool pin) = 0;
  virtual bool WriteEntry(std::span<const EntryValue> values) = 0;
  virtual bool DeleteEntry() = 0;  // true when the entry is gone, also when it was not there
  // 0 when the rich-text control's library loads, else the system's error code.
  virtual unsigned LoadRichText() = 0;
};

}  // namespace norvella::setup
