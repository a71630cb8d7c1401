#pragma once
// What an OK of a settings window tells the user: that everything was saved, or which parts were
// not. Steps that fail are skipped and the others still saved; none is reported as saved when it
// was not.
#include <string>
#include <string_view>
#include <vector>

namespace norvella::hub {

class SaveReport {
 public:
  // Notes that a part did not save (once per part, in the order of the steps).
  void Failed(std::u16string_view part);
  bool complete() const { return failed_.empty(); }
  // "设置已经成功保存！..." or "部分设置未能保存：" and the parts, joined by "、".
  std::u16string Message() const;

 private:
  std::vector<std::u16string> failed_;
};

}  // namespace norvella::hub
