#pragma once

#include <X11/Xlib.h>

#include <optional>

#include "platform/sdl/x11/CrtcSetting.h"

// The two RandR steps that the run and the mode watcher share. Xlib is included here, so only
// the few sources that talk to the X server include this header.
namespace sdl {

// The setting of `crtc` now, or nothing if the server does not know it.
std::optional<CrtcSetting> ReadCrtcSetting(Display* display, std::uint32_t crtc);

// Puts `setting` on its CRTC, leaving the other CRTCs alone. The X screen becomes the setting's
// screen size, or larger where the CRTCs need more room: it is grown before the CRTC changes
// and shrunk after, so that every CRTC fits it at every step. False if the server refused.
bool ApplyCrtcSetting(Display* display, const CrtcSetting& setting);

// The screen size that holds every active CRTC once `changed` replaces its own CRTC's setting.
void FitScreenAround(Display* display, CrtcSetting& changed);

}  // namespace sdl
