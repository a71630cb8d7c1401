#pragma once
// The current user's Run values (HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Run),
// one registry access per operation.
#include "common/run_values.h"

namespace norvella::win {

class RegistryStartupValues final : public StartupValues {
 public:
  std::optional<std::u16string> Read(std::u16string_view name) const override;
  bool Write(std::u16string_view name, std::u16string_view data) override;
  bool Remove(std::u16string_view name) override;
};

}  // namespace norvella::win
