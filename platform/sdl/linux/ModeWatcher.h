#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/sdl/x11/CrtcSetting.h"

namespace sdl {

// A small process of its own that holds a monitor's original mode while the run has it switched,
// and puts it back when the run's process ends without having done so, however it ended:
// SIGKILL, a lost X connection, a hang-up, a crash. It runs in a session of its own, so that
// signals to the run's process group or terminal do not reach it, talks to the run over a
// socket whose end tells it that the run is gone, and ends right after. It does nothing when
// the run gave the mode back itself. It also holds the run's claim on the monitor it switches,
// so that a second full-screen run on that monitor is refused until the mode is back.
//
// On the bare console it keeps the console's keyboard and display mode instead: SDL turns the
// console keyboard off while it reads the keys itself, and a run that dies unhandled would
// leave it off (the kernel gives the display its mode back itself when the run's DRM device
// closes, but not the keyboard).
class ModeWatcher {
 public:
  enum class Holds { X11Modes, Console };
  // Forks the watcher for the run of `program`, once per process. Call it before SDL starts:
  // the watcher is a copy of the process as it is then, with one thread. False if it could not
  // be started.
  static bool Start(Holds holds, std::string_view program);
  // Claims a RandR output for this run's full screen, on the watcher's connection to the X
  // server, so that the claim lasts until the watcher has put the mode back (see OutputClaim).
  // When another run holds it, `holder` names that run.
  enum class Claimed { Yes, HeldByAnother, NoWatcher };
  static Claimed Claim(const std::string& output, std::string& holder);
  // The name a claim of this run goes by: "svga (process 1234)".
  static const std::string& HolderName();
  // Before the run switches `original.crtc` for the first time: the setting to put back.
  static void Hold(const CrtcSetting& original);
  // The run put the CRTC back itself.
  static void GivenBack(std::uint32_t crtc);
};

}  // namespace sdl
