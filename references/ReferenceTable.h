#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace references {

// One line of the table: a picture of a program run, the exit code its run ended with and the
// hash of its screen.
struct ReferenceRow {
  std::string program;  // ReferenceProgram::folder
  std::string name;     // PictureName: the export's file name without its index and extension
  int exitCode = 0;
  std::string hash;  // HashText of the screen
  friend bool operator==(const ReferenceRow&, const ReferenceRow&) = default;
};

// Reads the tab-separated table; lines starting with '#' are comments. nullopt when the file
// cannot be read or a line is malformed (with the line number in `error`).
std::optional<std::vector<ReferenceRow>> ReadReferenceTable(const std::filesystem::path& file,
                                                            std::string& error);

// Writes the table with its heading comment; false when the file cannot be written.
bool WriteReferenceTable(const std::filesystem::path& file, const std::vector<ReferenceRow>& rows);

}  // namespace references
