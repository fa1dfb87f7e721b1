#pragma once

#include <span>
#include <string>

namespace sdl {

// A second process that gives a monitor its own mode back when the run's process ends without
// having done so (killed from the Task Manager, taskkill /F, a crash): the role of the mode
// watcher on X11. It is the same program started with host::kDisplayHelperWord, without a
// console and in a process group of its own, so that Ctrl+C and a closed console do not reach
// it; it waits on the run's process handle and is told over an event whether the mode is
// switched. On Windows itself the system gives a CDS_FULLSCREEN mode back when its process
// ends; under Wine it stays.
class ModeRestorer {
 public:
  // Starts the restorer for SDL's `display`, once per process (SDL's video must be running).
  // Also gives the modes back at once when Windows ends the session (logoff, shutdown), which
  // console control handlers do not see in a program with windows: the window's end-session
  // message comes, and the process is ended soon after it is answered.
  static void Start(int display);
  // The run of the restorer process: `words` after the helper word. Its exit code.
  static int Run(std::span<const std::string> words);
};

}  // namespace sdl
