#pragma once
// The per-user start-with-Windows values (HKEY_CURRENT_USER\<suite::kRunKey>) and how their
// command names a program file. The command is the program's full path, in double quotes when it
// holds a space, since Windows would otherwise try "C:\Program.exe" for "C:\Program Files\...".
// Read back, quotes are stripped and paths compare without regard to letter case, as Windows
// compares them.
#include <optional>
#include <string>
#include <string_view>

namespace norvella {

class RunValues {
 public:
  virtual ~RunValues() = default;
  // The value's command; nothing when it is missing or cannot be read.
  virtual std::optional<std::u16string> Read(std::u16string_view name) const = 0;
  // Writes the string value `name` with `command`; false when the registry refused.
  virtual bool Write(std::u16string_view name, std::u16string_view command) = 0;
  // Removing a value that is not there succeeds.
  virtual bool Remove(std::u16string_view name) = 0;
};

// The command that starts a program file with Windows.
inline std::u16string RunCommandFor(std::u16string_view program_path) {
  if (program_path.find(u' ') == std::u16string_view::npos) return std::u16string(program_path);
  std::u16string quoted = u"\"";
  quoted += program_path;
  quoted += u'"';
  return quoted;
}

// The program path a stored command names: its text without the quotes around it.
std::u16string RunCommandPath(std::u16string_view command);
// Whether two paths name the same file as Windows compares names (letter case ignored).
bool SamePath(std::u16string_view a, std::u16string_view b);
// Whether a stored command starts the program file at `program_path`.
inline bool RunCommandStarts(std::u16string_view command, std::u16string_view program_path) {
  return SamePath(RunCommandPath(command), program_path);
}

}  // namespace norvella
