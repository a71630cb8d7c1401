#pragma once
// Files as the models see them: whole files read and written at once, by full path.
#include <optional>
#include <string>
#include <string_view>

namespace norvella {

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // The file's bytes, or nothing when it cannot be read.
  virtual std::optional<std::string> ReadFile(std::u16string_view path) const = 0;
  // Creates or replaces the file with `bytes`. The bytes are written to a new file beside it
  // first and moved over it only when complete, so a failure leaves an earlier file as it was.
  virtual bool WriteFileAtomically(std::u16string_view path, std::string_view bytes) = 0;
  // Whether this user can create files in the folder (false also when it does not exist).
  virtual bool CanWriteIn(std::u16string_view folder) const = 0;
  // Creates the folder and any missing folders above it; true when it exists afterwards.
  virtual bool MakeFolders(std::u16string_view folder) = 0;
  // Whether a file or folder of that path exists.
  virtual bool Exists(std::u16string_view path) const = 0;
  enum class CreateResult { Created, Taken, Failed };
  // Creates the file with `bytes` only when no file of that name exists: written beside it first
  // and given the name only when complete, so nobody ever sees it half written, and a name
  // another program took meanwhile is never replaced (Taken).
  virtual CreateResult CreateNewFile(std::u16string_view path, std::string_view bytes) = 0;
};

}  // namespace norvella
