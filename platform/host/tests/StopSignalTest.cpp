/*
 * Raises real signals in the test process to check how they are noted and that the handlers are
 * put back afterwards.
 */
#include <gtest/gtest.h>

#include <csignal>

#include "platform/host/StopSignal.h"

namespace host {
namespace {

TEST(StopSignal, SignalsAreNotedAsExitCodesTheFirstCountsAndASecondIsUrgent) {
  struct Case {
    int first;
    int second;
    int code;
  };
  // The codes are 128 plus the signal number: 130 for SIGINT (2) and 143 for SIGTERM (15).
  for (const Case c : {Case{SIGINT, SIGTERM, 130}, Case{SIGTERM, SIGINT, 143}}) {
    const ScopedStopSignalHandlers handlers;
    ClearStopSignal();
    EXPECT_EQ(PendingStopCode(), 0);
    std::raise(c.first);
    EXPECT_EQ(PendingStopCode(), c.code);
    EXPECT_FALSE(StopIsUrgent());
    std::raise(c.second);
    EXPECT_EQ(PendingStopCode(), c.code);
    EXPECT_TRUE(StopIsUrgent()) << "a second signal ends the run at once";
    ClearStopSignal();
  }
}

TEST(StopSignal, TheScopePutsBackThePreviousHandlers) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  struct sigaction before {};
  // Ignoring SIGTERM first gives the scope a handler to restore that differs from the default.
  sigaction(SIGTERM, &ignore, &before);
  { const ScopedStopSignalHandlers handlers; }
  struct sigaction after {};
  sigaction(SIGTERM, &before, &after);
  EXPECT_EQ(after.sa_handler, SIG_IGN);
}

}  // namespace
}  // namespace host
