#include "platform/host/StopSignal.h"

#include <atomic>
#include <csignal>

namespace host {
namespace {

std::atomic<int> pendingStop{0};
std::atomic<int> stopSignals{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void NoteStopSignal(int signal) {
  int expected = 0;
  pendingStop.compare_exchange_strong(expected, 128 + signal);
  if (stopSignals.fetch_add(1) >= 2) {
    // A run that answers neither of two signals is ended by the third.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
  }
}

void Install(struct sigaction* previousInt, struct sigaction* previousTerm) {
  struct sigaction action {};
  action.sa_handler = NoteStopSignal;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a write blocked on a pipe or terminal returns with EINTR, so that the run
  // can end.
  action.sa_flags = 0;
  sigaction(SIGINT, &action, previousInt);
  sigaction(SIGTERM, &action, previousTerm);
}

}  // namespace

void InstallStopSignalHandlers() { Install(nullptr, nullptr); }

int PendingStopCode() { return pendingStop.load(); }

bool StopIsUrgent() { return stopSignals.load() >= 2; }

void ClearStopSignal() {
  pendingStop.store(0);
  stopSignals.store(0);
}

struct ScopedStopSignalHandlers::Saved {
  struct sigaction interrupt {};
  struct sigaction terminate {};
};

ScopedStopSignalHandlers::ScopedStopSignalHandlers() : saved_(std::make_unique<Saved>()) {
  Install(&saved_->interrupt, &saved_->terminate);
}

ScopedStopSignalHandlers::~ScopedStopSignalHandlers() {
  sigaction(SIGINT, &saved_->interrupt, nullptr);
  sigaction(SIGTERM, &saved_->terminate, nullptr);
}

}  // namespace host
