#pragma once
// The per-user start-with-Windows values (HKEY_CURRENT_USER\<suite::kRunKey>).
#include <string>
#include <string_view>

namespace norvella {

class RunValues {
 public:
  virtual ~RunValues() = default;
  // Writes the string value `name` with `command`; false when the registry refused.
  virtual bool Write(std::u16string_view name, std::u16string_view command) = 0;
};

// The command that starts a program file with Windows: its full path, in double quotes when it
// holds a space, since Windows would otherwise try "C:\Program.exe" for "C:\Program Files\...".
inline std::u16string RunCommandFor(std::u16string_view program_path) {
  if (program_path.find(u' ') == std::u16string_view::npos) return std::u16string(program_path);
  std::u16string quoted = u"\"";
  quoted += program_path;
  quoted += u'"';
  return quoted;
}

}  // namespace norvella
