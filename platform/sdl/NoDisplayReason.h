#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sdl {

// A device file of the bare console and whether this user may use it.
struct ConsoleDevice {
  std::string path;  // "/dev/dri/card0"
  bool usable = false;
  std::string group;  // the file's group, the one to join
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

// What was tried when no video driver started. `wayland` and `x11` are the display names the
// desktop drivers were given ("" when not tried); `console` is ConsoleProblem.
std::string NoVideoDriverReason(std::string_view wayland, std::string_view x11,
                                std::string_view console);

// --display=`display` beyond the monitors there are, with the monitors' names.
std::string DisplayOutOfRange(int display, const std::vector<std::string>& monitorNames);

}  // namespace sdl
