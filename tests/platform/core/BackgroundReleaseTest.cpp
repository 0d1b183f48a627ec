/*
 * Checks that BackgroundRelease destroys what it is handed on another thread. Each Release waits
 * for the previous one to finish, and Wait and the destructor block until everything is freed.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "platform/core/BackgroundRelease.h"

namespace {

// Notes the thread it is destroyed on; a moved-from one notes nothing.
struct Noted {
  explicit Noted(std::atomic<std::thread::id>& where) : where_(&where) {}
  // The move leaves the source null, so only the object that Release keeps records a thread, not
  // the caller's temporary.
  Noted(Noted&& other) noexcept : where_(std::exchange(other.where_, nullptr)) {}
  Noted& operator=(Noted&&) = delete;
  ~Noted() {
    if (where_) *where_ = std::this_thread::get_id();
  }
  std::atomic<std::thread::id>* where_;
};

TEST(BackgroundRelease, FreesOffTheCallersThreadAndWaitsForIt) {
  std::atomic<std::thread::id> first{}, second{}, third{};
  {
    BackgroundRelease release;
    release.Release(Noted(first));
    release.Release(Noted(second));  // waits for the first
    // Already set without calling Wait, because the second Release waited for the first to finish.
    EXPECT_NE(first.load(), std::thread::id{});
    EXPECT_NE(first.load(), std::this_thread::get_id());
    release.Wait();
    EXPECT_NE(second.load(), std::thread::id{});
    EXPECT_NE(second.load(), std::this_thread::get_id());
    release.Release(Noted(third));
  }
  EXPECT_NE(third.load(), std::thread::id{}) << "the destructor waits";
}

TEST(BackgroundRelease, TakesAWholeModelAndLeavesNothingBehind) {
  std::vector<std::vector<int>> lists(10'000, std::vector<int>(4, 1));
  auto counted = std::make_shared<int>(0);
  std::weak_ptr<int> watch = counted;
  BackgroundRelease release;
  release.Release(std::move(lists));
  release.Release(std::move(counted));
  release.Wait();
  // The shared_ptr's last owner was released in the background, so the weak pointer has expired.
  EXPECT_TRUE(watch.expired());
}

}  // namespace
