#pragma once

#include <cstdint>

#include "platform/sdl/x11/CrtcSetting.h"

namespace sdl {

// A small process of its own that holds a monitor's original mode while the run has it switched,
// and puts it back when the run's process ends without having done so, however it ended:
// SIGKILL, a lost X connection, a hang-up, a crash. It runs in a session of its own, so that
// signals to the run's process group or terminal do not reach it, talks to the run over a
// socket whose end tells it that the run is gone, and ends right after. It does nothing when
// the run gave the mode back itself.
//
// On the bare console it keeps the console's keyboard and display mode instead: SDL turns the
// console keyboard off while it reads the keys itself, and a run that dies unhandled would
// leave it off (the kernel gives the display its mode back itself when the run's DRM device
// closes, but not the keyboard).
class ModeWatcher {
 public:
  enum class Holds { X11Modes, Console };
  // Forks the watcher, once per process. Call it before SDL starts: the watcher is a copy of
  // the process as it is then, with one thread. False if it could not be started.
  static bool Start(Holds holds);
  // Before the run switches `original.crtc` for the first time: the setting to put back.
  static void Hold(const CrtcSetting& original);
  // The run put the CRTC back itself.
  static void GivenBack(std::uint32_t crtc);
};

}  // namespace sdl
