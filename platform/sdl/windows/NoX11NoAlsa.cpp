// What the Windows build has in place of Linux's parts: SDL's own full screen switches the
// monitor there, so X11's full screen and its window guard are never made, and the sound goes
// through WASAPI or DirectSound, whose messages never reach stderr.
#include "platform/sdl/linux/AlsaMessages.h"
#include "platform/sdl/x11/X11FullScreen.h"
#include "platform/sdl/x11/X11WindowGuard.h"

namespace sdl {

void KeepAlsaMessagesOffStderr() {}

std::unique_ptr<X11FullScreen> X11FullScreen::ForDisplay(int, bool, std::string&) {
  return nullptr;
}
std::int64_t X11FullScreen::MonitorRefreshNanos(int) { return 0; }
// Never called: there is no X11FullScreen on Windows.
Area X11FullScreen::SwitchFor(Size) { return {}; }
void X11FullScreen::AskForFullScreen(SDL_Window*) {}
void X11FullScreen::Cover(SDL_Window*) const {}
std::int64_t X11FullScreen::RefreshNanos() const { return 0; }
RandrOutput::~RandrOutput() = default;

std::unique_ptr<X11WindowGuard> X11WindowGuard::For(SDL_Window*, bool) { return nullptr; }
// Never called: there is no X11WindowGuard on Windows.
X11WindowGuard::~X11WindowGuard() = default;
void X11WindowGuard::Note(const SDL_SysWMmsg&) {}
void X11WindowGuard::FocusLost() {}
void X11WindowGuard::Tick() {}
bool X11WindowGuard::Destroyed() const { return false; }
void X11WindowGuard::BeforeSdlDestroysIt() {}

}  // namespace sdl
