// The display host of the Windows build: SDL's own full screen switches the monitor
// (ChangeDisplaySettingsExW with CDS_FULLSCREEN), and a restorer process gives the mode back
// after a run that ends unseen.
#include <string>

#include "platform/fonts/FontImages.h"
#include "platform/host/DisplayHost.h"
#include "platform/sdl/SdlHost.h"
#include "platform/sdl/VideoDriverChoice.h"
#include "platform/sdl/windows/ModeRestorer.h"

namespace host {

std::unique_ptr<Host> MakeDisplayHost(const HostOptions& options, std::string_view program,
                                      const Screen& screen, std::ostream& echo,
                                      std::ostream& errors, NoDisplay& whyNot) {
  sdl::WindowSetup setup;
  setup.windowed = options.window;
  setup.modeset = !options.noModeset;
  if (!sdl::StartVideo(options.display, program, whyNot)) return nullptr;
  if (!setup.windowed && setup.modeset) sdl::ModeRestorer::Start(options.display);
  setup.display = options.display;
  setup.title = std::string(program);
  return std::make_unique<sdl::SdlHost>(setup, screen, echo, errors, fonts::TextMode8x16());
}

int RunDisplayHelper(std::span<const std::string> words) { return sdl::ModeRestorer::Run(words); }

}  // namespace host
