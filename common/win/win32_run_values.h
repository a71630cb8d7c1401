#pragma once
#include "common/run_values.h"

namespace norvella::win {

// String values under HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Run.
class Win32RunValues final : public RunValues {
 public:
  std::optional<std::u16string> Read(std::u16string_view name) const override;
  bool Write(std::u16string_view name, std::u16string_view command) override;
  bool Remove(std::u16string_view name) override;
};

}  // namespace norvella::win
