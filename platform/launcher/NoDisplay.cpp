// The display host of a build without a display library.
#include "platform/host/DisplayHost.h"

namespace host {

std::unique_ptr<Host> MakeDisplayHost(const HostOptions&, std::string_view, const Screen&,
                                      std::ostream&, std::ostream&, NoDisplay& whyNot) {
  whyNot.reason = "this build has no display support";
  return nullptr;
}

int RunDisplayHelper(std::span<const std::string>) { return 2; }

}  // namespace host
