#pragma once

namespace sdl {

// Whether the X server of DISPLAY is Xwayland, the X server of a Wayland desktop, which only
// pretends to switch modes: its RandR outputs are named XWAYLAND0, XWAYLAND1, ... Asked once,
// on a connection of its own.
bool XServerIsXwayland();

}  // namespace sdl
