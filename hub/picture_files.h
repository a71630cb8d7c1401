#pragma once
// The files the settings centre works with: the user's skin picture, copied into place.
#include <string_view>

namespace norvella::hub {

class PictureFiles {
 public:
  virtual ~PictureFiles() = default;
  // Whether a file or folder of that path exists (hidden, system and read-only ones included).
  virtual bool Exists(std::u16string_view path) const = 0;
  // Copies the file, replacing any earlier one at `to`.
  virtual bool Copy(std::u16string_view from, std::u16string_view to) = 0;
  // Whether this user can create files in the folder.
  virtual bool CanWriteIn(std::u16string_view folder) const = 0;
  // Creates the folder and any missing folders above it; true when it exists afterwards.
  virtual bool MakeFolders(std::u16string_view folder) = 0;
};

}  // namespace norvella::hub
