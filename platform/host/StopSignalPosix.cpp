#include <csignal>

#include "platform/host/StopSignal.h"

// SIGINT and SIGTERM, noted by a handler that does nothing else.
namespace host {
namespace {

extern "C" void NoteStopSignal(int signal) {
  if (NoteStop(128 + signal) >= 3) {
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

void NoteRunEnded() {}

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
