#pragma once
// The shell's folder-browsing dialog, in its wide form: a path with characters outside the
// narrow code page comes back whole.
#include "common/folder_chooser.h"

namespace norvella::win {

class Win32FolderDialog final : public FolderDialog {
 public:
  std::optional<std::u16string> Browse(std::uintptr_t owner, std::u16string_view title,
                                       std::uint32_t flags) override;
};

}  // namespace norvella::win
