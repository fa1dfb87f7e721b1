#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/display/DisplayOutOfRange.h"

namespace sdl {

// A device file of the bare console and whether this user may use it.
struct ConsoleDevice {
  std::string path;  // "/dev/dri/card0"
  bool usable = false;
  std::string group;  // the file's group, the one to join ("" for root's)
};

// The graphics cards (dri/card*) and input devices (input/event*) under `dev`.
struct ConsoleDevices {
  std::vector<ConsoleDevice> cards;
  std::vector<ConsoleDevice> inputs;
};
ConsoleDevices FindConsoleDevices(const std::filesystem::path& dev = "/dev");

// Why the bare console cannot show the pictures and read the keys, with the groups to join; ""
// when a graphics card and an input device are usable.
std::string ConsoleProblem(const ConsoleDevices& devices);

// The Wayland display named in the environment ("" for none), and whether it could not be
// tried for want of XDG_RUNTIME_DIR, or was not for want of a keyboard (an input seat).
struct WaylandDisplay {
  std::string_view name;
  bool runtimeDirMissing = false;
  bool noKeyboard = false;
};

// What was tried when no video driver started: the Wayland and the X display named in the
// environment ("" for none: then that neither is named), and the console (`console` is
// ConsoleProblem). `librarySaid`: what the display libraries wrote to stderr themselves while
// they tried (Xlib's "Authorization required, ..." when the X server refuses the connection),
// put in as one quoted line after the display it concerns.
std::string NoVideoDriverReason(WaylandDisplay wayland, std::string_view x11,
                                std::string_view console, std::string_view librarySaid = {});

}  // namespace sdl
