#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdl/display/PictureArea.h"
#include "platform/sdl/x11/RandrOutput.h"

namespace sdl {

// Full screen on X11, done by the host rather than by SDL: the monitor is switched through
// RandR on its own CRTC (the other monitors untouched), and a borderless window covers it.
// The window asks a window manager for the full-screen state, and is placed over the monitor
// by the host as well, so that it covers it with or without a window manager.
class X11FullScreen {
 public:
  // The monitor SDL calls `display`; with `modeset`, its RandR output for switching, claimed
  // for this run. Nothing, with the reason in `refusal`, when another run holds that monitor in
  // full screen.
  static std::unique_ptr<X11FullScreen> ForDisplay(int display, bool modeset, std::string& refusal);

  // Switches the monitor to the mode for a picture of this size (with mode switching) and
  // returns the part of the X screen the window must cover now.
  Area SwitchFor(Size picture);
  // Before the window is first shown: asks the window manager to keep it full screen.
  static void AskForFullScreen(SDL_Window* window);
  // Places the window over the monitor and waits (briefly) until SDL has the window at that
  // size.
  void Cover(SDL_Window* window) const;
  // The monitor's refresh period now, in nanoseconds; 0 when unknown.
  std::int64_t RefreshNanos() const;
  // The refresh period of the monitor SDL calls `display`, from its RandR mode's timings; 0
  // when RandR does not show it.
  static std::int64_t MonitorRefreshNanos(int display);
  // The monitor's preferred mode, where RandR names one (only with mode switching).
  std::optional<OfferedMode> PreferredMode() const {
    return output_ ? output_->Preferred() : std::nullopt;
  }
  bool Switches() const { return output_ != nullptr; }

 private:
  X11FullScreen(int display, std::unique_ptr<RandrOutput> output, Area bounds, int refreshHz);

  int display_;
  std::unique_ptr<RandrOutput> output_;
  Area bounds_;
  int refreshHz_;
  std::int64_t periodNanos_ = 0;  // without switching: the monitor's, as it was found
};

}  // namespace sdl
