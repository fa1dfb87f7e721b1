// Writes what the pages know of the programs' keys, from the programs' own key tables, so that
// no page lists or types a key by hand: the script the program pages load (which keys their
// touch bar, swipes and remote mode may type, and where each leads) and the index page's tables
// of keys with their plain equivalents. Run at build time; prints sections that
// BuildPages.cmake puts into place, each after a line "@@ <name>".
#include <array>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "huepix/PictureTable.h"
#include "platform/host/KeyScript.h"
#include "svga/PictureTable.h"
#include "vgatest/PictureTable.h"

namespace {

namespace keys = host::keys;

// What a key leads to, as the page follows the program: a picture or screen of its own, the
// menu, a screen that leaves only on Esc (huepix's mode list), huepix's cycling through its
// modes (also left only on Esc), the end of the program; the arrows of svga step through its
// pictures.
enum class Leads : std::uint8_t { Picture, Menu, EscOnly, Cycle, End, Next, Previous, Up, Down };

// The names keys.js gives them, in the order of Leads.
constexpr std::array<std::string_view, 9> kLeadsNames = {
    "picture", "menu", "esc-only", "cycle", "end", "next", "previous", "up", "down"};

std::string_view LeadsName(Leads leads) { return kLeadsNames[static_cast<std::size_t>(leads)]; }

// One row of a program's table as the page needs it: its key as a key script names it, the code
// byte the program compares, where it leads, and for huepix's chart keys the slot.
struct PageKey {
  std::string_view key;
  keys::KeyByte code;
  Leads leads;
  int slot = 0;
};

// The rows are read at compile time, so the programs' functions the tables point at are named
// only there.
consteval auto VgatestKeys() {
  std::array<PageKey, vgatest::kPictureTable.size()> out{};
  for (std::size_t i = 0; i < out.size(); ++i) {
    const vgatest::PictureRow& row = vgatest::kPictureTable[i];
    Leads leads = Leads::Picture;
    if (row.picture == &vgatest::VgaTest::ExitToDos) leads = Leads::End;
    if (row.picture == &vgatest::VgaTest::MenuPicture) leads = Leads::Menu;
    out[i] = {row.key, row.code, leads};
  }
  return out;
}

consteval auto SvgaKeys() {
  std::array<PageKey, svga::kKeyTable.size()> out{};
  for (std::size_t i = 0; i < out.size(); ++i) {
    const svga::KeyRow& row = svga::kKeyTable[i];
    Leads leads = Leads::Picture;
    if (row.action == &svga::Svga::MainMenu) leads = Leads::Menu;
    if (row.action == &svga::Svga::ExitAtOnce) leads = Leads::End;
    if (row.action == &svga::Svga::NextColourPicture) leads = Leads::Next;
    if (row.action == &svga::Svga::PreviousColourPicture) leads = Leads::Previous;
    if (row.action == &svga::Svga::NextRasterPicture) leads = Leads::Up;
    if (row.action == &svga::Svga::PreviousRasterPicture) leads = Leads::Down;
    out[i] = {row.key, row.code, leads};
  }
  return out;
}

consteval auto HuepixKeys() {
  std::array<PageKey, huepix::kKeyTable.size()> out{};
  for (std::size_t i = 0; i < out.size(); ++i) {
    const huepix::KeyRow& row = huepix::kKeyTable[i];
    Leads leads = row.backToMenu ? Leads::Picture : Leads::EscOnly;
    if (row.screen == &huepix::HuePix::ModeCycle) leads = Leads::Cycle;
    if (row.screen == &huepix::HuePix::ExitToDos || row.screen == &huepix::HuePix::ExitAtOnce) {
      leads = Leads::End;
    }
    out[i] = {row.key, row.code, leads, row.slot};
  }
  return out;
}

constexpr auto kVgatestKeys = VgatestKeys();
constexpr auto kSvgaKeys = SvgaKeys();
constexpr auto kHuepixKeys = HuepixKeys();

// The row of vgatest's start picture: where the page's stepping begins.
consteval std::string_view VgatestStartKey() {
  for (const vgatest::PictureRow& row : vgatest::kPictureTable) {
    if (row.picture == &vgatest::VgaTest::StartPicture) return row.key;
  }
  return "";
}

// How a plain key with the same code byte is typed: its character, or Ctrl and a letter.
std::optional<std::string> PlainEquivalent(keys::KeyByte code) {
  if (code >= 1 && code <= 26) return "Ctrl+" + std::string(1, static_cast<char>('A' + code - 1));
  if (code > 32 && code < 127) return std::string(1, static_cast<char>(code));
  return std::nullopt;
}

std::vector<std::uint8_t> KeyBytes(std::string_view key) {
  const std::optional<std::vector<std::uint8_t>> bytes = host::KeyTokenBytes(key);
  if (!bytes) {
    std::cerr << "web_key_tables: no key script name '" << key << "'\n";
    std::exit(1);
  }
  return *bytes;
}

template <std::size_t N>
void WriteProgram(std::ostream& out, std::string_view program, std::string_view way,
                  const std::array<PageKey, N>& rows, std::string_view start) {
  out << "  \"" << program << "\": {\"way\": \"" << way << "\", \"start\": \"" << start
      << "\", \"keys\": [\n";
  for (std::size_t i = 0; i < N; ++i) {
    const PageKey& row = rows[i];
    out << "    {\"key\": \"" << row.key << "\", \"bytes\": [";
    const std::vector<std::uint8_t> bytes = KeyBytes(row.key);
    for (std::size_t b = 0; b < bytes.size(); ++b) out << (b > 0 ? ", " : "") << int{bytes[b]};
    out << "], \"code\": " << int{row.code} << ", \"leads\": \"" << LeadsName(row.leads) << "\"";
    if (row.slot > 0) out << ", \"slot\": " << row.slot;
    out << "}" << (i + 1 < N ? "," : "") << "\n";
  }
  out << "  ]}";
}

// The keys of a table that have a plain equivalent (the extended ones), as table rows of
// `columns` pairs of cells: the key, the plain key.
template <std::size_t N>
void WritePlainKeyTable(std::ostream& out, const std::array<PageKey, N>& rows, int columns) {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const PageKey& row : rows) {
    if (KeyBytes(row.key).size() != 2) continue;
    const std::optional<std::string> plain = PlainEquivalent(row.code);
    if (!plain) continue;
    // The characters that HTML gives a meaning stand as their numbers; key names are letters,
    // digits and "+".
    const bool markup = row.code == '<' || row.code == '>' || row.code == '&';
    const std::string character = markup ? "&#" + std::to_string(int{row.code}) + ";" : *plain;
    const std::string cell = plain->size() == 1 ? "<code>" + character + "</code>" : *plain;
    pairs.emplace_back(std::string(row.key), cell);
  }
  const std::size_t height = (pairs.size() + columns - 1) / columns;
  for (std::size_t r = 0; r < height; ++r) {
    out << "    <tr>";
    for (std::size_t c = 0; c < static_cast<std::size_t>(columns); ++c) {
      const std::size_t at = c * height + r;
      if (at < pairs.size()) {
        out << "<td>" << pairs[at].first << "</td><td>" << pairs[at].second << "</td>";
      } else {
        out << "<td></td><td></td>";
      }
    }
    out << "</tr>\n";
  }
}

