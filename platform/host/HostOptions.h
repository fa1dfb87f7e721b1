#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/KeyScript.h"
#include "platform/host/PictureSize.h"

namespace host {

inline constexpr int kDefaultPace = 240;
inline constexpr int kMinPace = 1;
inline constexpr int kMaxPace = 100000;

struct AspectRatio {
  int width = 4;
  int height = 3;
  friend bool operator==(const AspectRatio&, const AspectRatio&) = default;
};

// The options of the host, read from the words of the command line that begin with "--".
struct HostOptions {
  bool help = false;
  bool version = false;
  bool headless = false;
  std::string keysText;  // the script as written
  KeyScript keys;
  // --keys-file: a script read from this file ("-": standard input) as the run goes.
  std::optional<std::filesystem::path> keysFile;
  std::optional<std::filesystem::path> shots;
  std::optional<std::filesystem::path> speakerLog;
  bool window = false;
  int display = 0;
  bool noModeset = false;
  int pace = kDefaultPace;
  // --size: the free-format modes' size headless and in the export (a display decides it).
  std::optional<PictureSize> size;
  // Kept for the display host: picture export, scaling, aspect, quiet, mode listing.
  std::optional<std::filesystem::path> exportDir;
  bool exportRgb = false;
  std::optional<int> scale;
  std::optional<AspectRatio> aspect;
  bool quiet = false;
  bool listModes = false;
};

struct CommandLine {
  HostOptions options;
  std::vector<std::string> words;  // the program's own words, in order
};

// One host option: its name (and one-letter short form, 0 for none), the name of its value in
// --help (empty when it takes none), its help line, the range of a number (low > high: no
// number; for W:H, each term), its default, and how its value is taken.
struct OptionRow {
  std::string_view name;
  char shortName;
  std::string_view placeholder;
  std::string_view help;
  int low;
  int high;
  std::optional<int> byDefault;
  bool (*apply)(HostOptions& options, const OptionRow& row, std::string_view value,
                std::string& error);

  constexpr bool TakesValue() const { return !placeholder.empty(); }
  constexpr bool HasRange() const { return low <= high; }
};

// Every host option, in the order of --help.
std::span<const OptionRow> HostOptionRows();

// An option's help line as --help shows it: the row's help, its range and its default.
std::string OptionHelp(const OptionRow& row);

// --help fits terminals of this many columns.
inline constexpr std::size_t kUsageWidth = 80;

// Splits the words after the program name into host options and program words. Every word
// beginning with "--" is an option ("--name=value" or "--name value"); "--" alone ends the
// options and passes all later words to the program. "-h" and "-V" are the only single-dash
// words taken: they stand for --help and --version; "-3" and the like are program words. On an
// unknown option, a malformed value, a malformed key script, a second --keys or --keys-file, or
// options that contradict each other (--headless --window) returns nullopt with a one-line
// reason in `error`; with --help or --version only the first three count.
std::optional<CommandLine> ParseCommandLine(std::span<const std::string> args, std::string& error);

// Why the options cannot go together on this command line ("--size" on a display), or empty.
std::string SizeOptionProblem(const HostOptions& options);

// The text of --help: the program's synopsis (its usage, what its words are), then the host
// options, each from its row, and the key script's tokens; every line at most kUsageWidth.
std::string HostUsage(std::string_view synopsis);

// The line of --version: "<program> <version>" and a newline.
std::string VersionText(std::string_view program);

}  // namespace host
