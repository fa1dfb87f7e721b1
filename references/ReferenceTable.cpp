/*
 * Reads and writes the reference table as text, one row per line with four tab-separated fields.
 * Reading is all or nothing: the first malformed line gives up the rows already read.
 */
#include "references/ReferenceTable.h"

#include <fstream>
#include <sstream>

namespace references {

std::optional<std::vector<ReferenceRow>> ReadReferenceTable(const std::filesystem::path& file,
                                                            std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = "cannot read " + file.string();
    return std::nullopt;
  }
  std::vector<ReferenceRow> rows;
  std::string line;
  // Comments and blank lines are counted too, so the number in an error matches the one an editor
  // shows.
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line.front() == '#') continue;
    std::istringstream fields(line);
    ReferenceRow row;
    std::string exitCode;
    // The last field takes the rest of the line, so a surplus column makes the hash longer than 16
    // characters and is refused. A minus sign in the exit code is refused too.
    if (!std::getline(fields, row.program, '\t') || !std::getline(fields, row.name, '\t') ||
        !std::getline(fields, exitCode, '\t') || !std::getline(fields, row.hash) ||
        exitCode.empty() || exitCode.find_first_not_of("0123456789") != std::string::npos ||
        row.hash.size() != 16) {
      error = file.string() + ":" + std::to_string(number) + ": malformed line";
      return std::nullopt;
    }
    row.exitCode = std::stoi(exitCode);
    rows.push_back(std::move(row));
  }
  return rows;
}

bool WriteReferenceTable(const std::filesystem::path& file, const std::vector<ReferenceRow>& rows) {
  std::ofstream out(file, std::ios::trunc);
  out << "# Whole-picture references: program run, picture, exit code, hash of the screen.\n"
         "# Renewed only on purpose by scripts/renew-references.sh, after its page of the\n"
         "# changed pictures has been looked at.\n";
  for (const ReferenceRow& row : rows) {
    out << row.program << '\t' << row.name << '\t' << row.exitCode << '\t' << row.hash << '\n';
  }
  // Closing flushes the buffer, so a write that fails only then still shows in the result.
  out.close();
  return static_cast<bool>(out);
}

}  // namespace references
