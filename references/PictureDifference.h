#pragma once

#include <filesystem>
#include <string>

#include "platform/host/Screen.h"

namespace references {

// Writes what a reviewer needs to see a changed picture: `<stem>-now.png` (the screen as drawn
// now), `<stem>-reference.png` (copied from the reference images) and `<stem>-difference.png`
// (the reference dimmed to grey, every pixel whose colour differs in red) into `folder`.
// Returns a one-line account: how many pixels differ, or why no difference image was made.
std::string WritePictureDifference(const host::Screen& now,
                                   const std::filesystem::path& referencePng,
                                   const std::filesystem::path& folder, const std::string& stem);

}  // namespace references
