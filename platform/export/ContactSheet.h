#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "platform/export/ExportedPicture.h"

namespace exporter {

inline constexpr std::string_view kContactSheetName = "index.html";

// The contact sheet: one HTML page that shows every exported picture with its name, keys and
// size, and the failure line of each picture that could not be drawn. It links the pictures by
// relative paths and holds no script, so it works offline in any browser.
std::string ContactSheetHtml(std::span<const ProgramExport> programs);

// Writes `<folder>/index.html` for every program folder in `folder` that holds a manifest, under
// a temporary name until it is complete. Throws host::HostError when it cannot be written.
void WriteContactSheet(const std::filesystem::path& folder);

}  // namespace exporter
