#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/export/ExportedPicture.h"

namespace exporter {

// Each program's folder keeps a list of what its last export wrote, `pictures.tsv`, so that the
// contact sheet can show every program exported into the same folder, and a new export can
// remove the files of the one before.
inline constexpr std::string_view kManifestName = "pictures.tsv";

// Written under a temporary name until complete. Throws host::HostError when it cannot be.
void WriteManifest(const std::filesystem::path& programFolder, const ProgramExport& exported);

// Nothing when there is no manifest or it is not one. Lines that do not fit are left out.
std::optional<ProgramExport> ReadManifest(const std::filesystem::path& programFolder);

// A file name the export itself could have written: letters, digits, '.', '-' and '_', not
// starting with '.'.
bool IsPlainFileName(std::string_view name);

}  // namespace exporter
