#pragma once

#include <optional>

#include "platform/host/PictureSize.h"

namespace web {

// The size the page address gives the free-format modes (`?size=WxH`), once the page has
// handed it over and it was within the bounds of --size; none otherwise.
std::optional<host::PictureSize> AddressSize();

}  // namespace web
