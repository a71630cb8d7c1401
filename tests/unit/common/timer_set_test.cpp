// A window's timers: a timer message runs a tick only for an id the window set.
#include "common/timer_set.h"

#include <gtest/gtest.h>

#include <string>

namespace norvella {
namespace {

TEST(TimerSet, OnlyTheIdsTheWindowSetRunATick) {
  std::string ran;
  TimerSet timers;
  timers.Add(1, 150, [&] { ran += 'a'; });
  timers.Add(2, 30, [&] { ran += 'b'; });
  timers.Add(7, 500, [&] { ran += 'c'; });

  const struct {
    std::uintptr_t id;
    bool set;
    const char* ran;
    std::optional<int> interval;
  } cases[] = {
      {1, true, "a", 150},
      {2, true, "b", 30},
      {7, true, "c", 500},
      // Posted by anybody: no timer of this window.
      {0, false, "", std::nullopt},
      {3, false, "", std::nullopt},
      {8, false, "", std::nullopt},
      {std::uintptr_t{1} << 32 | 1, false, "", std::nullopt},  // truncates to 1
      {UINTPTR_MAX, false, "", std::nullopt},
  };
  for (const auto& c : cases) {
    ran.clear();
    EXPECT_EQ(timers.Tick(c.id), c.set) << c.id;
    EXPECT_EQ(ran, c.ran) << c.id;
    EXPECT_EQ(timers.IntervalOf(c.id), c.interval) << c.id;
  }
}

TEST(TimerSet, AddingAnIdAgainReplacesItsIntervalAndTick) {
  std::string ran;
  TimerSet timers;
  timers.Add(1, 150, [&] { ran += 'a'; });
  timers.Add(1, 60, [&] { ran += 'b'; });
  EXPECT_TRUE(timers.Tick(1));
  EXPECT_EQ(ran, "b");
  EXPECT_EQ(timers.IntervalOf(1), 60);
}

enum class ThreeTimers { First, Second, Third };

TEST(TimerIds, AnEnumerationNamesIdsOneUpAndNothingElse) {
  for (ThreeTimers t : {ThreeTimers::First, ThreeTimers::Second, ThreeTimers::Third})
    EXPECT_EQ((TimerOfId<ThreeTimers, ThreeTimers::Third>(TimerIdOf(t))), t);
  EXPECT_EQ(TimerIdOf(ThreeTimers::First), 1u);
  for (std::uintptr_t id :
       {std::uintptr_t{0}, std::uintptr_t{4}, std::uintptr_t{1} << 32 | 1, UINTPTR_MAX})
    EXPECT_EQ((TimerOfId<ThreeTimers, ThreeTimers::Third>(id)), std::nullopt) << id;
}

}  // namespace
}  // namespace norvella
