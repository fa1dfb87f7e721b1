/*
 * Saves the result of one program's export as tab-separated text and reads it back: a header line,
 * then one line for each picture. WriteManifest passes its text through Field so that SplitTabs
 * can later find the same columns, and ParsePicture turns the columns back into a picture. The
 * column order is therefore a contract between WriteManifest and ParsePicture. What is read back
 * ends up in links and in file removal, which is why file names are checked with IsPlainFileName.
 */
#include "platform/export/Manifest.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "platform/host/ReplacingFile.h"

namespace exporter {
namespace {

// ReadManifest takes a file without this word for no manifest at all, so changing it cuts off
// existing exports: their pictures leave the contact sheet and the next export does not remove
// them.
constexpr std::string_view kHeader = "tarvo-export";
// Columns of a picture line. A new column needs this count, the output in WriteManifest and the
// indices in ParsePicture changed together; lines with another count are dropped on reading.
constexpr std::size_t kFields = 12;

// Tabs and line ends would break the line up.
std::string Field(std::string_view text) {
  std::string field(text);
  for (char& c : field) {
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  return field;
}

// Keeps empty fields, so a line with n tabs always gives n + 1 fields. This matters for a written
// picture, whose failure text at the end of the line is usually empty.
std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string::npos ? tab : tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

// Accepts digits only, without a sign. At most nine of them keeps the value to 999999999, which
// fits a 32-bit int, so std::stoi cannot throw.
std::optional<int> Number(const std::string& text) {
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != text.npos) {
    return std::nullopt;
  }
  return std::stoi(text);
}

std::optional<ExportedPicture> ParsePicture(const std::string& line) {
  const std::vector<std::string> f = SplitTabs(line);
  if (f.size() != kFields) return std::nullopt;
  const std::optional<int> number = Number(f[0]);
  const std::optional<int> width = Number(f[5]);
  const std::optional<int> height = Number(f[6]);
  const std::optional<int> writtenWidth = Number(f[8]);
  const std::optional<int> writtenHeight = Number(f[9]);
  if (!number || !width || !height || !writtenWidth || !writtenHeight) return std::nullopt;
  if (f[4] != "graphics" && f[4] != "text") return std::nullopt;
  // An empty name is valid and means that no PNG was written.
  if (!f[7].empty() && !IsPlainFileName(f[7])) return std::nullopt;
  // The planned exit code is not stored in the manifest, so it keeps its default of 0 here.
  ExportedPicture picture;
  picture.planned.number = *number;
  picture.planned.key = f[1];
  picture.planned.name = f[2];
  picture.planned.keys = f[3];
  picture.planned.kind = f[4] == "text" ? ScreenKind::Text : ScreenKind::Graphics;
  picture.planned.width = *width;
  picture.planned.height = *height;
  picture.file = f[7];
  picture.written = {*writtenWidth, *writtenHeight};
  picture.expected = f[10] == "expected";
  picture.failure = f[11];
  return picture;
}

}  // namespace

// Separators are outside the allowed set and a leading dot is refused, which rules out "..", so a
// name that passes stays inside the folder it is joined to.
bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name.front() == '.') return false;
  for (const char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '.' || c == '-' || c == '_';
    if (!plain) return false;
  }
  return true;
}

void WriteManifest(const std::filesystem::path& programFolder, const ProgramExport& exported) {
  std::ostringstream text;
  text << kHeader << '\t' << Field(exported.program) << '\t' << Field(exported.words) << '\n';
  for (const ExportedPicture& picture : exported.pictures) {
    const PlannedPicture& planned = picture.planned;
    text << planned.number << '\t' << Field(planned.key) << '\t' << Field(planned.name) << '\t'
         << Field(planned.keys) << '\t' << (planned.kind == ScreenKind::Text ? "text" : "graphics")
         << '\t' << planned.width << '\t' << planned.height << '\t' << Field(picture.file) << '\t'
         << picture.written.width << '\t' << picture.written.height << '\t'
         << (picture.expected ? "expected" : "unexpected") << '\t' << Field(picture.failure)
         << '\n';
  }
  host::ReplaceFile(programFolder / kManifestName, text.str());
}

std::optional<ProgramExport> ReadManifest(const std::filesystem::path& programFolder) {
  std::ifstream in(programFolder / kManifestName, std::ios::binary);
  std::string line;
  if (!in || !std::getline(in, line)) return std::nullopt;
  const std::vector<std::string> header = SplitTabs(line);
  if (header.size() != 3 || header[0] != kHeader) return std::nullopt;
  ProgramExport exported;
  exported.program = header[1];
  exported.words = header[2];
  // A line that does not parse costs only its own picture. A manifest with a header alone is still
  // valid and gives an empty list.
  while (std::getline(in, line)) {
    if (std::optional<ExportedPicture> picture = ParsePicture(line)) {
      exported.pictures.push_back(std::move(*picture));
    }
  }
  return exported;
}

}  // namespace exporter
