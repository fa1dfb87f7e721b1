/*
 * Checks how a command line is split into host options and program words, and that the help text
 * agrees with what the parser accepts. Nearly every test sends a list of words through Parse and
 * looks at the resulting options, the remaining words or the error text. The tests of defaults,
 * help and ranges walk HostOptionRows() instead of a fixed list, so an option added there is
 * covered by them at once. No state is shared between tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <sstream>

#include "platform/host/HostOptions.h"

namespace host {
namespace {

// Taking the vector by value lets each test write its command line as a braced list.
std::optional<CommandLine> Parse(std::vector<std::string> args, std::string& error) {
  return ParseCommandLine(args, error);
}

TEST(HostOptions, OptionsAreTakenOutAndProgramWordsKeptInOrder) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> words;
  };
  // The rows cover what could be mistaken for an option or its value. --window takes no value, so
  // the 4 after it stays a program word, while --pace swallows the separate 7. -3 is a word
  // despite its dash. The first -- ends the options and is dropped; after it --pace=0, which would
  // be refused as an option, and even a second -- are plain words.
  const Case cases[] = {
      {{"--window", "4", "51", "53", "54"}, {"4", "51", "53", "54"}},
      {{"-3", "--pace=1000", "x"}, {"-3", "x"}},
      {{"--pace", "7", "x"}, {"x"}},
      {{"a", "--", "--pace=0", "-", "--"}, {"a", "--pace=0", "-", "--"}},
      {{"--headless", "--keys", "F2 Esc", "--shots", "/tmp/s", "5"}, {"5"}},
  };
  for (const Case& c : cases) {
    std::string error;
    const std::optional<CommandLine> line = Parse(c.args, error);
    ASSERT_TRUE(line) << c.args.front() << ": " << error;
    EXPECT_EQ(line->words, c.words) << c.args.front();
  }
}

TEST(HostOptions, EveryOptionIsKept) {
  std::string error;
  const std::optional<CommandLine> headless =
      Parse({"--headless", "--keys=a&F2 wait=5", "--shots=out", "--speaker-log", "log.txt",
             "--pace=100000", "--size=1920x1080"},
            error);
  ASSERT_TRUE(headless) << error;
  const HostOptions& o = headless->options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.keysText, "a&F2 wait=5");
  // The & joins a and F2 into one step of two keys. No key follows wait=5, so its 5 ms belong to
  // no step and are kept as a trailing pause of 5000 microseconds.
  ASSERT_EQ(o.keys.steps.size(), 1u);
  EXPECT_EQ(o.keys.steps[0].keys.size(), 2u);
  EXPECT_EQ(o.keys.trailingPauseMicros, 5000);
  EXPECT_EQ(o.shots, std::filesystem::path("out"));
  EXPECT_EQ(o.speakerLog, std::filesystem::path("log.txt"));
  EXPECT_EQ(o.pace, 100000);
  EXPECT_EQ(o.size, (PictureSize{1920, 1080}));
  EXPECT_FALSE(o.help || o.version);

  // The options are spread over several command lines because some exclude each other: --headless
  // refuses --window and --display, and --no-modeset refuses --window.
  const std::optional<CommandLine> display =
      Parse({"--window", "--display=2", "--keys-file=-", "--list-modes"}, error);
  ASSERT_TRUE(display) << error;
  EXPECT_TRUE(display->options.window);
  EXPECT_EQ(display->options.display, 2);
  EXPECT_EQ(display->options.keysFile, std::filesystem::path("-"));
  EXPECT_TRUE(display->options.listModes);
  EXPECT_TRUE(Parse({"--no-modeset"}, error)->options.noModeset);

  const std::optional<CommandLine> exported = Parse(
      {"--export=pics", "--export-rgb", "--scale=3", "--aspect=16:10", "--quiet", "--headless"},
      error);
  ASSERT_TRUE(exported) << error;
  EXPECT_EQ(exported->options.exportDir, std::filesystem::path("pics"));
  EXPECT_TRUE(exported->options.exportRgb);
  EXPECT_EQ(exported->options.scale, 3);
  EXPECT_EQ(exported->options.aspect, (AspectRatio{16, 10}));
  EXPECT_TRUE(exported->options.quiet);
}

// Each row's default, written out here: what a run gets without the option, and what --help
// says it gets. A row without an entry here fails, so a new option brings its default along.
TEST(HostOptions, EveryOptionHasItsDefaultWithoutIt) {
  using Check = bool (*)(const HostOptions&);
  // The lambdas capture nothing, so they convert to the plain function pointer Check. For options
  // without a fixed default the check is that the optional is empty, which tells "not given" apart
  // from any given value.
  const std::pair<std::string_view, Check> defaults[] = {
      {"help", [](const HostOptions& o) { return !o.help; }},
      {"version", [](const HostOptions& o) { return !o.version; }},
      {"headless", [](const HostOptions& o) { return !o.headless; }},
      {"keys",
       [](const HostOptions& o) {
         return o.keysText.empty() && o.keys.steps.empty() && o.keys.trailingPauseMicros == 0;
       }},
      {"keys-file", [](const HostOptions& o) { return !o.keysFile; }},
      {"shots", [](const HostOptions& o) { return !o.shots; }},
      {"speaker-log", [](const HostOptions& o) { return !o.speakerLog; }},
      {"window", [](const HostOptions& o) { return !o.window; }},
      {"display", [](const HostOptions& o) { return o.display == 0; }},
      {"no-modeset", [](const HostOptions& o) { return !o.noModeset; }},
      {"pace", [](const HostOptions& o) { return o.pace == 240; }},
      {"size", [](const HostOptions& o) { return !o.size; }},
      {"export", [](const HostOptions& o) { return !o.exportDir; }},
      {"export-rgb", [](const HostOptions& o) { return !o.exportRgb; }},
      {"scale", [](const HostOptions& o) { return !o.scale; }},
      {"aspect", [](const HostOptions& o) { return !o.aspect; }},
      {"quiet", [](const HostOptions& o) { return !o.quiet; }},
      {"list-modes", [](const HostOptions& o) { return !o.listModes; }},
  };
  // What --help names as the default of a number, where it names one.
  const std::pair<std::string_view, int> shownDefaults[] = {
      {"display", 0}, {"pace", 240}, {"scale", 1}};

  std::string error;
  // One program word and no option, so whatever the options hold afterwards is their default.
  const std::optional<CommandLine> line = Parse({"word"}, error);
  ASSERT_TRUE(line);
  EXPECT_EQ(line->words, std::vector<std::string>{"word"});
  for (const OptionRow& row : HostOptionRows()) {
    SCOPED_TRACE(row.name);
    const auto entry = std::find_if(std::begin(defaults), std::end(defaults),
                                    [&](const auto& d) { return d.first == row.name; });
    ASSERT_NE(entry, std::end(defaults)) << "no default written out for this option";
    EXPECT_TRUE(entry->second(line->options));
    const auto shown = std::find_if(std::begin(shownDefaults), std::end(shownDefaults),
                                    [&](const auto& d) { return d.first == row.name; });
    // This is checked in both directions: a row that is not in shownDefaults must not name a
    // default, and one that is must name exactly that number. An empty byDefault compares unequal
    // to a number and so fails too.
    if (shown == std::end(shownDefaults)) {
      EXPECT_FALSE(row.byDefault) << "--help names a default: " << *row.byDefault;
    } else {
      EXPECT_EQ(row.byDefault, shown->second);
    }
  }
  // The loop finds rows that lack an entry; comparing the counts finds the opposite, an entry left
  // behind after its option was removed.
  EXPECT_EQ(HostOptionRows().size(), std::size(defaults)) << "an entry for an option not there";
}

TEST(HostOptions, OptionsThatContradictEachOtherAreRefused) {
  // The second word of each pair is the one the error has to name, so the order within a pair
  // matters. --headless and --window stand in both orders to show that the later one is blamed.
  const std::vector<std::string> refused[] = {
      {"--headless", "--window"},         {"--window", "--headless"},
      {"--headless", "--display=1"},      {"--headless", "--no-modeset"},
      {"--export=x", "--window"},         {"--export=x", "--display", "0"},
      {"--export=x", "--no-modeset"},     {"--window", "--no-modeset"},
      {"--keys=a", "--keys-file=k"},      {"--keys=a", "--keys=b"},
      {"--keys-file=k", "--keys-file=-"},
  };
  for (const std::vector<std::string>& args : refused) {
    std::string error;
    EXPECT_FALSE(Parse(args, error)) << args[0] << " " << args[1];
    // Cuts the value off before searching: --display=1 is looked for as --display. Without an
    // equals sign find gives npos, and substr then keeps the whole word.
    EXPECT_NE(error.find(args[1].substr(0, args[1].find('='))), std::string::npos) << error;
  }
  // Neighbours of the refused pairs that must still pass. --export goes with --headless though not
  // with --window, and --help lifts the contradiction between --headless and --window.
  const std::vector<std::string> taken[] = {
      {"--headless", "--export=x"},
      {"--window", "--display=1"},
      {"--headless", "--list-modes"},
      {"--help", "--headless", "--window"},
  };
  for (const std::vector<std::string>& args : taken) {
    std::string error;
    EXPECT_TRUE(Parse(args, error)) << args[0] << " " << args[1] << ": " << error;
  }
}

TEST(HostOptions, MalformedCommandLinesGiveOneLineOfReason) {
  // Numbers fail just outside the range (0 and 100001 for --pace), with a sign, even a plus, and
  // with trailing letters. Names are case-sensitive, a flag takes no value, and an empty value
  // counts as an error. The faulty word stands last in each list, which is why args.back() labels
  // a failure.
  const std::vector<std::string> cases[] = {
      {"--pace=0"},           {"--pace=abc"},   {"--pace=100001"},  {"--pace=-5"},
      {"--pace=+5"},          {"--pace="},      {"--pace"},         {"--display=x"},
      {"--display=-1"},       {"--frobnicate"}, {"--Headless"},     {"--headless=1"},
      {"--keys=F13"},         {"--keys=alt+b"}, {"--keys=wait=x"},  {"--keys=a&"},
      {"--keys", "--pace=5"}, {"--shots="},     {"--speaker-log="}, {"--scale=0"},
      {"--aspect=4x3"},       {"--aspect=4:"},  {"4", "--pace=9x"},
  };
  for (const std::vector<std::string>& args : cases) {
    std::string error;
    EXPECT_FALSE(Parse(args, error)) << args.back();
    EXPECT_FALSE(error.empty()) << args.back();
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

TEST(HostOptions, SizeTakesWxHWithinTheFreeFormatBounds) {
  const std::pair<std::string, PictureSize> good[] = {
      {"1920x1080", {1920, 1080}},
      {"3840x2160", {3840, 2160}},
      {"320x200", {320, 200}},
      {"7680x4320", {7680, 4320}},
  };
  for (const auto& [value, size] : good) {
    std::string error;
    const std::optional<CommandLine> line = Parse({"--size=" + value}, error);
    ASSERT_TRUE(line) << value << ": " << error;
    EXPECT_EQ(line->options.size, size) << value;
  }
  std::string error;
  EXPECT_FALSE(Parse({}, error)->options.size) << "no --size: the default size";

  // The first four values miss one bound by a single pixel each. The others break the form: a
  // missing term, a capital X, a sign, a third term, a leading blank, or a number too large for a
  // 32-bit int. Malformed values must name the allowed range as well, not only those out of
  // bounds.
  const std::string refused[] = {
      "319x200", "320x199",          "7681x4320",  "7680x4321",  "1920",        "1920x",
      "x1080",   "1920X1080",        "-1920x1080", "+1920x1080", "1920x1080x2", " 1920x1080",
      "0x0",     "99999999999x1080", "",           "1920x-1080",
  };
  for (const std::string& value : refused) {
    EXPECT_FALSE(Parse({"--size=" + value}, error)) << value;
    EXPECT_NE(error.find("320x200 to 7680x4320"), std::string::npos) << error;
  }
  EXPECT_FALSE(Parse({"--size"}, error));

  // --help names the bounds and the default as the host holds them.
  const auto text = [](PictureSize size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
  };
  for (const OptionRow& row : HostOptionRows()) {
    if (row.name != "size") continue;
    const std::string help = OptionHelp(row);
    EXPECT_NE(help.find(text(kSmallestFreeFormatSize) + " to " + text(kLargestFreeFormatSize)),
              std::string::npos)
        << help;
    EXPECT_NE(help.find("(default " + text(kDefaultFreeFormatSize) + ")"), std::string::npos);
  }
}

TEST(HostOptions, TheReasonNamesTheCulprit) {
  // Each search is for the part at fault: the name of an unknown option, the one bad key F13 in a
  // script whose first key is good, and the value that is no number.
  std::string error;
  Parse({"--frobnicate=3"}, error);
  EXPECT_NE(error.find("--frobnicate"), std::string::npos) << error;
  Parse({"--keys=a F13"}, error);
  EXPECT_NE(error.find("F13"), std::string::npos) << error;
  Parse({"--pace=abc"}, error);
  EXPECT_NE(error.find("abc"), std::string::npos) << error;
}

TEST(HostOptions, HelpAndVersionAreNotedAlsoAsTheOnlySingleDashOptions) {
  std::string error;
  EXPECT_TRUE(Parse({"--help"}, error)->options.help);
  EXPECT_TRUE(Parse({"x", "--version"}, error)->options.version);
  EXPECT_TRUE(Parse({"4", "-h"}, error)->options.help);
  EXPECT_TRUE(Parse({"-V"}, error)->options.version);
  // Only -h and -V are options. Other case (-H, -v), letters run together (-hV) and longer words
  // (-help) stay program words, as does a lone dash.
  const std::optional<CommandLine> line =
      Parse({"-3", "-", "-H", "-v", "-hV", "-x", "-help", "-"}, error);
  ASSERT_TRUE(line);
  EXPECT_EQ(line->words,
            (std::vector<std::string>{"-3", "-", "-H", "-v", "-hV", "-x", "-help", "-"}));
  EXPECT_FALSE(line->options.help || line->options.version);
  EXPECT_EQ(Parse({"--", "-h"}, error)->words, std::vector<std::string>{"-h"});
}

// The text with every run of blanks and newlines as one blank.
std::string OneLine(const std::string& text) {
  std::string flat;
  for (const char c : text) {
    const bool blank = c == ' ' || c == '\n';
    // Skips a blank at the start or after another blank, so the first of a run is kept and a
    // newline counts as a blank: "a \n  b" becomes "a b". One blank may remain at the end.
    if (blank && (flat.empty() || flat.back() == ' ')) continue;
    flat += blank ? ' ' : c;
  }
  return flat;
}

TEST(HostOptions, HelpBeginsWithTheSynopsisAndShowsEveryRowWithinTheWidth) {
  const std::string synopsis = "Usage: demo MODE... [host options]\nMODE: a number.\n";
  const std::string usage = HostUsage(synopsis);
  // rfind from position 0 can match only at the very start, so this tests for a prefix.
  EXPECT_EQ(usage.rfind(synopsis, 0), 0u);
  std::istringstream lines(usage);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_LE(line.size(), kUsageWidth) << line;
  }
  // The help wraps its descriptions to the width, so a sentence may be broken by a newline and
  // indentation. Both sides are flattened before the search, which then does not depend on where
  // lines break.
  const std::string flat = OneLine(usage);
  for (const OptionRow& row : HostOptionRows()) {
    // Rebuilds the left column as the help prints it: the long name, then =placeholder if the
    // option takes a value, with the short form in front, as in "-h, --help".
    std::string left = "--" + std::string(row.name);
    if (row.TakesValue()) left += "=" + std::string(row.placeholder);
    if (row.shortName != 0) left = std::string{'-', row.shortName} + ", " + left;
    EXPECT_NE(flat.find(left + " " + OneLine(OptionHelp(row))), std::string::npos) << left;
    if (row.HasRange()) {
      EXPECT_NE(OptionHelp(row).find(std::to_string(row.low) + " to " + std::to_string(row.high)),
                std::string::npos);
    }
    if (row.byDefault) {
      EXPECT_NE(OptionHelp(row).find("(default " + std::to_string(*row.byDefault) + ")"),
                std::string::npos);
    }
  }
}

TEST(HostOptions, ANumberOptionTakesItsRangeAndNothingBeyond) {
  for (const OptionRow& row : HostOptionRows()) {
    if (!row.HasRange()) continue;
    SCOPED_TRACE(row.name);
    // A W:H value has the range in each term.
    const bool pair = row.placeholder.find(':') != std::string_view::npos;
    // Builds the option with the number in every term: 3 gives =3 for a plain number and =3:3 for
    // a W:H value, so both terms reach the bound together.
    const auto value = [&](int number) {
      const std::string text = std::to_string(number);
      return "--" + std::string(row.name) + "=" + (pair ? text + ":" + text : text);
    };
    std::string error;
    EXPECT_TRUE(Parse({value(row.low)}, error)) << error;
    EXPECT_TRUE(Parse({value(row.high)}, error)) << error;
    EXPECT_FALSE(Parse({value(row.high + 1)}, error));
    // With a low bound of 0 the next number down would be negative; --display=-1 among the
    // malformed lines covers that case.
    if (row.low > 0) {
      EXPECT_FALSE(Parse({value(row.low - 1)}, error));
    }
    if (row.byDefault) {
      EXPECT_TRUE(*row.byDefault >= row.low && *row.byDefault <= row.high);
    }
  }
}

}  // namespace
}  // namespace host
