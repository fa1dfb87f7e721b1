/*
 * Reads a CRTC's setting into plain numbers and puts such a setting back, resizing the X screen
 * around it. Reading takes the mode, position and outputs from RandR and adds the screen's pixel
 * and millimetre size. Applying first works out the room that all active CRTCs need, then does the
 * resizing and the CRTC change under one server grab with X errors trapped. The trap's state is
 * process-wide, so traps must not be nested or used from two threads.
 */
#include "platform/sdl/x11/RandrCrtc.h"

#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace sdl {
namespace {

// The X error handler is one for the whole process (SDL has its own in it): while a RandR
// request runs, errors are noted here instead of ending the process.
int trappedError = 0;
// Keeps only the latest error code; callers ask whether anything failed, not what.
extern "C" int NoteXError(Display*, XErrorEvent* event) {
  trappedError = event->error_code;
  return 0;
}

class ErrorTrap {
 public:
  explicit ErrorTrap(Display* display) : display_(display) {
    // X errors arrive asynchronously. This round trip lets errors of earlier requests reach the
    // previous handler, so that they are not counted against the trapped ones.
    XSync(display_, False);
    trappedError = 0;
    previous_ = XSetErrorHandler(NoteXError);
  }
  ~ErrorTrap() {
    // Brings in errors still under way while NoteXError is installed; without it they would reach
    // the previous handler, which may end the process.
    XSync(display_, False);
    XSetErrorHandler(previous_);
  }
  ErrorTrap(const ErrorTrap&) = delete;
  ErrorTrap& operator=(const ErrorTrap&) = delete;
  // Waits for the server to work through all requests sent so far, then looks. The note is not
  // cleared, so a second call still reports an error seen by the first.
  bool Failed() {
    XSync(display_, False);
    return trappedError != 0;
  }

 private:
  Display* display_;
  int (*previous_)(Display*, XErrorEvent*) = nullptr;
};

struct FreeResources {
  void operator()(XRRScreenResources* resources) const { XRRFreeScreenResources(resources); }
};
struct FreeCrtc {
  void operator()(XRRCrtcInfo* info) const { XRRFreeCrtcInfo(info); }
};
using Resources = std::unique_ptr<XRRScreenResources, FreeResources>;
using CrtcInfo = std::unique_ptr<XRRCrtcInfo, FreeCrtc>;

// Asks for what the server already knows, without making it probe the monitors again, which can be
// slow.
Resources ReadResources(Display* display) {
  return Resources(XRRGetScreenResourcesCurrent(display, DefaultRootWindow(display)));
}

// The mode's size as the CRTC shows it: a quarter turn swaps width and height.
void SizeOfMode(const XRRScreenResources& resources, RRMode mode, Rotation rotation, int& width,
                int& height) {
  // Both stay 0 when the CRTC is off (mode 0) or the mode is not in the list. Otherwise a
  // 1920x1080 mode turned by 90 degrees comes out as 1080x1920.
  width = 0;
  height = 0;
  for (int n = 0; n < resources.nmode; ++n) {
    if (resources.modes[n].id != mode) continue;
    width = static_cast<int>(resources.modes[n].width);
    height = static_cast<int>(resources.modes[n].height);
  }
  if ((rotation & (RR_Rotate_90 | RR_Rotate_270)) != 0) std::swap(width, height);
}

// The X screen's size now (Xlib's own figures are those of the connection's start).
void ScreenSize(Display* display, int& width, int& height) {
  Window root = 0;
  int x = 0;
  int y = 0;
  unsigned int w = 0;
  unsigned int h = 0;
  unsigned int border = 0;
  unsigned int depth = 0;
  XGetGeometry(display, DefaultRootWindow(display), &root, &x, &y, &w, &h, &border, &depth);
  width = static_cast<int>(w);
  height = static_cast<int>(h);
}

// Millimetres for a screen size, at the dots per inch the screen had when the connection was
// made; 96 dpi where the server reports no size.
int WidthMm(Display* display, int pixels) {
  const int screen = DefaultScreen(display);
  const int referencePixels = DisplayWidth(display, screen);
  const int referenceMm = DisplayWidthMM(display, screen);
  if (referencePixels > 0 && referenceMm > 0) {
    // With a reference of 1920 pixels on 508 mm, 1024 pixels give 1024 * 508 / 1920 = 270 mm,
    // rounded down. The product is taken in 64 bits so that it cannot overflow.
    return static_cast<int>(static_cast<long long>(pixels) * referenceMm / referencePixels);
  }
  // 254 / 960 is 25.4 mm per inch over 96 dots: 1920 pixels give 508 mm.
  return static_cast<int>(pixels * 254LL / 960);
}
// As WidthMm, but from the vertical figures, since the two densities can differ.
int HeightMm(Display* display, int pixels) {
  const int screen = DefaultScreen(display);
  const int referencePixels = DisplayHeight(display, screen);
  const int referenceMm = DisplayHeightMM(display, screen);
  if (referencePixels > 0 && referenceMm > 0) {
    return static_cast<int>(static_cast<long long>(pixels) * referenceMm / referencePixels);
  }
  return static_cast<int>(pixels * 254LL / 960);
}

}  // namespace

