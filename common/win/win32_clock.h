#pragma once
#include "common/clock.h"

namespace norvella::win {

// The local time (GetLocalTime), shown in the user's short date and long time formats.
class Win32Clock final : public Clock {
 public:
  LocalTime Now() const override;
  std::u16string DateTimeText(const LocalTime& time) const override;
};

}  // namespace norvella::win
