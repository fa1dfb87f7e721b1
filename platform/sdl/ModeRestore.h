#pragma once

#include <SDL.h>

namespace sdl {

// Puts the display's own mode back on the ways out that skip the window's destructor: a crash
// signal (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT), std::terminate, exit(), and a second
// SIGINT or SIGTERM, which ends the process before the run can answer the first. On the first
// SIGINT or SIGTERM the handler that was installed before is called as usual. One guard at a
// time; the destructor puts the previous handlers back.
class ModeRestoreGuard {
 public:
  ModeRestoreGuard();
  ~ModeRestoreGuard();
  ModeRestoreGuard(const ModeRestoreGuard&) = delete;
  ModeRestoreGuard& operator=(const ModeRestoreGuard&) = delete;

  // The full-screen window whose mode must be undone; nullptr when there is none.
  void Watch(SDL_Window* window);

  // Leaves full screen on the watched window, once. Safe to call from the handlers.
  static void RestoreNow();
};

}  // namespace sdl
