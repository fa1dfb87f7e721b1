/*
 * Reads the host's command line by means of one table, kOptions, from which the option lines of
 * the help text are made too. ParseCommandLine finds the row of each option, settles whether it
 * has a value and calls the row's apply function, which checks the value and stores it in
 * HostOptions. A failure travels back as false or nullopt with its reason in `error`.
 * Contradictions are looked for only after all words are read, from the names collected on the
 * way, so the order of the options does not matter to them.
 */
#include "platform/host/HostOptions.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "platform/host/Utf8Path.h"

namespace host {
namespace {

// These bounds reach the parser, the error messages and the help through the rows of kOptions.
constexpr int kMaxDisplay = 63;
constexpr int kMaxScale = 16;
constexpr int kMaxAspectTerm = 100;

// A whole decimal number from `low` to `high`, digits only.
std::optional<int> WholeNumber(std::string_view text, int low, int high) {
  // The check of the first character keeps out a minus sign, which from_chars would accept; the
  // check for empty text must come before front().
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  int value = 0;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Stopping short of the end refuses "12x", and a number too large for int comes back as a
  // failure instead of wrapping.
  if (failure != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  if (value < low || value > high) return std::nullopt;
  return value;
}

// Leaves `target` untouched on failure. With the bounds 0 to 63, "64" is refused and the message
// names both bounds and the text given.
bool NumberOption(int& target, const OptionRow& row, std::string_view value, std::string& error) {
  const std::optional<int> number = WholeNumber(value, row.low, row.high);
  if (!number) {
    error = "--" + std::string(row.name) + " needs a whole number from " + std::to_string(row.low) +
            " to " + std::to_string(row.high) + ", not '" + std::string(value) + "'";
    return false;
  }
  target = *number;
  return true;
}

bool PathOption(std::optional<std::filesystem::path>& target, const OptionRow& row,
                std::string_view value, std::string& error) {
  // An empty value gets this far from "--shots=", since the parser only checks that a value is
  // there.
  if (value.empty()) {
    error = "--" + std::string(row.name) + " needs a path";
    return false;
  }
  target = PathFromUtf8(value);
  return true;
}

// A switch: the option's flag is set.
template <bool HostOptions::*flag>
bool Switch(HostOptions& o, const OptionRow&, std::string_view, std::string&) {
  o.*flag = true;
  return true;
}

// The member is a template argument, so each use in the table is a plain function that fits the
// `apply` pointer; Switch works the same way.
template <std::optional<std::filesystem::path> HostOptions::*path>
bool Path(HostOptions& o, const OptionRow& row, std::string_view value, std::string& error) {
  return PathOption(o.*path, row, value, error);
}

// The script is parsed while the command line is read, so a malformed one is refused before
// anything runs. Both the text and the parsed keys are stored, and neither changes on failure.
bool Keys(HostOptions& o, const OptionRow&, std::string_view value, std::string& error) {
  std::string reason;
  std::optional<KeyScript> script = ParseKeyScript(value, reason);
  if (!script) {
    error = "--keys: " + reason;
    return false;
  }
  o.keysText = std::string(value);
  o.keys = std::move(*script);
  return true;
}

bool Display(HostOptions& o, const OptionRow& row, std::string_view value, std::string& error) {
  return NumberOption(o.display, row, value, error);
}

bool Pace(HostOptions& o, const OptionRow& row, std::string_view value, std::string& error) {
  return NumberOption(o.pace, row, value, error);
}

bool Scale(HostOptions& o, const OptionRow& row, std::string_view value, std::string& error) {
  // The option is kept as an optional, so the number goes through a local; `o.scale` stays empty
  // unless a valid value was given.
  int scale = 1;
  if (!NumberOption(scale, row, value, error)) return false;
  o.scale = scale;
  return true;
}

bool Aspect(HostOptions& o, const OptionRow& row, std::string_view value, std::string& error) {
  const std::size_t colon = value.find(':');
  const std::optional<int> width = WholeNumber(value.substr(0, colon), row.low, row.high);
  // Without a colon the width takes the whole text, and `colon + 1` would wrap round to 0: "4"
  // would then pass as 4:4. "16:9:1" fails because "9:1" is not a number.
  const std::optional<int> height = colon == std::string_view::npos
                                        ? std::nullopt
                                        : WholeNumber(value.substr(colon + 1), row.low, row.high);
  if (!width || !height) {
    error = "--aspect needs W:H such as 4:3, each " + std::to_string(row.low) + " to " +
            std::to_string(row.high) + ", not '" + std::string(value) + "'";
    return false;
  }
  o.aspect = AspectRatio{*width, *height};
  return true;
}

std::string SizeText(PictureSize size) {
  return std::to_string(size.width) + "x" + std::to_string(size.height);
}

// WxH, such as 1920x1080, each term within the free-format bounds.
bool Size(HostOptions& o, const OptionRow&, std::string_view value, std::string& error) {
  // The bounds come from the free-format constants, not from the row, which has room for one range
  // while width and height each need their own. Only a small x separates the terms.
  const std::size_t x = value.find('x');
  const std::optional<int> width =
      WholeNumber(value.substr(0, x), kSmallestFreeFormatSize.width, kLargestFreeFormatSize.width);
  const std::optional<int> height =
      x == std::string_view::npos ? std::nullopt
                                  : WholeNumber(value.substr(x + 1), kSmallestFreeFormatSize.height,
                                                kLargestFreeFormatSize.height);
  if (!width || !height) {
    error = "--size needs WxH from " + SizeText(kSmallestFreeFormatSize) + " to " +
            SizeText(kLargestFreeFormatSize) + " such as 1920x1080, not '" + std::string(value) +
            "'";
    return false;
  }
  o.size = PictureSize{*width, *height};
  return true;
}

// A row with low 0 and high -1 has no range. Help texts that end in a comma or in "each" are
// continued by OptionHelp with the range. The bounds in the help of "size" are plain text and do
// not follow the constants that Size checks against.
constexpr auto kOptions = std::to_array<OptionRow>({
    {"help", 'h', "", "show this text and exit", 0, -1, {}, Switch<&HostOptions::help>},
    {"version", 'V', "", "show the version and exit", 0, -1, {}, Switch<&HostOptions::version>},
    {"headless",
     0,
     "",
     "no window or sound, virtual clock, keys from --keys only",
     0,
     -1,
     {},
     Switch<&HostOptions::headless>},
    {"keys", 0, "SCRIPT", "keys to type, e.g. \"F2 wait=500 Esc\" or \"a&F2\"", 0, -1, {}, Keys},
    {"keys-file",
     0,
     "FILE",
     "keys to type, the script read from FILE (- for standard input)",
     0,
     -1,
     {},
     Path<&HostOptions::keysFile>},
    {"shots",
     0,
     "DIR",
     "write a screen shot for every typed key and at the end",
     0,
     -1,
     {},
     Path<&HostOptions::shots>},
    {"speaker-log",
     0,
     "FILE",
     "write every change of the speaker's sound",
     0,
     -1,
     {},
     Path<&HostOptions::speakerLog>},
    {"window",
     0,
     "",
     "show a resizable window instead of full screen",
     0,
     -1,
     {},
     Switch<&HostOptions::window>},
    {"display", 0, "N", "show on monitor N,", 0, kMaxDisplay, 0, Display},
    {"no-modeset",
     0,
     "",
     "full screen at the desktop's mode",
     0,
     -1,
     {},
     Switch<&HostOptions::noModeset>},
    {"pace", 0, "N", "passes per second of the running pictures,", kMinPace, kMaxPace, kDefaultPace,
     Pace},
    {"size",
     0,
     "WxH",
     "headless and with --export: the size of the free-format modes (svga 20, huepix 26), "
     "320x200 to 7680x4320 (default 1152x864); on a display the display decides",
     0,
     -1,
     {},
     Size},
    {"export",
     0,
     "DIR",
     "write every picture of the program as PNG into DIR/<program>/ and a contact sheet "
     "DIR/index.html; no window opens",
     0,
     -1,
     {},
     Path<&HostOptions::exportDir>},
    {"export-rgb",
     0,
     "",
     "with --export: 24-bit RGB PNGs instead of indexed ones",
     0,
     -1,
     {},
     Switch<&HostOptions::exportRgb>},
    {"scale", 0, "N", "with --export: enlarge by N,", 1, kMaxScale, 1, Scale},
    {"aspect",
     0,
     "W:H",
     "with --export: stretch to W:H (4:3), each",
     1,
     kMaxAspectTerm,
     {},
     Aspect},
    {"quiet", 0, "", "with --export: no progress line", 0, -1, {}, Switch<&HostOptions::quiet>},
    {"list-modes",
     0,
     "",
     "the display's modes and how the program's modes show",
     0,
     -1,
     {},
     Switch<&HostOptions::listModes>},
});

// Options that contradict each other, and why.
struct Contradiction {
  // Both names are written as in kOptions, without dashes; a name that has no row there would
  // never match.
  std::string_view first;
  std::string_view second;
  std::string_view why;
};
// The first pair that matches is the one reported: with --headless, --window and --display
// together the message is about --window.
constexpr Contradiction kContradictions[] = {
    {"headless", "window", "a headless run shows no window"},
    {"headless", "display", "a headless run shows on no monitor"},
    {"headless", "no-modeset", "a headless run shows on no monitor"},
    {"export", "window", "--export shows nothing on the display"},
    {"export", "display", "--export shows nothing on the display"},
    {"export", "no-modeset", "--export shows nothing on the display"},
    {"window", "no-modeset", "--no-modeset is for full screen"},
    {"keys", "keys-file", "give the keys in one script"},
};

// Only the full name matches, so a shortened option is unknown. The pointer refers to the constant
// table and stays valid for the whole run.
const OptionRow* FindOption(std::string_view name) {
  for (const OptionRow& row : kOptions) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

// A word such as "-3" finds no row, and the caller then keeps it as a program word.
const OptionRow* FindShortOption(std::string_view word) {
  if (word.size() != 2 || word[0] != '-') return nullptr;
  for (const OptionRow& row : kOptions) {
    if (row.shortName != 0 && row.shortName == word[1]) return &row;
  }
  return nullptr;
}

// The words of `text` as lines of at most `width` characters, each after `indent` blanks but
// the first, which goes on after `first`.
void AppendWrapped(std::string& out, std::string first, std::string_view text, std::size_t indent,
                   std::size_t width) {
  // `first` counts towards the width of its line, so a long left part leaves less room for words.
  std::string line = std::move(first);
  bool lineHasWords = false;
  std::size_t at = 0;
  while (at < text.size()) {
    // After the last blank, find returns npos, which min brings back to the end of the text.
    const std::size_t end = std::min(text.find(' ', at), text.size());
    const std::string_view word = text.substr(at, end - at);
    at = end + 1;
    if (word.empty()) continue;
    // The 1 is the blank before the word. A word too long for any line is still put down where no
    // other word stands yet, rather than leaving a line of blanks above it.
    if (lineHasWords && line.size() + 1 + word.size() > width) {
      out += line + '\n';
      line = std::string(indent, ' ');
      lineHasWords = false;
    }
    if (lineHasWords) line += ' ';
    line += word;
    lineHasWords = true;
  }
  // The last line is still unwritten here; for an empty text it is `first` alone.
  out += line + '\n';
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(std::span<const std::string> args, std::string& error) {
  CommandLine line;
  // Holds the names from the table rather than the words typed, so "-h" is noted as "help".
  std::vector<std::string_view> given;  // the names of the options given
  const auto wasGiven = [&](std::string_view name) {
    return std::find(given.begin(), given.end(), name) != given.end();
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view word = args[i];
    // Must come before the test for a leading "--", which this word would pass as an option with
    // an empty name. The + 1 leaves the "--" itself out of the program's words.
    if (word == "--") {
      line.words.insert(line.words.end(), args.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                        args.end());
      break;
    }
    if (const OptionRow* row = FindShortOption(word)) {
      // Short forms are applied with an empty value, which suits -h and -V because both are
      // switches.
      if (!row->apply(line.options, *row, {}, error)) return std::nullopt;
      given.push_back(row->name);
      continue;
    }
    // Program words may stand between options; reading goes on after them.
    if (!word.starts_with("--")) {
      line.words.emplace_back(word);
      continue;
    }
    // In "--pace=100" the sign is at index 6, so the name is the 4 characters from index 2. Only
    // the first sign splits, so a value may contain more of them.
    const std::size_t equals = word.find('=');
    const std::string_view name =
        word.substr(2, equals == std::string_view::npos ? word.npos : equals - 2);
    const OptionRow* entry = FindOption(name);
    if (entry == nullptr) {
      error = "unknown option --" + std::string(name);
      return std::nullopt;
    }
    std::string_view value;
    if (equals != std::string_view::npos) {
      if (!entry->TakesValue()) {
        error = "--" + std::string(name) + " takes no value";
        return std::nullopt;
      }
      value = word.substr(equals + 1);
    } else if (entry->TakesValue()) {
      // A following word with two dashes is taken for the next option, so "--shots --quiet" lacks
      // a value; such a value has to be joined with "=". A single "-" is accepted, which lets
      // "--keys-file -" work.
      if (i + 1 == args.size() || std::string_view(args[i + 1]).starts_with("--")) {
        error = "--" + std::string(name) + " needs a value";
        return std::nullopt;
      }
      // Moves past the value so that the loop does not read it again as a program word.
      value = args[++i];
    }
    // A second script would silently replace the first.
    if ((entry->name == "keys" || entry->name == "keys-file") && wasGiven(entry->name)) {
      error = "--" + std::string(name) + " is given twice; give the keys in one script";
      return std::nullopt;
    }
    // Options other than the key scripts may be repeated and the last one wins: "--pace=10
    // --pace=20" leaves 20.
    if (!entry->apply(line.options, *entry, value, error)) return std::nullopt;
    given.push_back(entry->name);
  }
  // Returns before the contradictions are checked, so --help still works next to --headless
  // --window, though a bad word anywhere before "--" has already failed.
  if (line.options.help || line.options.version) return line;
  for (const Contradiction& c : kContradictions) {
    if (wasGiven(c.first) && wasGiven(c.second)) {
      error = "--" + std::string(c.first) + " and --" + std::string(c.second) +
              " do not go together: " + std::string(c.why);
      return std::nullopt;
    }
  }
  return line;
}

std::span<const OptionRow> HostOptionRows() { return kOptions; }

// ParseCommandLine does not call this, so the caller has to ask after parsing. --list-modes is
// tested first and rules out --size even in a headless run.
std::string SizeOptionProblem(const HostOptions& options) {
  if (!options.size) return {};
  if (options.listModes) return "--size does not go with --list-modes: the display decides";
  if (!options.headless && !options.exportDir) {
    return "--size goes with --headless or --export; on a display the display decides";
  }
  return {};
}

std::string OptionHelp(const OptionRow& row) {
  std::string help(row.help);
  if (row.HasRange()) help += " " + std::to_string(row.low) + " to " + std::to_string(row.high);
  // Tests whether a default exists, not its value, so the 0 of --display is shown. The parser
  // never reads this field; the defaults in force are those of HostOptions.
  if (row.byDefault) help += " (default " + std::to_string(*row.byDefault) + ")";
  return help;
}

std::string HostUsage(std::string_view synopsis) {
  constexpr std::size_t kHelpColumn = 25;
  std::string text(synopsis);
  text += "\nHost options:\n";
  for (const OptionRow& row : kOptions) {
    std::string left = "  ";
    if (row.shortName != 0) left += std::string{'-', row.shortName} + ", ";
    left += "--" + std::string(row.name);
    if (row.TakesValue()) left += "=" + std::string(row.placeholder);
    left += ' ';
    // "  -h, --help " has 13 characters and is filled up to 25. A longer left part would keep its
    // one blank and the help would follow directly.
    if (left.size() < kHelpColumn) left.resize(kHelpColumn, ' ');
    AppendWrapped(text, left, OptionHelp(row), kHelpColumn, kUsageWidth);
  }
  // "--" has no row in the table, so its line is made here: 4 characters and 21 blanks reach the
  // same column.
  AppendWrapped(text, std::string("  --").append(kHelpColumn - 4, ' '),
                "end of host options; all later words go to the program", kHelpColumn, kUsageWidth);
  // These lines are broken by hand and do not pass through AppendWrapped, so each must be kept
  // within kUsageWidth when the tokens change.
  text +=
      "\n"
      "Key script tokens: F1..F12, Shift+F1..F10, Ctrl+F1..F10, Alt+F1..F10, Alt+A..Z,\n"
      "Alt+0..9, Ctrl+A..Z, Up, Down, Left, Right, Home, End, PgUp, PgDn, Ins, Del,\n"
      "Esc, Space, Enter, Tab, Backspace, any single printable character, wait=MS.\n";
  return text;
}

std::string VersionText(std::string_view program) {
  return std::string(program) + " " + TARVO_VERSION + "\n";
}

}  // namespace host
