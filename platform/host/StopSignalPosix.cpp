#include <signal.h>

#include <csignal>
#include <iterator>

#include "platform/host/StopSignal.h"

// The catchable signals that end a process, noted by a handler that does nothing else.
namespace host {
namespace {

// The catchable signals whose default action ends the process. The faults (SIGSEGV, SIGBUS,
// SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS) stay as they are: after one nothing can go on.
constexpr int kStopSignals[] = {
    SIGINT,    SIGTERM, SIGHUP,  SIGQUIT,   SIGPIPE, SIGALRM, SIGUSR1,
    SIGUSR2,   SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGPOLL,
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};
constexpr std::size_t kStopSignalCount = std::size(kStopSignals);

extern "C" void NoteStopSignal(int signal) {
  if (NoteStop(128 + signal) >= 3) {
    // A run that answers neither of two signals is ended by the third.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
  }
}

void Install(struct sigaction* previous) {
  struct sigaction action {};
  action.sa_handler = NoteStopSignal;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a write blocked on a pipe or terminal returns with EINTR, so that the run
  // can end.
  action.sa_flags = 0;
  for (std::size_t n = 0; n < kStopSignalCount; ++n) {
    sigaction(kStopSignals[n], &action, previous != nullptr ? &previous[n] : nullptr);
  }
}

}  // namespace

void InstallStopSignalHandlers() { Install(nullptr); }

void NoteRunEnded() {}

void EndByPendingStopSignal() {
  const int code = PendingStopCode();
  if (code == 0 || code == 128 + SIGINT || code == 128 + SIGTERM) return;
  const int signal = code - 128;
  std::signal(signal, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  std::raise(signal);
}

struct ScopedStopSignalHandlers::Saved {
  struct sigaction previous[kStopSignalCount] {};
};

ScopedStopSignalHandlers::ScopedStopSignalHandlers() : saved_(std::make_unique<Saved>()) {
  Install(saved_->previous);
}

ScopedStopSignalHandlers::~ScopedStopSignalHandlers() {
  for (std::size_t n = 0; n < kStopSignalCount; ++n) {
    sigaction(kStopSignals[n], &saved_->previous[n], nullptr);
  }
}

}  // namespace host
