// The display modes of a build without a display library: there is no display to ask.
#include "platform/host/DisplayModes.h"

namespace host {

std::optional<DisplayModes> QueryDisplayModes(const HostOptions&, std::string_view,
                                              std::span<const PictureSize>, std::string& whyNot) {
  whyNot = "this build has no display support";
  return std::nullopt;
}

}  // namespace host
