// GoogleTest's Notification (a thread waits until another says go) without std::mutex and
// std::condition_variable, which the win32 thread model's libstdc++ lacks. GoogleTest takes it
// from here when GTEST_HAS_NOTIFICATION_ is set; the build includes this file ahead of every
// source that sees GoogleTest. Our tests run on one thread, so a flag is enough.
#pragma once

#include <atomic>
#include <thread>

namespace testing::internal {

class Notification {
 public:
  void Notify() { notified_.store(true, std::memory_order_release); }
  void WaitForNotification() {
    while (!notified_.load(std::memory_order_acquire)) std::this_thread::yield();
  }

 private:
  std::atomic<bool> notified_{false};
};

}  // namespace testing::internal
