#include "platform/host/HostOptions.h"

#include <array>
#include <charconv>

namespace host {
namespace {

constexpr int kMaxDisplay = 63;
constexpr int kMaxScale = 16;
constexpr int kMaxAspectTerm = 100;

// A whole decimal number from `low` to `high`, digits only.
std::optional<int> WholeNumber(std::string_view text, int low, int high) {
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  int value = 0;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (failure != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  if (value < low || value > high) return std::nullopt;
  return value;
}

using Apply = bool (*)(HostOptions&, std::string_view value, std::string& error);

struct OptionEntry {
  std::string_view name;
  bool takesValue;
  Apply apply;
};

bool NumberOption(int& target, std::string_view name, std::string_view value, int low, int high,
                  std::string& error) {
  const std::optional<int> number = WholeNumber(value, low, high);
  if (!number) {
    error = "--" + std::string(name) + " needs a whole number from " + std::to_string(low) +
            " to " + std::to_string(high) + ", not '" + std::string(value) + "'";
    return false;
  }
  target = *number;
  return true;
}

bool PathOption(std::optional<std::filesystem::path>& target, std::string_view name,
                std::string_view value, std::string& error) {
  if (value.empty()) {
    error = "--" + std::string(name) + " needs a path";
    return false;
  }
  target = std::filesystem::path(value);
  return true;
}

constexpr std::array<OptionEntry, 16> kOptions = {{
    {"help", false, [](HostOptions& o, std::string_view, std::string&) { return o.help = true; }},
    {"version", false,
     [](HostOptions& o, std::string_view, std::string&) { return o.version = true; }},
    {"headless", false,
     [](HostOptions& o, std::string_view, std::string&) { return o.headless = true; }},
    {"keys", true,
     [](HostOptions& o, std::string_view value, std::string& error) {
       std::string reason;
       std::optional<KeyScript> script = ParseKeyScript(value, reason);
       if (!script) {
         error = "--keys: " + reason;
         return false;
       }
       o.keysText = std::string(value);
       o.keys = std::move(*script);
       return true;
     }},
    {"shots", true,
     [](HostOptions& o, std::string_view value, std::string& error) {
       return PathOption(o.shots, "shots", value, error);
     }},
    {"speaker-log", true,
     [](HostOptions& o, std::string_view value, std::string& error) {
       return PathOption(o.speakerLog, "speaker-log", value, error);
     }},
    {"window", false,
     [](HostOptions& o, std::string_view, std::string&) { return o.window = true; }},
    {"display", true,
     [](HostOptions& o, std::string_view value, std::string& error) {
       return NumberOption(o.display, "display", value, 0, kMaxDisplay, error);
     }},
    {"no-modeset", false,
     [](HostOptions& o, std::string_view, std::string&) { return o.noModeset = true; }},
    {"pace", true,
     [](HostOptions& o, std::string_view value, std::string& error) {
       return NumberOption(o.pace, "pace", value, kMinPace, kMaxPace, error);
     }},
    {"export", true,
     [](HostOptions& o, std::string_view value, std::string& error) {
       return PathOption(o.exportDir, "export", value, error);
     }},
    {"export-rgb", false,
     [](HostOptions& o, std::string_view, std::string&) { return o.exportRgb = true; }},
    {"scale", true,
     [](HostOptions& o, std::string_view value, std::string& error) {
       int scale = 1;
       if (!NumberOption(scale, "scale", value, 1, kMaxScale, error)) return false;
       o.scale = scale;
       return true;
     }},
    {"aspect", true,
     [](HostOptions& o, std::string_view value, std::string& error) {
       const std::size_t colon = value.find(':');
       const std::optional<int> width = WholeNumber(value.substr(0, colon), 1, kMaxAspectTerm);
       const std::optional<int> height =
           colon == std::string_view::npos
               ? std::nullopt
               : WholeNumber(value.substr(colon + 1), 1, kMaxAspectTerm);
       if (!width || !height) {
         error = "--aspect needs W:H such as 4:3, not '" + std::string(value) + "'";
         return false;
       }
       o.aspect = AspectRatio{*width, *height};
       return true;
     }},
    {"quiet", false, [](HostOptions& o, std::string_view, std::string&) { return o.quiet = true; }},
    {"list-modes", false,
     [](HostOptions& o, std::string_view, std::string&) { return o.listModes = true; }},
}};

const OptionEntry* FindOption(std::string_view name) {
  for (const OptionEntry& entry : kOptions) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(std::span<const std::string> args, std::string& error) {
  CommandLine line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view word = args[i];
    if (word == "--") {
      line.words.insert(line.words.end(), args.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                        args.end());
      break;
    }
    if (!word.starts_with("--")) {
      line.words.emplace_back(word);
      continue;
    }
    const std::size_t equals = word.find('=');
    const std::string_view name =
        word.substr(2, equals == std::string_view::npos ? word.npos : equals - 2);
    const OptionEntry* entry = FindOption(name);
    if (entry == nullptr) {
      error = "unknown option --" + std::string(name);
      return std::nullopt;
    }
    std::string_view value;
    if (equals != std::string_view::npos) {
      if (!entry->takesValue) {
        error = "--" + std::string(name) + " takes no value";
        return std::nullopt;
      }
      value = word.substr(equals + 1);
    } else if (entry->takesValue) {
      if (i + 1 == args.size() || std::string_view(args[i + 1]).starts_with("--")) {
        error = "--" + std::string(name) + " needs a value";
        return std::nullopt;
      }
      value = args[++i];
    }
    if (!entry->apply(line.options, value, error)) return std::nullopt;
  }
  return line;
}

std::string HostUsage(std::string_view program, std::string_view summary) {
  std::string text;
  text += "Usage: " + std::string(program) + " [host options] [program words]\n";
  text += std::string(summary) + "\n\n";
  text +=
      "Host options:\n"
      "  --help                 show this text and exit\n"
      "  --version              show the version and exit\n"
      "  --headless             no window and no sound; virtual clock; keys only from --keys\n"
      "  --keys=SCRIPT          keys to type, e.g. \"F2 wait=500 Esc\" or \"a&F2\"\n"
      "  --shots=DIR            write a screen shot for every typed key and at the end\n"
      "  --speaker-log=FILE     write every change of the speaker's sound\n"
      "  --window               show a resizable window instead of full screen\n"
      "  --display=N            show on monitor N, counted from 0\n"
      "  --no-modeset           full screen at the desktop's mode\n"
      "  --pace=N               passes per second of the running pictures, 1 to 100000 (240)\n"
      "  --export=DIR           write every picture of the program as PNG into DIR/<program>/\n"
      "                         and a contact sheet DIR/index.html; no window opens\n"
      "  --export-rgb           with --export: 24-bit RGB PNGs instead of indexed ones\n"
      "  --scale=N              with --export: enlarge by N, 1 to 16\n"
      "  --aspect=W:H           with --export: stretch to the shape W:H, such as 4:3\n"
      "  --quiet                with --export: no progress line\n"
      "  --list-modes           the display's modes and how each mode of the program shows\n"
      "  --                     end of host options; all later words go to the program\n"
      "\n"
      "Key script tokens: F1..F12, Shift+F1..F10, Ctrl+F1..F10, Alt+F1..F10, Alt+A..Z,\n"
      "Alt+0..9, Ctrl+A..Z, Up, Down, Left, Right, Home, End, PgUp, PgDn, Ins, Del, Esc,\n"
      "Space, Enter, Tab, Backspace, any single printable character, wait=MS.\n";
  return text;
}

std::string VersionText(std::string_view program) {
  return std::string(program) + " " + TARVO_VERSION + "\n";
}

}  // namespace host