std::string Describe(const CrtcSetting& setting) {
  char text[160];
  if (setting.mode == 0) {
    std::snprintf(text, sizeof text, "off (crtc 0x%x) on a %dx%d screen", setting.crtc,
                  setting.screenWidth, setting.screenHeight);
  } else {
    std::snprintf(text, sizeof text, "%dx%d+%d+%d (crtc 0x%x, mode 0x%x) on a %dx%d screen",
                  setting.width, setting.height, setting.x, setting.y, setting.crtc, setting.mode,
                  setting.screenWidth, setting.screenHeight);
  }
  return text;
}

std::optional<CrtcSetting> ReadCrtcSetting(Display* display, std::uint32_t crtc) {
  const Resources resources = ReadResources(display);
  if (!resources) return std::nullopt;
  const CrtcInfo info(XRRGetCrtcInfo(display, resources.get(), crtc));
  if (!info) return std::nullopt;
  CrtcSetting setting;
  setting.crtc = crtc;
  setting.mode = static_cast<std::uint32_t>(info->mode);
  setting.x = info->x;
  setting.y = info->y;
  setting.rotation = info->rotation;
  SizeOfMode(*resources, info->mode, info->rotation, setting.width, setting.height);
  // The array has a fixed size, so outputs beyond kMaxOutputs are dropped, and the count always
  // matches what was stored.
  const int outputs = std::min<int>(info->noutput, CrtcSetting::kMaxOutputs);
  setting.outputCount = static_cast<std::uint16_t>(outputs);
  for (int n = 0; n < outputs; ++n) {
    setting.outputs[static_cast<std::size_t>(n)] = static_cast<std::uint32_t>(info->outputs[n]);
  }
  ScreenSize(display, setting.screenWidth, setting.screenHeight);
  setting.screenWidthMm = WidthMm(display, setting.screenWidth);
  setting.screenHeightMm = HeightMm(display, setting.screenHeight);
  return setting;
}

// Takes the rightmost and lowest edge over `changed` and the other active CRTCs, and writes only
// the four screen fields. With `changed` at 1024x768+0+0 and a neighbour at 1920x1080+1024+0, the
// screen becomes 2944x1080.
void FitScreenAround(Display* display, CrtcSetting& changed) {
  int right = changed.mode != 0 ? changed.x + changed.width : 0;
  int bottom = changed.mode != 0 ? changed.y + changed.height : 0;
  if (const Resources resources = ReadResources(display)) {
    for (int n = 0; n < resources->ncrtc; ++n) {
      // The server still reports this CRTC's old extent, which `changed` is about to replace;
      // counting it would keep the screen from shrinking.
      if (resources->crtcs[n] == changed.crtc) continue;
      const CrtcInfo info(XRRGetCrtcInfo(display, resources.get(), resources->crtcs[n]));
      if (!info || info->mode == 0) continue;
      // RandR reports a CRTC's width and height with its rotation already applied, so no swap is
      // needed here.
      right = std::max(right, info->x + static_cast<int>(info->width));
      bottom = std::max(bottom, info->y + static_cast<int>(info->height));
    }
  }
  // With every CRTC off both edges are 0, and an X screen cannot have a zero size.
  changed.screenWidth = std::max(right, 1);
  changed.screenHeight = std::max(bottom, 1);
  changed.screenWidthMm = WidthMm(display, changed.screenWidth);
  changed.screenHeightMm = HeightMm(display, changed.screenHeight);
}

