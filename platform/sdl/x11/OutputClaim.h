#pragma once

#include <X11/Xlib.h>

#include <string>

// One full-screen run per monitor: a run that switches a RandR output claims it first, as an X
// selection named after the output. The X server gives a selection up when its owner's
// connection closes, so a claim never outlives the process that holds it (the run's mode
// watcher, which gives the claim up only after it has put the monitor's mode back).
namespace sdl {

struct ClaimResult {
  bool claimed = false;
  std::string holder;  // when not: who holds the output ("svga (process 1234)")
};

// Claims `output` for `holder` on `display`, with an unmapped window of its own that names the
// holder. The test and the taking happen under a server grab, so two runs starting at once
// cannot both win. A holder that is ending (its watcher is putting the mode back) is waited
// for, a few seconds at most.
ClaimResult ClaimOutput(Display* display, const std::string& output, const std::string& holder);

// Marks the claims of this connection as ending: the mode is being put back, and a run that
// asks now waits for the claim to go.
void MarkClaimsEnding(Display* display);

}  // namespace sdl
