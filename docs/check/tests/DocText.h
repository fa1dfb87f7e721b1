#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace docs::testing {

// One line of a doc, with where it stands, so that a failure names the stale line.
struct DocLine {
  std::string file;
  std::size_t number;
  std::string text;
};

inline std::string Where(const DocLine& line) {
  return line.file + ":" + std::to_string(line.number) + ": " + line.text;
}

inline std::filesystem::path SourceTree() { return TARVO_SOURCE_DIR; }

inline std::string ReadDoc(std::string_view file) {
  std::ifstream in(SourceTree() / file, std::ios::binary);
  EXPECT_TRUE(in) << "cannot read " << file;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The part of a doc a claim is about: the whole file, or the section under the Markdown
// heading that starts with `heading`, up to the next heading of the same or a higher level.
struct Scope {
  std::string file;
  std::string heading;
};

inline int HeadingLevel(std::string_view line) {
  std::size_t level = 0;
  while (level < line.size() && line[level] == '#') ++level;
  return level > 0 && level < line.size() && line[level] == ' ' ? static_cast<int>(level) : 0;
}

inline std::vector<DocLine> LinesOf(const Scope& scope) {
  std::istringstream text(ReadDoc(scope.file));
  std::vector<DocLine> lines;
  int sectionLevel = 0;
  bool inside = scope.heading.empty();
  std::size_t number = 0;
  for (std::string line; std::getline(text, line);) {
    ++number;
    const int level = HeadingLevel(line);
    if (!scope.heading.empty()) {
      if (level > 0 && inside && level <= sectionLevel) break;
      if (!inside && level > 0 && line.starts_with(scope.heading)) {
        inside = true;
        sectionLevel = level;
      }
    }
    if (inside) lines.push_back({scope.file, number, line});
  }
  EXPECT_FALSE(lines.empty()) << scope.file << ": no section " << scope.heading;
  return lines;
}

// Every doc whose prose restates the tables: the README, docs/*.md, the man pages, the desktop
// files, the web index, and the programs' usage texts and a few class comments.
inline std::vector<std::string> ProseFiles() {
  std::vector<std::string> files = {"README.md",
                                    "platform/web/pages/index.html.in",
                                    "vgatest/Synopsis.h",
                                    "svga/Synopsis.h",
                                    "svga/Svga.h",
                                    "svga/PictureCatalogue.h",
                                    "huepix/Synopsis.h"};
  for (const std::string_view folder : {"docs", "packaging/man", "packaging/desktop"}) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(SourceTree() / folder)) {
      const std::string name = entry.path().filename().string();
      if (name.ends_with(".md") || name.ends_with(".scd") || name.ends_with(".desktop")) {
        found.push_back(std::string(folder) + "/" + name);
      }
    }
    std::sort(found.begin(), found.end());
    files.insert(files.end(), found.begin(), found.end());
  }
  return files;
}

// A number as the docs write it: digits, or an English word ("seven", "Thirty-one").
inline std::optional<int> NumberOf(std::string_view word) {
  if (word.empty()) return std::nullopt;
  if (word.find_first_not_of("0123456789") == std::string_view::npos) {
    return word.size() > 6 ? std::nullopt : std::optional<int>(std::stoi(std::string(word)));
  }
  static constexpr std::string_view kUnits[] = {
      "zero",     "one",     "two",     "three",     "four",     "five",    "six",
      "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
      "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
  static constexpr std::string_view kTens[] = {"",      "",      "twenty",  "thirty", "forty",
                                               "fifty", "sixty", "seventy", "eighty", "ninety"};
  std::string lower(word);
  lower[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lower[0])));
  const std::size_t hyphen = lower.find('-');
  const std::string tens = lower.substr(0, hyphen);
  for (int t = 2; t < 10; ++t) {
    if (tens != kTens[t]) continue;
    if (hyphen == std::string::npos) return 10 * t;
    const std::string unit = lower.substr(hyphen + 1);
    for (int u = 1; u < 10; ++u) {
      if (unit == kUnits[u]) return 10 * t + u;
    }
    return std::nullopt;
  }
  if (hyphen != std::string::npos) return std::nullopt;
  for (int u = 0; u < 20; ++u) {
    if (lower == kUnits[u]) return u;
  }
  return std::nullopt;
}

// The cells of a Markdown table row, trimmed, with "\|" read as '|'; nothing for a line that is
// no table row.
inline std::optional<std::vector<std::string>> TableCells(std::string_view line) {
  if (!line.starts_with("|")) return std::nullopt;
  std::vector<std::string> cells;
  std::string cell;
  for (std::size_t i = 1; i < line.size(); ++i) {
    if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '|') {
      cell += '|';
      ++i;
    } else if (line[i] == '|') {
      cells.push_back(cell);
      cell.clear();
    } else {
      cell += line[i];
    }
  }
  for (std::string& c : cells) {
    const std::size_t first = c.find_first_not_of(' ');
    const std::size_t last = c.find_last_not_of(' ');
    c = first == std::string::npos ? "" : c.substr(first, last - first + 1);
  }
  return cells;
}

}  // namespace docs::testing
