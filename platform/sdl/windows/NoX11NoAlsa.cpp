// What the Windows build has in place of Linux's parts: SDL's own full screen switches the
// monitor there, so X11's full screen is never made, and the sound goes through WASAPI or
// DirectSound, whose messages never reach stderr.
#include "platform/sdl/linux/AlsaMessages.h"
#include "platform/sdl/x11/X11FullScreen.h"

namespace sdl {

void KeepAlsaMessagesOffStderr() {}

std::unique_ptr<X11FullScreen> X11FullScreen::ForDisplay(int, bool) { return nullptr; }
// Never called: there is no X11FullScreen on Windows.
Area X11FullScreen::SwitchFor(Size) { return {}; }
void X11FullScreen::AskForFullScreen(SDL_Window*) {}
void X11FullScreen::Cover(SDL_Window*) const {}
int X11FullScreen::RefreshHz() const { return 0; }
RandrOutput::~RandrOutput() = default;

}  // namespace sdl
