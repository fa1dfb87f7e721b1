#include "platform/sdl/display/ModeNotes.h"

// On Linux the mode watcher learns of X11's switches from the RandR CRTC itself, and the bare
// console's mode comes back with its DRM device: nothing to note here.
namespace sdl {

void NoteModeSwitching(int) {}
void NoteModeGivenBack(int) {}
bool CoverSwitchedDisplay(SDL_Window*, int) { return false; }

}  // namespace sdl
