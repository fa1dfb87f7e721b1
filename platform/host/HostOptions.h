#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/KeyScript.h"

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
  std::optional<std::filesystem::path> shots;
  std::optional<std::filesystem::path> speakerLog;
  bool window = false;
  int display = 0;
  bool noModeset = false;
  int pace = kDefaultPace;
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

// Splits the words after the program name into host options and program words. Every word
// beginning with "--" is an option ("--name=value" or "--name value"); "--" alone ends the
// options and passes all later words to the program. On an unknown option, a malformed value
// or a malformed key script returns nullopt with a one-line reason in `error`.
std::optional<CommandLine> ParseCommandLine(std::span<const std::string> args, std::string& error);

// The text of --help, ending in a newline.
std::string HostUsage(std::string_view program, std::string_view summary);

// The line of --version: "<program> <version>" and a newline.
std::string VersionText(std::string_view program);

}  // namespace host
