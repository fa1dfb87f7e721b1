#include "platform/host/StopSignal.h"

#include <atomic>
#include <csignal>

namespace host {
namespace {

std::atomic<int> pendingStop{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void NoteStopSignal(int signal) {
  int expected = 0;
  pendingStop.compare_exchange_strong(expected, 128 + signal);
}

void Install(struct sigaction* previousInt, struct sigaction* previousTerm) {
  struct sigaction action {};
  action.sa_handler = NoteStopSignal;
  sigemptyset(&action.sa_mask);
  // One notice per signal: a run that does not answer is ended by the next one.
  action.sa_flags = SA_RESETHAND;
  sigaction(SIGINT, &action, previousInt);
  sigaction(SIGTERM, &action, previousTerm);
}

}  // namespace

void InstallStopSignalHandlers() { Install(nullptr, nullptr); }

int PendingStopCode() { return pendingStop.load(); }

void ClearStopSignal() { pendingStop.store(0); }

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
