#pragma once

#include <optional>

#include "platform/host/PictureSize.h"
#include "platform/sdl/display/ModeChoice.h"
#include "platform/sdl/display/PictureArea.h"

namespace sdl {

// Where a free-format picture shows in an output of `width` x `height` pixels. It has square
// pixels, so it keeps its own shape: one pixel per pixel where it fits and `scale` is false
// (full screen: over the whole display, or centred, black around it, on a display larger than
// the picture can be); else the largest area of its own shape, centred, by nearest neighbour (a
// window resized after the mode was opened, until the next InitGraph).
Area FreeFormatArea(int width, int height, Size picture, bool scale);

// The size the free-format modes take in full screen on SDL's `display`: the monitor's
// preferred mode when the host switches modes, else the desktop's mode; held within the
// free-format bounds.
host::PictureSize FullScreenFreeFormatSize(int display, bool modeset);
// The same with the preferred mode known (or known to be unknown): `preferred`, else the
// desktop's mode.
host::PictureSize FreeFormatSizeWith(int display, std::optional<OfferedMode> preferred);

// The size a free-format mode takes when it opens the first window: full screen as above
// (`windowed` is full screen on the bare console, and Wayland never switches modes); a new
// window opens at the default free-format size, made smaller (keeping its shape) where the
// usable part of `display` is smaller.
host::PictureSize FreeFormatSizeBeforeWindow(bool windowed, bool modeset, int display);

}  // namespace sdl
