/*
 * Asks the X server through RandR which mode the monitor behind an SDL display prefers.
 * PreferredMode turns the display number into its bounds, and RandrPreferredMode looks for the
 * CRTC showing exactly that rectangle, over an X connection of its own that lasts for one call.
 * Under a video driver other than x11 the answer is empty.
 */
#include "platform/sdl/PreferredMode.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <memory>
#include <string_view>

namespace sdl {
namespace {

struct DisplayClose {
  void operator()(Display* display) const { XCloseDisplay(display); }
};
struct ResourcesFree {
  void operator()(XRRScreenResources* resources) const { XRRFreeScreenResources(resources); }
};
struct CrtcFree {
  void operator()(XRRCrtcInfo* crtc) const { XRRFreeCrtcInfo(crtc); }
};
struct OutputFree {
  void operator()(XRROutputInfo* output) const { XRRFreeOutputInfo(output); }
};

// The preferred mode of the connected output on the CRTC that shows `bounds` of the X screen.
std::optional<OfferedMode> RandrPreferredMode(const SDL_Rect& bounds) {
  // Declared first and so destroyed last: the connection outlives what is fetched over it.
  const std::unique_ptr<Display, DisplayClose> x(XOpenDisplay(nullptr));
  if (!x) return std::nullopt;
  int event = 0;
  int error = 0;
  if (!XRRQueryExtension(x.get(), &event, &error)) return std::nullopt;
  const std::unique_ptr<XRRScreenResources, ResourcesFree> resources(
      XRRGetScreenResourcesCurrent(x.get(), DefaultRootWindow(x.get())));
  if (!resources) return std::nullopt;
  for (int c = 0; c < resources->ncrtc; ++c) {
    const std::unique_ptr<XRRCrtcInfo, CrtcFree> crtc(
        XRRGetCrtcInfo(x.get(), resources.get(), resources->crtcs[c]));
    // A CRTC without a mode drives nothing; the others must match in both position and size.
    if (!crtc || crtc->mode == None || crtc->x != bounds.x || crtc->y != bounds.y ||
        static_cast<int>(crtc->width) != bounds.w || static_cast<int>(crtc->height) != bounds.h) {
      continue;
    }
    for (int o = 0; o < crtc->noutput; ++o) {
      const std::unique_ptr<XRROutputInfo, OutputFree> output(
          XRRGetOutputInfo(x.get(), resources.get(), crtc->outputs[o]));
      // RandR lists preferred modes first, so with npreferred at least 1, modes[0] is one.
      if (!output || output->connection != RR_Connected || output->npreferred < 1) continue;
      for (int m = 0; m < resources->nmode; ++m) {
        const XRRModeInfo& mode = resources->modes[m];
        if (mode.id != output->modes[0]) continue;
        // Pixel clock over the total pixels of a frame: 148500000 / 2200 / 1125 gives 60 Hz. Zero
        // totals give 0.
        const double hz = mode.hTotal != 0 && mode.vTotal != 0
                              ? static_cast<double>(mode.dotClock) / mode.hTotal / mode.vTotal
                              : 0.0;
        return OfferedMode{static_cast<int>(mode.width), static_cast<int>(mode.height),
                           static_cast<int>(hz + 0.5)};
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<OfferedMode> PreferredMode(int display) {
  const char* driver = SDL_GetCurrentVideoDriver();
  SDL_Rect bounds{};
  // The null test comes first, since a string_view cannot be made from null.
  if (driver == nullptr || std::string_view(driver) != "x11" ||
      SDL_GetDisplayBounds(display, &bounds) != 0) {
    return std::nullopt;
  }
  return RandrPreferredMode(bounds);
}

}  // namespace sdl
