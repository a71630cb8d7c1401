#include "common/timer_set.h"

#include <utility>

namespace norvella {

void TimerSet::Add(std::uintptr_t id, int interval_ms, std::function<void()> tick) {
  for (Timer& timer : timers_) {
    if (timer.id == id) {
      timer.interval_ms = interval_ms;
      timer.tick = std::move(tick);
      return;
    }
  }
  timers_.push_back({id, interval_ms, std::move(tick)});
}

std::optional<int> TimerSet::IntervalOf(std::uintptr_t id) const {
  if (const Timer* timer = Find(id)) return timer->interval_ms;
  return std::nullopt;
}

bool TimerSet::Tick(std::uintptr_t id) const {
  const Timer* timer = Find(id);
  if (!timer) return false;
  if (timer->tick) timer->tick();
  return true;
}

const TimerSet::Timer* TimerSet::Find(std::uintptr_t id) const {
  for (const Timer& timer : timers_)
    if (timer.id == id) return &timer;
  return nullptr;
}

}  // namespace norvella
