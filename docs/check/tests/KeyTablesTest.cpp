// The key tables the docs keep by hand against the programs' key tables: every key they name is
// a key of the program, and every key of the program is named; a key and its plain character
// give the same code byte. A key cell may group keys ("Alt+F6, F7, F8", "Alt+3 / 4 / 5") and
// give a run of the table ("F3 … F9", "Alt+3 to Alt+6").
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "docs/check/tests/DocText.h"
#include "huepix/PictureTable.h"
#include "platform/host/testing/SameByteKeys.h"
#include "svga/PictureTable.h"
#include "vgatest/PictureTable.h"

namespace docs::testing {
namespace {

using host::testing::ComparedByte;

// A program's keys in the order of its table.
template <typename Table>
std::vector<std::string> KeysOf(const Table& table) {
  std::vector<std::string> keys;
  for (const auto& row : table) keys.emplace_back(row.key);
  return keys;
}

const std::vector<std::string>& VgatestKeys() {
  static const std::vector<std::string> keys = KeysOf(vgatest::kPictureTable);
  return keys;
}
const std::vector<std::string>& SvgaKeys() {
  static const std::vector<std::string> keys = KeysOf(svga::kKeyTable);
  return keys;
}
const std::vector<std::string>& HuepixKeys() {
  static const std::vector<std::string> keys = KeysOf(huepix::kKeyTable);
  return keys;
}

std::string Trimmed(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '`'), text.end());
  const std::size_t first = text.find_first_not_of(' ');
  const std::size_t last = text.find_last_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

// The keys a cell names. A run ("F3 … F9") goes through `order`, the program's keys in their
// order; a run that is none gives nothing and the reason in `error`.
std::vector<std::string> ExpandKeyCell(const std::string& cell,
                                       const std::vector<std::string>& order, std::string& error) {
  std::vector<std::string> keys;
  std::string part;
  std::istringstream parts(std::regex_replace(cell, std::regex("/"), ","));
  while (std::getline(parts, part, ',')) {
    part = Trimmed(part);
    if (part.empty()) continue;
    static const std::regex run(R"((\S+) (?:…|to|\.\.) (\S+))");
    std::smatch ends;
    if (std::regex_match(part, ends, run)) {
      const auto first = std::find(order.begin(), order.end(), ends[1].str());
      const auto last = std::find(order.begin(), order.end(), ends[2].str());
      if (first == order.end() || last == order.end() || first > last) {
        error = "the run " + part + " is no run of the table";
        return {};
      }
      keys.insert(keys.end(), first, last + 1);
      continue;
    }
    // "F7" after "Alt+F6" is Alt+F7.
    if (part.find('+') == std::string::npos && !keys.empty()) {
      const std::size_t plus = keys.back().rfind('+');
      if (plus != std::string::npos) part = keys.back().substr(0, plus + 1) + part;
    }
    keys.push_back(part);
  }
  return keys;
}

// Whether `line` names `key` as a whole key ("F1" is not in "F10", "Up" not in "Upper").
bool Names(const std::string& line, const std::string& key) {
  for (std::size_t at = line.find(key); at != std::string::npos; at = line.find(key, at + 1)) {
    const auto keyChar = [](char c) {
      return std::isalnum(static_cast<unsigned char>(c)) || c == '+';
    };
    const bool before = at > 0 && keyChar(line[at - 1]);
    const bool after = at + key.size() < line.size() && keyChar(line[at + key.size()]);
    if (!before && !after) return true;
  }
  return false;
}

// The key cells of a table: the cells under a header cell "key" (Markdown), or the "|  " lines
// of a man page's table.
struct KeyCell {
  DocLine line;
  std::string cell;
};

std::vector<KeyCell> MarkdownKeyCells(const std::vector<DocLine>& lines) {
  std::vector<KeyCell> cells;
  std::vector<bool> keyColumn;
  bool inTable = false;
  for (const DocLine& line : lines) {
    const std::optional<std::vector<std::string>> row = TableCells(line.text);
    if (!row) {
      inTable = false;
      continue;
    }
    if (!inTable) {
      inTable = true;
      keyColumn.clear();
      for (const std::string& header : *row) keyColumn.push_back(header == "key");
      continue;
    }
    if (!row->empty() && row->front().starts_with("---")) continue;
    for (std::size_t i = 0; i < row->size() && i < keyColumn.size(); ++i) {
      if (keyColumn[i] && !(*row)[i].empty()) cells.push_back({line, (*row)[i]});
    }
  }
  return cells;
}

std::vector<KeyCell> ManPageKeyCells(const std::vector<DocLine>& lines) {
  std::vector<KeyCell> cells;
  for (const DocLine& line : lines) {
    if (line.text.starts_with("|  ")) cells.push_back({line, line.text.substr(3)});
  }
  return cells;
}

// The lines of a man page's KEYS section.
std::vector<DocLine> KeysSection(const std::string& file) {
  std::vector<DocLine> section;
  bool inside = false;
  for (const DocLine& line : LinesOf({file, ""})) {
    if (line.text.starts_with("# ")) inside = line.text == "# KEYS";
    if (inside) section.push_back(line);
  }
  EXPECT_FALSE(section.empty()) << file << ": no KEYS section";
  return section;
}

// Every key a cell names is one of `keys`; every one of `keys` is named in a key cell, or with
// `allInKeyCells` false, anywhere in `lines` ("Alt+X ends at once").
void ExpectKeysOfTable(const std::string& where, const std::vector<KeyCell>& cells,
                       const std::vector<DocLine>& lines, const std::vector<std::string>& keys,
                       bool allInKeyCells) {
  ASSERT_FALSE(cells.empty()) << where << ": no key table";
  std::set<std::string> named;
  for (const KeyCell& cell : cells) {
    std::string error;
    const std::vector<std::string> expanded = ExpandKeyCell(cell.cell, keys, error);
    EXPECT_TRUE(error.empty()) << Where(cell.line) << "\n  " << error;
    for (const std::string& key : expanded) {
      named.insert(key);
      EXPECT_TRUE(std::find(keys.begin(), keys.end(), key) != keys.end())
          << Where(cell.line) << "\n  names " << key << ", which is no key of the program's table";
    }
  }
  for (const std::string& key : keys) {
    const bool found =
        named.contains(key) ||
        (!allInKeyCells && std::any_of(lines.begin(), lines.end(),
                                       [&](const DocLine& line) { return Names(line.text, key); }));
    EXPECT_TRUE(found) << where << ": leaves out " << key << " of the program's table";
  }
}

TEST(KeyTables, TheReadmesTablesHoldTheProgramsKeys) {
  const Scope vgatest{"README.md", "### `vgatest` and `vgatest-de`"};
  const std::vector<DocLine> vgatestLines = LinesOf(vgatest);
  ExpectKeysOfTable("README.md, vgatest's table", MarkdownKeyCells(vgatestLines), vgatestLines,
                    VgatestKeys(), true);
  for (const auto& [heading, keys] :
       {std::pair{"### `svga`", &SvgaKeys()}, std::pair{"### `huepix`", &HuepixKeys()}}) {
    const std::vector<DocLine> lines = LinesOf({"README.md", heading});
    std::vector<DocLine> tableLines;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(tableLines),
                 [](const DocLine& line) { return line.text.starts_with("|"); });
    ExpectKeysOfTable("README.md, the table under " + std::string(heading), MarkdownKeyCells(lines),
                      tableLines, *keys, false);
  }
}

