/*
 * Collects the names of settings parts that failed to save and builds the user's message from
 * them.
 */
#include "hub/save_report.h"

#include <algorithm>

#include "hub/texts.h"

namespace norvella::hub {

// Repeats are dropped, so failing A, B, then A again gives the partly-saved text followed by A、B.
void SaveReport::Failed(std::u16string_view part) {
  if (std::find(failed_.begin(), failed_.end(), part) == failed_.end()) failed_.emplace_back(part);
}

std::u16string SaveReport::Message() const {
  if (failed_.empty()) return std::u16string(text::kSaved);
  std::u16string message(text::kPartlySaved);
  for (std::size_t i = 0; i < failed_.size(); ++i) {
    if (i > 0) message += u"、";
    message += failed_[i];
  }
  return message;
}

}  // namespace norvella::hub
