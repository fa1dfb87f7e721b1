// The display modes in a browser: the page has no modes to switch, each picture is spread over
// the page's largest 4:3 area.
#include "platform/host/DisplayModes.h"

namespace host {

std::optional<DisplayModes> QueryDisplayModes(const HostOptions&, std::string_view,
                                              std::span<const PictureSize>, std::string& whyNot) {
  whyNot = "a web page has no display modes to list";
  return std::nullopt;
}

}  // namespace host
