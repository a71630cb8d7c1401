#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>

#include "common/run_values.h"

namespace norvella::testing {

class FakeRunValues final : public RunValues {
 public:
  std::map<std::u16string, std::u16string> values;
  bool refuse = false;                // every write and removal fails
  std::set<std::u16string> refusing;  // the values whose writes and removals fail
  std::optional<std::u16string> Read(std::u16string_view name) const override {
    const auto it = values.find(std::u16string(name));
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
  bool Write(std::u16string_view name, std::u16string_view command) override {
    if (refuse || refusing.count(std::u16string(name))) return false;
    values[std::u16string(name)] = std::u16string(command);
    return true;
  }
  bool Remove(std::u16string_view name) override {
    if (refuse || refusing.count(std::u16string(name))) return false;
    values.erase(std::u16string(name));
    return true;
  }
};

}  // namespace norvella::testing
