#pragma once
#include <map>
#include <string>

#include "common/run_values.h"

namespace norvella::testing {

class FakeRunValues final : public RunValues {
 public:
  std::map<std::u16string, std::u16string> values;
  bool refuse = false;
  bool Write(std::u16string_view name, std::u16string_view command) override {
    if (refuse) return false;
    values[std::u16string(name)] = std::u16string(command);
    return true;
  }
};

}  // namespace norvella::testing
