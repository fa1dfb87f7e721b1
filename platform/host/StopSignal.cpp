#include "platform/host/StopSignal.h"

#include <atomic>

// The noted stops, on every system; how they are caught is the system's own
// (StopSignalPosix.cpp, StopSignalWindows.cpp).
namespace host {
namespace {

std::atomic<int> pendingStop{0};
std::atomic<int> stopSignals{0};
static_assert(std::atomic<int>::is_always_lock_free);

}  // namespace

int NoteStop(int code) {
  int expected = 0;
  pendingStop.compare_exchange_strong(expected, code);
  return stopSignals.fetch_add(1) + 1;
}

int PendingStopCode() { return pendingStop.load(); }

bool StopIsUrgent() { return stopSignals.load() >= 2; }

void ClearStopSignal() {
  pendingStop.store(0);
  stopSignals.store(0);
}

}  // namespace host
