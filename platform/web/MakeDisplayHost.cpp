// The display host of the web build: the page the program runs in.
#include "platform/fonts/FontImages.h"
#include "platform/host/DisplayHost.h"
#include "platform/web/WebHost.h"

namespace host {

std::unique_ptr<Host> MakeDisplayHost(const HostOptions&, std::string_view, const Screen& screen,
                                      std::ostream& echo, std::ostream&, NoDisplay&) {
  return std::make_unique<web::WebHost>(screen, echo, fonts::TextMode8x16());
}

int RunDisplayHelper(std::span<const std::string>) { return 2; }

}  // namespace host
