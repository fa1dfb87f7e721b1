#pragma once

#include <string>

#include "platform/host/testing/PngFile.h"
#include "platform/sdl/tests/xvfb/XvfbSession.h"

namespace sdl::xorg {

// Whether a monitor's picture shows a headless shot as the host maps it: 1:1 when the mode has
// the shot's size, else spread over the largest centred 4:3 area, sampled at the centre of each
// source pixel's stretch. Empty when it does; else what differs. A text screen's shot has no
// cursor, so differences in one cell's cursor lines are allowed there.
std::string DifferenceFromShot(const xvfb::RgbPicture& screen, const host::testing::PngFile& shot,
                               bool textScreen);

}  // namespace sdl::xorg
