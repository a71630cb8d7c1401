#pragma once
// Start with Windows: the per-user Run values of the suite (suite::kRunValues) and how their data
// names a program file. The data is the program's full path, in double quotes when the path holds
// a blank: unquoted, Windows would try "C:\Program.exe" first for a program under "C:\Program
// Files\...". Read back, quotes are stripped and paths compare without regard to letter case, as
// Windows compares them.
#include <optional>
#include <string>
#include <string_view>

namespace norvella {

// The data to store for the program file at `program_path`.
std::u16string RunValueData(std::u16string_view program_path);
// The program path a stored value names: its text without the quotes around it.
std::u16string RunValuePath(std::u16string_view data);
// Whether two paths name the same file as Windows compares names (letter case ignored).
bool SamePath(std::u16string_view a, std::u16string_view b);
// Whether stored data names the program file at `program_path`.
inline bool RunValueNames(std::u16string_view data, std::u16string_view program_path) {
  return SamePath(RunValuePath(data), program_path);
}

// The Run values of the current user, by value name.
class StartupValues {
 public:
  virtual ~StartupValues() = default;
  // The value's data; nothing when it is missing or cannot be read.
  virtual std::optional<std::u16string> Read(std::u16string_view name) const = 0;
  // Stores the data as a string value. False when the registry refused.
  virtual bool Write(std::u16string_view name, std::u16string_view data) = 0;
  // Removing a value that is not there succeeds.
  virtual bool Remove(std::u16string_view name) = 0;
};

}  // namespace norvella
