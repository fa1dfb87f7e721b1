#pragma once

#include <filesystem>

#include "platform/export/PictureForm.h"
#include "platform/host/Screen.h"

namespace exporter {

// Writes the screen as `<stem>.png` in the given form: a graphics screen at its mode's size, a
// text screen as the 720 x 400 picture the shots show, and then also as `<stem>.txt` (25 lines
// of 80 characters). Returns the size of the PNG. Throws host::HostError when a file cannot be
// written.
ImageSize WritePictureFiles(const std::filesystem::path& stem, const host::Screen& screen,
                            const PictureForm& form);

}  // namespace exporter
