// The display host of builds with SDL.
#include <string>

#include "platform/fonts/FontImages.h"
#include "platform/host/DisplayHost.h"
#include "platform/sdl/SdlHost.h"
#include "platform/sdl/VideoDriverChoice.h"
#include "platform/sdl/linux/ModeWatcher.h"

namespace host {

// Settles the window setup, starts a mode watcher where one is needed, then starts video and
// builds the host. The modes are changed only when options allow it and the desktop isn't Wayland.
// The X11 watcher is needed only for a full-screen run that changes modes, whereas on the bare
// console one is started even with modeset off. Returns null when video fails to start, after
// handing whyNot to StartVideo.
std::unique_ptr<Host> MakeDisplayHost(const HostOptions& options, std::string_view program,
                                      const Screen& screen, std::ostream& echo,
                                      std::ostream& errors, NoDisplay& whyNot) {
  sdl::WindowSetup setup;
  setup.windowed = options.window;
  const bool wayland = sdl::OnWaylandDesktop();
  setup.modeset = !options.noModeset && !wayland;
  setup.waylandNote = !options.window && !options.noModeset && wayland;
  // The watcher is forked before SDL starts any thread.
  if (!setup.windowed && setup.modeset && sdl::OnX11Desktop()) {
    sdl::ModeWatcher::Start(sdl::ModeWatcher::Holds::X11Modes, program);
  } else if (sdl::OnBareConsole()) {
    sdl::ModeWatcher::Start(sdl::ModeWatcher::Holds::Console, program);
  }
  if (!sdl::StartVideo(options.display, program, whyNot)) return nullptr;
  setup.display = options.display;
  setup.title = std::string(program);
  return std::make_unique<sdl::SdlHost>(setup, screen, echo, errors, fonts::TextMode8x16());
}

}  // namespace host
