#pragma once
// The timers of one window: each has an id of the window's choosing (not 0), an interval and a
// tick. A timer message runs a tick only when its id is one the window set; any process can post
// a timer message with any id, and those are ignored.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace norvella {

class TimerSet {
 public:
  // Adds the timer `id`, or replaces the interval and tick of the one already there.
  void Add(std::uintptr_t id, int interval_ms, std::function<void()> tick);
  // The interval of the timer `id`; nothing when the window set no such timer.
  std::optional<int> IntervalOf(std::uintptr_t id) const;
  // Runs the tick of the timer `id`; false, running nothing, when the window set no such timer.
  bool Tick(std::uintptr_t id) const;

 private:
  struct Timer {
    std::uintptr_t id;
    int interval_ms;
    std::function<void()> tick;
  };
  const Timer* Find(std::uintptr_t id) const;

  std::vector<Timer> timers_;
};

// Windows that name their timers by an enumeration running from 0 to `Last` give the value k the
// id k + 1.
template <class Timer>
constexpr std::uintptr_t TimerIdOf(Timer timer) {
  return static_cast<std::uintptr_t>(timer) + 1;
}
// The timer an id names; nothing for any id outside 1 to `Last` + 1.
template <class Timer, Timer Last>
constexpr std::optional<Timer> TimerOfId(std::uintptr_t id) {
  if (id < 1 || id > TimerIdOf(Last)) return std::nullopt;
  return static_cast<Timer>(id - 1);
}

}  // namespace norvella
