#pragma once

#include <SDL.h>

namespace sdl {

// SDL's own full screen (everywhere but X11, where the host switches the monitor itself) is
// about to switch the monitor of SDL's `display` to a picture's mode, or has given it its own
// mode back. Where a process of its own puts the mode back after a run that ended unseen (a
// killed process on Windows), it learns here whether there is anything to put back.
void NoteModeSwitching(int display);
void NoteModeGivenBack(int display);

// After SDL switched the monitor of a full-screen window to another mode: makes the window cover
// the monitor at its new size where SDL leaves it at the size before (Windows, where SDL only
// changes the mode), and says so; its present path must then be made anew. Elsewhere SDL
// resizes the window itself: false.
bool CoverSwitchedDisplay(SDL_Window* window, int display);

}  // namespace sdl
