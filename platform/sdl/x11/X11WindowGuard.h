#pragma once

#include <SDL.h>

#include <chrono>
#include <memory>

namespace sdl {

// The run's window on X11, watched through SDL's own connection. In full screen it stays on top
// and keeps the keyboard: a window that another program maps over it (and that a window manager
// gives the focus) is covered again and the focus taken back, so that the picture and the keys
// stay with the run. A window that another client destroys (`xdotool windowclose`) counts as
// closed: the errors that SDL's later requests on it bring, which Xlib's default handler would
// end the process with, are passed over.
class X11WindowGuard {
 public:
  // Nothing where the window is not an X11 one.
  static std::unique_ptr<X11WindowGuard> For(SDL_Window* window, bool fullScreen);
  ~X11WindowGuard();
  X11WindowGuard(const X11WindowGuard&) = delete;
  X11WindowGuard& operator=(const X11WindowGuard&) = delete;

  // An event of the window system (SDL_SYSWMEVENT).
  void Note(const SDL_SysWMmsg& message);
  // The window lost the keyboard focus.
  void FocusLost();
  // Does what was put off (see TakeFront); called as events are fetched.
  void Tick();
  // Whether another client destroyed the window.
  bool Destroyed() const;
  // Before SDL destroys the window: SDL hides it first and waits for the server to say it is
  // unmapped, which a window that is gone never does; the run would hang there.
  void BeforeSdlDestroysIt();

 private:
  X11WindowGuard(SDL_Window* window, unsigned long xWindow, bool fullScreen);
  // Puts the window on top again and gives it the focus; a few times a second at most, the
  // rest put off to Tick. Another program that does the same (a second full-screen run with
  // --no-modeset) is not fought with for ever: after a few takings in a row it keeps the top.
  void TakeFront();

  SDL_Window* window_;
  unsigned long xWindow_;
  bool fullScreen_;
  bool owed_ = false;
  std::chrono::steady_clock::time_point lastTaken_{};
  double takings_ = 0;  // takings in a row, less one for every second without one
};

}  // namespace sdl
