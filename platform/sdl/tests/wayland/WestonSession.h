#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>

namespace sdl::wayland {

// A Wayland compositor (weston) for one test: on its headless backend (no seat, no keyboard),
// optionally with Xwayland, or on its X11 backend as a window of an X server (a seat with the
// X server's keyboard). Xwayland takes the first free X display number, so the tests run in a
// private mount and network namespace (EnterPrivateNamespaces).
class WestonSession {
 public:
  struct Setup {
    bool xwayland = false;  // headless only
    std::string onX11;      // the X display to run on (the X11 backend); empty: headless
    int width = 1024;
    int height = 768;
  };
  WestonSession(const std::filesystem::path& folder, const Setup& setup);
  ~WestonSession();
  WestonSession(const WestonSession&) = delete;
  WestonSession& operator=(const WestonSession&) = delete;

  // Empty when the compositor runs; else why not.
  const std::string& Error() const { return error_; }
  // WAYLAND_DISPLAY and XDG_RUNTIME_DIR for a client.
  std::map<std::string, std::string> Environment() const;
  // Xwayland's display (":0"), once weston listens for X clients.
  const std::string& XwaylandDisplay() const { return xwayland_; }

 private:
  std::filesystem::path folder_;
  std::filesystem::path runtime_;
  std::string error_;
  std::string xwayland_;
  pid_t weston_ = -1;
};

// Moves this process into a mount and network namespace of its own, with a /tmp/.X11-unix of its
// own, so that the X servers it starts see no others and no other process sees them. Empty when
// done; else why not (it needs root).
std::string EnterPrivateNamespaces();

}  // namespace sdl::wayland
