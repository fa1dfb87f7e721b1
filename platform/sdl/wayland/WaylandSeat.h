#pragma once

namespace sdl {

// What the Wayland compositor of WAYLAND_DISPLAY offers for input. A compositor without a seat
// (a headless or remote one) makes SDL 2.26 crash inside its start when it picks Wayland, and
// without a keyboard a full-screen run could not be ended from it.
enum class WaylandInput { Keyboard, NoKeyboard, Unreachable };

// Asks the compositor (a connection of its own, closed again).
WaylandInput AskWaylandInput();

}  // namespace sdl