TEST(KeyTables, TheManPagesKeysAreTheProgramsKeys) {
  for (const auto& [file, keys] : {std::pair{"packaging/man/svga.1.scd", &SvgaKeys()},
                                   std::pair{"packaging/man/huepix.1.scd", &HuepixKeys()},
                                   std::pair{"packaging/man/vgatest.1.scd", &VgatestKeys()}}) {
    const std::vector<DocLine> section = KeysSection(file);
    ExpectKeysOfTable(std::string(file) + ", KEYS", ManPageKeyCells(section), section, *keys,
                      false);
  }
}

// A table of keys and the plain characters that give the same code byte.
struct KeyPair {
  DocLine line;
  std::string key;
  std::string plain;
};

void ExpectPlainKeysOfVgatest(const std::string& where, const std::vector<KeyPair>& pairs) {
  ASSERT_FALSE(pairs.empty()) << where << ": no table of plain keys";
  std::map<host::keys::KeyByte, const KeyPair*> codes;
  for (const KeyPair& pair : pairs) {
    const std::optional<host::keys::KeyByte> key = ComparedByte(pair.key);
    const std::optional<host::keys::KeyByte> plain = ComparedByte(pair.plain);
    EXPECT_TRUE(key && plain && *key == *plain) << Where(pair.line) << "\n  " << pair.key << " and "
                                                << pair.plain << " do not give the same code byte";
    if (key) codes.emplace(*key, &pair);
  }
  for (const vgatest::PictureRow& row : vgatest::kPictureTable) {
    if (row.code == host::keys::kEsc) continue;
    EXPECT_TRUE(codes.erase(row.code) == 1) << where << ": leaves out " << row.key;
  }
  for (const auto& [code, pair] : codes) {
    ADD_FAILURE() << Where(pair->line) << "\n  names " << pair->key
                  << ", which no row of vgatest's table answers";
  }
}

