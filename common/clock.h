#pragma once
// The local date and time of day, as the programs' timed steps read them. A model asks its Clock
// instead of the system, so that tests can put it at any moment and step it.
#include <string>

namespace norvella {

struct LocalTime {
  int year = 2000;
  int month = 1;  // 1 is January
  int day = 1;    // 1 is the 1st
  int hour = 0;
  int minute = 0;
  int second = 0;
  friend bool operator==(const LocalTime&, const LocalTime&) = default;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalTime Now() const = 0;
  // The date and the time of `time` as the system shows them to the user: its short date, a
  // space and its long time.
  virtual std::u16string DateTimeText(const LocalTime& time) const = 0;
};

// Whether the month (1 to 12) has that day in some year: 29 February counts, 30 February and
// 31 April do not.
constexpr bool DayExistsInSomeYear(int month, int day) {
  constexpr int kLongest[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month >= 1 && month <= 12 && day >= 1 && day <= kLongest[month - 1];
}

}  // namespace norvella
