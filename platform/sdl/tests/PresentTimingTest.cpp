// When the display host looks at the screen and presents it, on a clock of program time.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/sdl/present/PresentTiming.h"

namespace sdl {
namespace {

// 640 x 480 at 25.175 MHz, 800 x 525 clocks: 59.94 Hz.
constexpr std::int64_t kVgaPeriodNanos = 16'683'217;

TEST(PresentTiming, AChangeIsDueAtTheFirstRefreshAfterItWasFoundAndAtMostOncePerRefresh) {
  PresentTiming timing;
  timing.Start(0, kVgaPeriodNanos, 0);
  struct Case {
    std::int64_t found;
    std::int64_t due;
  };
  // Found between refreshes, just before one, and exactly at one (that refresh has gone by).
  for (const Case& c : {Case{5, 16'684}, Case{16'683, 16'684}, Case{16'684, 33'367}}) {
    PresentTiming fresh = timing;
    fresh.FoundChanged(c.found);
    EXPECT_FALSE(fresh.PresentDue(c.found)) << "never in the look that found it";
    EXPECT_EQ(fresh.PresentDueAt(), c.due) << c.found;
  }
  // Presented late, just before the next refresh: the next change waits for the one after.
  timing.FoundChanged(100);
  timing.Presented(33'000, 33'200);
  timing.FoundChanged(33'300);
  EXPECT_EQ(timing.PresentDueAt(), 33'367);
  timing.Presented(33'400, 33'500);
  timing.FoundChanged(33'600);
  EXPECT_EQ(timing.PresentDueAt(), 50'050) << "one present for the refresh at 33367";
}

TEST(PresentTiming, ARunningPictureChangingEveryPassIsShownOncePerRefresh) {
  // Passes every 4 ms for ten seconds, each a key check after drawing: 600 refreshes at 60 Hz.
  PresentTiming timing;
  timing.Start(0, 16'666'667, 0);
  int presents = 0;
  for (std::int64_t now = 1000; now < 10'000'000; now += 4000) {
    if (timing.LookDue(now)) timing.FoundChanged(now);
    if (timing.PresentDue(now)) {
      timing.Presented(now, now + 500);
      ++presents;
    }
  }
  EXPECT_GE(presents, 595);
  EXPECT_LE(presents, 600);
}

TEST(PresentTiming, AStillScreenIsLookedAtLessAndLessOftenAndAKeyBringsTheLooksBack) {
  PresentTiming timing;
  timing.Start(0, 10'000'000, 0);  // 100 Hz: a refresh every 10 ms
  std::int64_t now = 1;
  for (const std::int64_t spacing : {1, 2, 4, 8, 8}) {
    ASSERT_TRUE(timing.LookDue(now));
    timing.FoundUnchanged(now);
    EXPECT_EQ(timing.LookDueAt() - now / 10'000 * 10'000, spacing * 10'000);
    now = timing.LookDueAt();
  }
  timing.LookSoon(now + 1);
  EXPECT_TRUE(timing.LookDue(now + 1));
}

TEST(PresentTiming, WithVerticalSyncPresentsGoEarlyAndFollowTheRefreshesTheyWaitedFor) {
  PresentTiming timing;
  timing.Start(0, 16'666'667, 2000);
  timing.FoundChanged(100);
  EXPECT_EQ(timing.PresentDueAt(), 14'667) << "2 ms before the refresh at 16667";
  // The sync came 5 ms later than the clock thought: the refreshes are where it came.
  timing.Presented(14'667, 21'667);
  timing.FoundChanged(22'000);
  EXPECT_EQ(timing.PresentDueAt(), 36'334);
  // A present that did not have to wait keeps the clock as it is.
  timing.Presented(36'334, 36'500);
  timing.FoundChanged(37'000);
  EXPECT_EQ(timing.PresentDueAt(), 53'001);
}

}  // namespace
}  // namespace sdl
