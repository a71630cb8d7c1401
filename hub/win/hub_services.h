#pragma once
// The Win32 side of the hub's own services: the skin picture's files and the desktop folder.
#include "common/win/win32_file_system.h"
#include "hub/desktop_folder.h"
#include "hub/picture_files.h"

namespace norvella::hub::win {

class Win32PictureFiles final : public PictureFiles {
 public:
  bool Exists(std::u16string_view path) const override;
  bool Copy(std::u16string_view from, std::u16string_view to) override;
  bool CanWriteIn(std::u16string_view folder) const override { return files_.CanWriteIn(folder); }
  bool MakeFolders(std::u16string_view folder) override { return files_.MakeFolders(folder); }

 private:
  norvella::win::Win32FileSystem files_;
};

class Win32DesktopFolder final : public DesktopFolder {
 public:
  std::u16string Path() const override;
};

}  // namespace norvella::hub::win