bool ApplyCrtcSetting(Display* display, const CrtcSetting& setting) {
  const Resources resources = ReadResources(display);
  if (!resources) return false;
  const Window root = DefaultRootWindow(display);
  // Never smaller than what the other CRTCs need.
  CrtcSetting fitted = setting;
  FitScreenAround(display, fitted);
  const int wantedWidth = std::max(setting.screenWidth, fitted.screenWidth);
  const int wantedHeight = std::max(setting.screenHeight, fitted.screenHeight);
  // The recorded millimetres are kept only when the width is exactly the recorded one, so that
  // putting a setting back also restores its physical size. A larger screen needs the computed
  // figure.
  const int widthMm = wantedWidth == setting.screenWidth && setting.screenWidthMm > 0
                          ? setting.screenWidthMm
                          : fitted.screenWidthMm;
  const int heightMm = wantedHeight == setting.screenHeight && setting.screenHeightMm > 0
                           ? setting.screenHeightMm
                           : fitted.screenHeightMm;

  // The grab keeps other clients from acting, and from seeing a half-done state, between the
  // resizes and the CRTC change.
  XGrabServer(display);
  ErrorTrap trap(display);
  int startWidth = 0;
  int startHeight = 0;
  ScreenSize(display, startWidth, startHeight);
  // The larger of old and new in each direction, so both the old and the new picture fit. Going
  // from 1024x768 to 1920x1080 grows here and needs no resize afterwards; going the other way
  // nothing grows, and the shrink comes after the CRTC change.
  const int grownWidth = std::max(startWidth, wantedWidth);
  const int grownHeight = std::max(startHeight, wantedHeight);
  if (grownWidth != startWidth || grownHeight != startHeight) {
    XRRSetScreenSize(display, root, grownWidth, grownHeight, WidthMm(display, grownWidth),
                     HeightMm(display, grownHeight));
  }
  RROutput outputs[CrtcSetting::kMaxOutputs];
  for (std::size_t n = 0; n < setting.outputCount; ++n) outputs[n] = setting.outputs[n];
  // RandR wants a CRTC that is turned off to have no outputs, hence the null list and zero count
  // for mode 0.
  const Status status =
      XRRSetCrtcConfig(display, resources.get(), setting.crtc, CurrentTime, setting.x, setting.y,
                       setting.mode, setting.rotation, setting.mode != 0 ? outputs : nullptr,
                       setting.mode != 0 ? setting.outputCount : 0);
  // A refusal can come as a status or as an X error, so both are checked. Failed also covers the
  // growing of the screen above.
  const bool done = status == RRSetConfigSuccess && !trap.Failed();
  // Refused: the screen goes back to the size it had.
  const int finalWidth = done ? wantedWidth : startWidth;
  const int finalHeight = done ? wantedHeight : startHeight;
  if (finalWidth != grownWidth || finalHeight != grownHeight) {
    XRRSetScreenSize(display, root, finalWidth, finalHeight,
                     done ? widthMm : WidthMm(display, finalWidth),
                     done ? heightMm : HeightMm(display, finalHeight));
  }
  const bool sized = !trap.Failed();
  XUngrabServer(display);
  XFlush(display);
  return done && sized;
}

}  // namespace sdl
