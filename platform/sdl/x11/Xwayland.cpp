/*
 * Looks through the RandR outputs of the default display for a name that starts with XWAYLAND and
 * keeps the answer for the life of the process.
 */
#include "platform/sdl/x11/Xwayland.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <optional>
#include <string_view>

namespace sdl {
namespace {

bool AskServer() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  bool xwayland = false;
  int eventBase = 0;
  int errorBase = 0;
  // Without RandR or its resources the answer stays false.
  if (XRRQueryExtension(display, &eventBase, &errorBase)) {
    if (XRRScreenResources* resources =
            XRRGetScreenResourcesCurrent(display, DefaultRootWindow(display))) {
      for (int n = 0; n < resources->noutput && !xwayland; ++n) {
        if (XRROutputInfo* output = XRRGetOutputInfo(display, resources, resources->outputs[n])) {
          // The length comes from nameLen, and the view is used before the output info that owns
          // the name is freed.
          xwayland = std::string_view(output->name, static_cast<std::size_t>(output->nameLen))
                         .starts_with("XWAYLAND");
          XRRFreeOutputInfo(output);
        }
      }
      XRRFreeScreenResources(resources);
    }
  }
  XCloseDisplay(display);
  return xwayland;
}

}  // namespace

bool XServerIsXwayland() {
  // Runs on the first call only; a display that could not be opened is remembered as false too.
  static const bool xwayland = AskServer();
  return xwayland;
}

}  // namespace sdl
