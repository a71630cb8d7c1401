#pragma once
// A clock that stands where a test puts it and moves only when stepped.
#include <string>

#include "common/clock.h"

namespace norvella::testing {

class FakeClock final : public Clock {
 public:
  LocalTime now;
  LocalTime Now() const override { return now; }
  std::u16string DateTimeText(const LocalTime& t) const override {
    auto two = [](int v) {
      std::u16string s;
      s += static_cast<char16_t>(u'0' + v / 10 % 10);
      s += static_cast<char16_t>(u'0' + v % 10);
      return s;
    };
    std::u16string text;
    for (char c : std::to_string(t.year)) text += static_cast<char16_t>(c);
    text += u'/' + two(t.month) + u'/' + two(t.day) + u' ' + two(t.hour) + u':' + two(t.minute) +
            u':' + two(t.second);
    return text;
  }
  // Moves the time on within the day (tests never cross midnight).
  void Step(int seconds) {
    int total = (now.hour * 60 + now.minute) * 60 + now.second + seconds;
    now.second = total % 60;
    total /= 60;
    now.minute = total % 60;
    now.hour = total / 60 % 24;
  }
};

}  // namespace norvella::testing
