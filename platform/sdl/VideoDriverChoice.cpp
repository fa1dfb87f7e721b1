#include "platform/sdl/VideoDriverChoice.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/VideoHints.h"
#include "platform/sdl/linux/CapturedStderr.h"
#include "platform/sdl/linux/NoDisplayReason.h"
#include "platform/sdl/wayland/WaylandSeat.h"
#include "platform/sdl/x11/X11LateWakeups.h"
#include "platform/sdl/x11/Xwayland.h"

namespace sdl {
namespace {

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

const char* ValueOf(const char* name) { return Set(name) ? std::getenv(name) : ""; }

// The Wayland library looks for a display of a plain name in XDG_RUNTIME_DIR, and without that
// folder writes its own error on stderr.
bool WaylandRuntimeDirMissing() {
  return Set("WAYLAND_DISPLAY") && ValueOf("WAYLAND_DISPLAY")[0] != '/' && !Set("XDG_RUNTIME_DIR");
}

// Whether the compositor offers no keyboard: SDL would crash on one without a seat, and a run
// could not be ended from it. Asked once, and only where Wayland would be tried.
bool WaylandWithoutKeyboard() {
  static const bool without = AskWaylandInput() == WaylandInput::NoKeyboard;
  return without;
}

std::string VideoDrivers() {
  std::string drivers;
  if (Set("WAYLAND_DISPLAY") && !WaylandRuntimeDirMissing()) {
    if (!WaylandWithoutKeyboard()) {
      drivers += "wayland,";
    } else {
      SDL_LogDebug(SDL_LOG_CATEGORY_VIDEO, "Wayland display %s: no keyboard, not used",
                   ValueOf("WAYLAND_DISPLAY"));
    }
  }
  if (Set("DISPLAY")) drivers += "x11,";
  return drivers + "KMSDRM";
}

// Why no video driver started: what SDL_VIDEODRIVER named, or each of our choices, with what
// the display libraries wrote to stderr meanwhile.
std::string NoDriverReason(std::string_view librarySaid) {
  if (Set("SDL_VIDEODRIVER")) {
    return std::string("SDL_VIDEODRIVER=") + std::getenv("SDL_VIDEODRIVER") + ": " + SDL_GetError();
  }
  const bool tried = Set("WAYLAND_DISPLAY") && !WaylandRuntimeDirMissing();
  return NoVideoDriverReason(
      {ValueOf("WAYLAND_DISPLAY"), WaylandRuntimeDirMissing(), tried && WaylandWithoutKeyboard()},
      ValueOf("DISPLAY"), ConsoleProblem(FindConsoleDevices()), librarySaid);
}

}  // namespace

void SetDisplayHints(std::string_view program) {
  SetSharedVideoHints(program);
  if (!Set("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, VideoDrivers().c_str());
}

bool StartVideo(int display, std::string_view program, host::NoDisplay& whyNot) {
  SetDisplayHints(program);
  PassOverLateWakeups();
  // Xlib tells a refused connection on stderr itself: that goes into our own line.
  CapturedStderr librarySaid;
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  const std::string said = librarySaid.Take();
  if (!started) {
    whyNot = {NoDriverReason(said)};
    SDL_Quit();
    return false;
  }
  std::fputs(said.c_str(), stderr);  // a working display's messages stay as they were
  const char* driver = SDL_GetCurrentVideoDriver();
  // On the bare console SDL starts without the keyboard when the input devices are closed to
  // the user, and the run could then not be ended from the keyboard.
  if (driver != nullptr && std::string_view(driver) == "KMSDRM") {
    if (std::string problem = ConsoleProblem(FindConsoleDevices()); !problem.empty()) {
      whyNot = {std::move(problem)};
      SDL_Quit();
      return false;
    }
  }
  if (display >= SDL_GetNumVideoDisplays()) {
    whyNot = {DisplayOutOfRange(display, MonitorNames()), false};
    SDL_Quit();
    return false;
  }
  return true;
}

bool OnWaylandDesktop() {
  if (Set("WAYLAND_DISPLAY")) return true;
  // Reached without WAYLAND_DISPLAY (a terminal started from elsewhere): its X server tells.
  return Set("DISPLAY") && XServerIsXwayland();
}

std::string WaylandModesNote() {
  return "the monitor's own mode cannot be switched from a Wayland session, so every picture is "
         "shown in the desktop's mode, spread over its 4:3 area; for the monitor's real modes, "
         "run the program in an X session or on the text console";
}

bool OnX11Desktop() {
  const char* named = std::getenv("SDL_VIDEODRIVER");
  if (named != nullptr && *named != '\0') return std::string_view(named) == "x11";
  return Set("DISPLAY") && !OnWaylandDesktop();
}

bool OnBareConsole() {
  const char* named = std::getenv("SDL_VIDEODRIVER");
  if (named != nullptr && *named != '\0') return std::string_view(named) == "KMSDRM";
  return !Set("DISPLAY") && !OnWaylandDesktop();
}

}  // namespace sdl