// The number of vgatest's pictures and screens: every key but the one that ends it.
int VgatestScreens() {
  int count = 0;
  for (const PageKey& row : kVgatestKeys) count += row.leads == Leads::End ? 0 : 1;
  return count;
}

}  // namespace

int main() {
  std::ostringstream out;
  out << "@@ keys.js\n"
         "// The keys of each program's own table that the page may type for it, made from the\n"
         "// programs' tables at build time: their code bytes, the byte the program compares, and\n"
         "// where each leads.\n"
         "'use strict';\n"
         "window.tarvoKeys = {\n";
  WriteProgram(out, "vgatest", "table", kVgatestKeys, VgatestStartKey());
  out << ",\n";
  WriteProgram(out, "vgatest-de", "table", kVgatestKeys, VgatestStartKey());
  out << ",\n";
  WriteProgram(out, "svga", "arrows", kSvgaKeys, "");
  out << ",\n";
  WriteProgram(out, "huepix", "menu", kHuepixKeys, "");
  out << "\n};\n";
  out << "@@ vgatest-screens\n" << VgatestScreens() << "\n";
  out << "@@ vgatest-plain-keys\n";
  WritePlainKeyTable(out, kVgatestKeys, 2);
  out << "@@ svga-plain-keys\n";
  WritePlainKeyTable(out, kSvgaKeys, 2);
  out << "@@ huepix-plain-keys\n";
  WritePlainKeyTable(out, kHuepixKeys, 2);
  std::cout << out.str();
  return 0;
}
