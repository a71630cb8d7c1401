#pragma once
// The timers of one window: each has an id of the window's choosing (not 0), an interval and a
// tick. A timer message runs a tick only when its id is one the window set; any process can post
// a timer message with any id, and those are ignored.
#include <array>
#include <cstddef>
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

// What a model knows of the timers it runs on its window, named by an enumeration of `Count`
// values: starting one marks it running and starts it on the view (`view.StartTimer(timer)`);
// stopping one that runs unmarks it and stops it there, and stopping one that does not run does
// nothing. A tick already queued when its timer was stopped is told apart by `Running`.
template <class Timer, int Count, class View>
class RunningTimers {
 public:
  explicit RunningTimers(View& view) : view_(view) {}
  void Start(Timer timer) {
    running_[Index(timer)] = true;
    view_.StartTimer(timer);
  }
  void Stop(Timer timer) {
    if (!Running(timer)) return;
    running_[Index(timer)] = false;
    view_.StopTimer(timer);
  }
  bool Running(Timer timer) const { return running_[Index(timer)]; }

 private:
  static std::size_t Index(Timer timer) { return static_cast<std::size_t>(timer); }

  View& view_;
  std::array<bool, Count> running_{};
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
