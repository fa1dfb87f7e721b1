#include "platform/sdl/ModeRestore.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <exception>

namespace sdl {
namespace {

std::atomic<SDL_Window*> watched{nullptr};

constexpr std::array<int, 5> kCrashSignals = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr std::array<int, 2> kStopSignals = {SIGINT, SIGTERM};

struct SavedHandlers {
  std::array<struct sigaction, kCrashSignals.size()> crash{};
  std::array<struct sigaction, kStopSignals.size()> stop{};
  std::array<std::atomic<int>, kStopSignals.size()> stopCount{};
  std::terminate_handler terminate = nullptr;
};
SavedHandlers saved;
bool exitHookRegistered = false;

void RestoreAtExit() { ModeRestoreGuard::RestoreNow(); }

extern "C" void OnCrash(int signal) {
  ModeRestoreGuard::RestoreNow();
  // The handler was reset on entry: the signal now ends the process the default way.
  raise(signal);
}

extern "C" void OnStop(int signal) {
  const std::size_t index = signal == SIGINT ? 0 : 1;
  const struct sigaction& previous = saved.stop[index];
  const bool previousIsFunction = (previous.sa_flags & SA_SIGINFO) == 0 &&
                                  previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN;
  if (saved.stopCount[index]++ == 0 && previousIsFunction) {
    previous.sa_handler(signal);
    return;
  }
  if (previous.sa_handler == SIG_IGN && (previous.sa_flags & SA_SIGINFO) == 0) return;
  ModeRestoreGuard::RestoreNow();
  std::signal(signal, SIG_DFL);
  raise(signal);
}

[[noreturn]] void OnTerminate() {
  ModeRestoreGuard::RestoreNow();
  if (saved.terminate != nullptr) saved.terminate();
  std::abort();
}

}  // namespace

ModeRestoreGuard::ModeRestoreGuard() {
  struct sigaction crash {};
  crash.sa_handler = OnCrash;
  sigemptyset(&crash.sa_mask);
  crash.sa_flags = SA_RESETHAND | SA_NODEFER;
  for (std::size_t n = 0; n < kCrashSignals.size(); ++n) {
    sigaction(kCrashSignals[n], &crash, &saved.crash[n]);
  }
  struct sigaction stop {};
  stop.sa_handler = OnStop;
  sigemptyset(&stop.sa_mask);
  for (std::size_t n = 0; n < kStopSignals.size(); ++n) {
    saved.stopCount[n] = 0;
    sigaction(kStopSignals[n], &stop, &saved.stop[n]);
  }
  saved.terminate = std::set_terminate(OnTerminate);
  if (!exitHookRegistered) exitHookRegistered = std::atexit(RestoreAtExit) == 0;
}

ModeRestoreGuard::~ModeRestoreGuard() {
  watched = nullptr;
  std::set_terminate(saved.terminate);
  for (std::size_t n = 0; n < kStopSignals.size(); ++n) {
    // A signal that came already was passed on to the previous handler, which was installed for
    // one notice: it is gone for good, as it would be without this guard.
    if (saved.stopCount[n] > 0 && (saved.stop[n].sa_flags & SA_RESETHAND) != 0) {
      std::signal(kStopSignals[n], SIG_DFL);
    } else {
      sigaction(kStopSignals[n], &saved.stop[n], nullptr);
    }
  }
  for (std::size_t n = 0; n < kCrashSignals.size(); ++n) {
    sigaction(kCrashSignals[n], &saved.crash[n], nullptr);
  }
}

void ModeRestoreGuard::Watch(SDL_Window* window) { watched = window; }

void ModeRestoreGuard::RestoreNow() {
  SDL_Window* window = watched.exchange(nullptr);
  if (window == nullptr) return;
  // Should the display stack hang in this state, the alarm still ends the process.
  alarm(3);
  SDL_SetWindowFullscreen(window, 0);
  SDL_Quit();
}

}  // namespace sdl
