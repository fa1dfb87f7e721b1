#pragma once

#include <string>
#include <string_view>

#include "platform/host/DisplayHost.h"

namespace sdl {

// SDL's hints of the display host (the run keeps its own signal handlers, a full-screen picture
// stays when another window has the focus, nearest-neighbour scaling, vsync, the program's name,
// SDL's video log with TARVO_SDL_LOG=1) and the video drivers to try, unless SDL_VIDEODRIVER
// names them: the desktop the program was started from, else the bare console's KMS/DRM. SDL's
// stand-ins without a screen (offscreen, dummy) would let a run draw where nobody sees it.
void SetDisplayHints(std::string_view program);

// Sets the hints and starts SDL's video for display `display`. False, with the reason in
// `whyNot` and SDL shut down again, when there is no desktop or console to show on (what was
// tried, and why each failed), when the console's keyboard cannot be read, or when there is no
// such display (with the monitors there are).
bool StartVideo(int display, std::string_view program, host::NoDisplay& whyNot);

// A Wayland desktop only pretends to switch modes, also for X11 programs on it (through
// Xwayland, which is told by its RandR outputs where WAYLAND_DISPLAY is not set).
bool OnWaylandDesktop();
// What a Wayland session means for the modes, and how to get real ones: said once on stderr
// when a full-screen run opens there, and in --list-modes.
std::string WaylandModesNote();

// SDL will take X11: DISPLAY is set, no Wayland desktop, and SDL_VIDEODRIVER names no other.
bool OnX11Desktop();

// SDL will take the bare console's KMS/DRM: no desktop, and SDL_VIDEODRIVER names no other.
bool OnBareConsole();

}  // namespace sdl
