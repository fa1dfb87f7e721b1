/*
 * Covers one monitor with a window on X11. ForDisplay reads the monitor's bounds and desktop
 * refresh rate and, with mode switching, looks up and claims its RandR output. SwitchFor then sets
 * a mode for a picture, and Cover puts the window over the area the monitor has at that moment, so
 * a switch goes before the cover. Without an output, the bounds read at the start serve as that
 * area throughout.
 */
#include "platform/sdl/x11/X11FullScreen.h"

#include <SDL_syswm.h>

#include <chrono>
#include <thread>

#include "platform/sdl/display/ModeChoice.h"

namespace sdl {
namespace {

// How long a window manager gets to fit the window to a new mode.
constexpr auto kFitTimeout = std::chrono::milliseconds(1500);

// SDL compares the version the caller fills in with its own, so it must be set before the query.
// False also for a window of another video driver, whose info holds no X11 display or window.
bool X11Of(SDL_Window* window, SDL_SysWMinfo& info) {
  SDL_VERSION(&info.version);
  return SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11;
}

}  // namespace

std::unique_ptr<X11FullScreen> X11FullScreen::ForDisplay(int display, bool modeset,
                                                         std::string& refusal) {
  SDL_Rect rect{};
  SDL_GetDisplayBounds(display, &rect);
  const Area bounds{rect.x, rect.y, rect.w, rect.h};
  SDL_DisplayMode desktop{};
  SDL_GetDesktopDisplayMode(display, &desktop);
  std::unique_ptr<RandrOutput> output;
  if (modeset) {
    std::string whyNot;
    output = RandrOutput::Find(bounds, whyNot);
    // A missing output is no refusal: the object is still made, and SwitchFor then leaves the mode
    // alone and returns the bounds.
    if (!output) {
      SDL_LogDebug(SDL_LOG_CATEGORY_VIDEO, "display %d: no mode switching: %s", display,
                   whyNot.c_str());
    }
    // Only one picture fits one monitor: a second run would take the first one's test mode
    // for the monitor's own and leave it behind.
    std::string holder;
    if (output && !output->Claim(holder)) {
      refusal = "the monitor " + output->Name() + " shows " + holder +
                " in full screen already; end that run first, or show this one on another "
                "monitor (--display=N) or in a window (--window)";
      return nullptr;
    }
  }
  auto fullScreen = std::unique_ptr<X11FullScreen>(
      new X11FullScreen(display, std::move(output), bounds, desktop.refresh_rate));
  // The member is asked because `output` was moved from above. With no output to ask later, the
  // period is read once here and kept.
  if (!fullScreen->output_) fullScreen->periodNanos_ = MonitorRefreshNanos(display);
  return fullScreen;
}

X11FullScreen::X11FullScreen(int display, std::unique_ptr<RandrOutput> output, Area bounds,
                             int refreshHz)
    : display_(display), output_(std::move(output)), bounds_(bounds), refreshHz_(refreshHz) {}

Area X11FullScreen::SwitchFor(Size picture) {
  if (!output_) return bounds_;
  const std::vector<OfferedMode> offered = output_->Modes();
  const OfferedMode current = output_->Current();
  // The rate wanted is the desktop's, read in ForDisplay, not the current mode's, so one switch
  // does not shift the next choice.
  const std::optional<OfferedMode> chosen =
      ChooseMode(offered, picture.width, picture.height, refreshHz_);
  if (chosen && *chosen != current) {
    output_->Switch(*chosen);
  } else {
    SDL_LogDebug(SDL_LOG_CATEGORY_VIDEO, "picture %dx%d: display mode %dx%d@%d kept", picture.width,
                 picture.height, current.width, current.height, current.refreshHz);
  }
  // Read after the switch, as the new mode can change the area.
  return output_->Bounds();
}

void X11FullScreen::AskForFullScreen(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!X11Of(window, info)) return;
  Display* display = info.info.x11.display;
  const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
  const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
  // Replaces the whole state list with this one atom. Xlib takes format 32 data as an array of
  // longs, which is what an Atom is, also where a long has 64 bits.
  XChangeProperty(display, info.info.x11.window, state, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&fullScreen), 1);
  // Without the flush the request could stay in Xlib's buffer.
  XFlush(display);
}

void X11FullScreen::Cover(SDL_Window* window) const {
  const Area area = output_ ? output_->Bounds() : bounds_;
  SDL_SysWMinfo info;
  if (X11Of(window, info)) {
    // Without a window manager this places the window; with one, the manager fits the
    // full-screen window to the monitor itself.
    XMoveResizeWindow(info.info.x11.display, info.info.x11.window, area.x, area.y,
                      static_cast<unsigned>(area.width), static_cast<unsigned>(area.height));
    XRaiseWindow(info.info.x11.display, info.info.x11.window);
    XFlush(info.info.x11.display);
  }
  // SDL learns the new size from the server's events; they stay queued for the host.
  const auto end = std::chrono::steady_clock::now() + kFitTimeout;
  int width = 0;
  int height = 0;
  // The size is looked at before the clock, so a window that already fits returns without
  // sleeping. One that never fits costs about 1.5 seconds and a log line; the caller is not told.
  while (true) {
    SDL_PumpEvents();
    SDL_GetWindowSizeInPixels(window, &width, &height);
    if (width == area.width && height == area.height) break;
    if (std::chrono::steady_clock::now() > end) {
      SDL_LogDebug(SDL_LOG_CATEGORY_VIDEO, "window is %dx%d, not %dx%d", width, height, area.width,
                   area.height);
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  SDL_LogDebug(SDL_LOG_CATEGORY_VIDEO, "window covers %dx%d+%d+%d on display %d", area.width,
               area.height, area.x, area.y, display_);
}

std::int64_t X11FullScreen::RefreshNanos() const {
  // The output's current mode comes first, so the answer follows a switch. With an output,
  // periodNanos_ was never filled, and an unknown period gives 0.
  if (output_ && output_->CurrentPeriodNanos() > 0) return output_->CurrentPeriodNanos();
  return periodNanos_;
}

std::int64_t X11FullScreen::MonitorRefreshNanos(int display) {
  SDL_Rect rect{};
  if (SDL_GetDisplayBounds(display, &rect) != 0) return 0;
  std::string whyNot;
  // Looked up but not claimed, and let go again on return.
  const std::unique_ptr<RandrOutput> output =
      RandrOutput::Find({rect.x, rect.y, rect.w, rect.h}, whyNot);
  return output ? output->CurrentPeriodNanos() : 0;
}

}  // namespace sdl