TEST(KeyTables, PlainKeysGiveTheCodeByteOfTheirKey) {
  std::vector<KeyPair> pairs;
  bool header = true;
  for (const DocLine& line : LinesOf({"README.md", "### Keys that a desktop takes"})) {
    const std::optional<std::vector<std::string>> cells = TableCells(line.text);
    if (!cells) continue;
    if (header || cells->front().starts_with("---")) {
      header = false;
      continue;
    }
    for (std::size_t i = 0; i + 1 < cells->size(); i += 3) {
      if (!(*cells)[i].empty()) pairs.push_back({line, (*cells)[i], Trimmed((*cells)[i + 1])});
    }
  }
  ExpectPlainKeysOfVgatest("README.md, keys that a desktop takes", pairs);
}

// The web index's table, where the index holds it as written (the build may make it instead).
TEST(KeyTables, TheWebIndexsPlainKeysGiveTheCodeByteOfTheirKey) {
  const std::string file = "platform/web/pages/index.html.in";
  const std::string index = ReadDoc(file);
  if (index.find("plain key</th>") == std::string::npos ||
      index.find("_PLAIN_KEYS@") != std::string::npos) {
    GTEST_SKIP() << file << " holds no table of plain keys; the build makes it from the tables";
  }
  std::vector<KeyPair> pairs;
  const std::regex cellPattern("<td>(.*?)</td>");
  for (const DocLine& line : LinesOf({file, ""})) {
    std::vector<std::string> cells;
    for (auto m = std::sregex_iterator(line.text.begin(), line.text.end(), cellPattern);
         m != std::sregex_iterator(); ++m) {
      std::string cell = std::regex_replace((*m)[1].str(), std::regex("<[^>]*>"), "");
      cell = std::regex_replace(cell, std::regex("&lt;"), "<");
      cell = std::regex_replace(cell, std::regex("&gt;"), ">");
      cell = std::regex_replace(cell, std::regex("&amp;"), "&");
      cells.push_back(cell);
    }
    for (std::size_t i = 0; i + 1 < cells.size(); i += 2) {
      if (!cells[i].empty()) pairs.push_back({line, cells[i], cells[i + 1]});
    }
  }
  ExpectPlainKeysOfVgatest(file, pairs);
}

TEST(KeyTables, KeyCellsAreReadAsTheDocsGroupThem) {
  const std::vector<std::string>& order = VgatestKeys();
  std::string error;
  EXPECT_EQ(ExpandKeyCell("Alt+F6, F7, F8", order, error),
            (std::vector<std::string>{"Alt+F6", "Alt+F7", "Alt+F8"}));
  EXPECT_EQ(ExpandKeyCell("Alt+3 / 4", order, error), (std::vector<std::string>{"Alt+3", "Alt+4"}));
  EXPECT_EQ(ExpandKeyCell("Alt+4 … Alt+6", order, error),
            (std::vector<std::string>{"Alt+4", "Alt+5", "Alt+6"}));
  EXPECT_EQ(ExpandKeyCell("`F1`, Space", order, error), (std::vector<std::string>{"F1", "Space"}));
  EXPECT_TRUE(error.empty());
  EXPECT_TRUE(ExpandKeyCell("Alt+6 to Alt+3", order, error).empty());
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(Names("| F1, F10 | help |", "F10"));
  EXPECT_FALSE(Names("F10 grid", "F1"));
  EXPECT_FALSE(Names("Alt+F1", "F1"));
}

}  // namespace
}  // namespace docs::testing
