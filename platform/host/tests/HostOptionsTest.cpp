/*
 * Checks how a host command line is split into options and program words, which values the options
 * accept, and what the help text says. The tests go through Parse, which returns either a
 * CommandLine or nothing, with the reason for a refusal left in the error string. Some cases are
 * written out by hand; others walk the rows of HostOptionRows, so that a row added to that table
 * has its help text and range checked without a new test.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/host/HostOptions.h"

namespace host {
namespace {

// Takes the arguments by value so that a test can pass a braced list. An empty result means the
// line was refused, so callers check it before they read through it.
std::optional<CommandLine> Parse(std::vector<std::string> args, std::string& error) {
  return ParseCommandLine(args, error);
}

TEST(HostOptions, OptionsAreTakenOutAndProgramWordsKeptInOrder) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> words;
  };
  // --window takes no value, so the 4 after it stays a word, while --pace takes the 7 that follows
  // it. A first "--" ends the options and is dropped; after it "--pace=0" and even a second "--"
  // are plain words. A single dash with a digit, as in -3, is a word too.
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
  const std::optional<CommandLine> line =
      Parse({"--headless", "--keys=a&F2 wait=5", "--shots=out", "--speaker-log", "log.txt",
             "--window", "--display=2", "--no-modeset", "--pace=100000", "--export=pics",
             "--export-rgb", "--scale=3", "--aspect=16:10", "--quiet", "--list-modes"},
            error);
  ASSERT_TRUE(line) << error;
  const HostOptions& o = line->options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.keysText, "a&F2 wait=5");
  // "a&F2" is one step of two keys pressed together. No key follows wait=5, so its 5 ms end up as
  // the trailing pause of 5000 microseconds instead of delaying a step.
  ASSERT_EQ(o.keys.steps.size(), 1u);
  EXPECT_EQ(o.keys.steps[0].keys.size(), 2u);
  EXPECT_EQ(o.keys.trailingPauseMicros, 5000);
  EXPECT_EQ(o.shots, std::filesystem::path("out"));
  EXPECT_EQ(o.speakerLog, std::filesystem::path("log.txt"));
  EXPECT_TRUE(o.window);
  EXPECT_EQ(o.display, 2);
  EXPECT_TRUE(o.noModeset);
  EXPECT_EQ(o.pace, 100000);
  EXPECT_EQ(o.exportDir, std::filesystem::path("pics"));
  EXPECT_TRUE(o.exportRgb);
  EXPECT_EQ(o.scale, 3);
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(o.aspect, (AspectRatio{16, 10}));
  EXPECT_TRUE(o.quiet);
  EXPECT_TRUE(o.listModes);
  EXPECT_FALSE(o.help || o.version);
}

TEST(HostOptions, DefaultsWithoutOptions) {
  std::string error;
  const std::optional<CommandLine> line = Parse({}, error);
  ASSERT_TRUE(line);
  EXPECT_EQ(line->options.pace, 240);
  EXPECT_FALSE(line->options.headless);
  EXPECT_TRUE(line->options.keys.steps.empty());
  EXPECT_FALSE(line->options.shots);
}

TEST(HostOptions, MalformedCommandLinesGiveOneLineOfReason) {
  // The culprit is the last argument of each case, which is why args.back() labels a failure.
  // Option names are case-sensitive, a flag such as --headless refuses a value, and numbers may
  // carry no sign, not even a plus. The last case shows that options are still read after a
  // program word.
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
  // Both bounds are inclusive: 320x200 and 7680x4320 themselves are accepted.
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

  // The first four miss one bound by one in one dimension, so a check left out for either width or
  // height shows up. The others break the form: a missing term, a capital X, a sign, a leading
  // blank or a third term. 99999999999 does not fit in 32 bits and has to be refused, not wrapped
  // round to a number that might pass.
  const std::string refused[] = {
      "319x200", "320x199",          "7681x4320",  "7680x4321",  "1920",        "1920x",
      "x1080",   "1920X1080",        "-1920x1080", "+1920x1080", "1920x1080x2", " 1920x1080",
      "0x0",     "99999999999x1080", "",           "1920x-1080",
  };
  for (const std::string& value : refused) {
    EXPECT_FALSE(Parse({"--size=" + value}, error)) << value;
    // A value of the wrong form gets the bounds in its reason as well, not just one that is too
    // small or too large.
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
  // One string serves all three calls. Each culprit occurs in its own argument alone, so a reason
  // left from an earlier call cannot satisfy a later check.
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
  // Only the exact words -h and -V count as options. Other case, joined letters as in -hV, and the
  // single-dash -help all pass through to the program unchanged.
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
    // Leading blanks are dropped and a run keeps its first blank, so a trailing run still leaves
    // one: " a \n b " becomes "a b ".
    if (blank && (flat.empty() || flat.back() == ' ')) continue;
    flat += blank ? ' ' : c;
  }
  return flat;
}

TEST(HostOptions, HelpBeginsWithTheSynopsisAndShowsEveryRowWithinTheWidth) {
  const std::string synopsis = "Usage: demo MODE... [host options]\nMODE: a number.\n";
  const std::string usage = HostUsage(synopsis);
  // A search backwards from position 0 can match only at position 0, so this tests that the usage
  // starts with the synopsis.
  EXPECT_EQ(usage.rfind(synopsis, 0), 0u);
  std::istringstream lines(usage);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_LE(line.size(), kUsageWidth) << line;
  }
  // The help is wrapped to the width, so a row's text may be broken at any blank; both sides are
  // flattened before they are compared.
  const std::string flat = OneLine(usage);
  for (const OptionRow& row : HostOptionRows()) {
    std::string left = "--" + std::string(row.name);
    if (row.TakesValue()) left += "=" + std::string(row.placeholder);
    // Put in front last, after the value has been added: short name h and name help give "-h,
    // --help".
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
    // Builds the whole argument for one number. A pair repeats it in both terms, so 3 becomes
    // "3:3" and both terms reach the bound together.
    const auto value = [&](int number) {
      const std::string text = std::to_string(number);
      return "--" + std::string(row.name) + "=" + (pair ? text + ":" + text : text);
    };
    std::string error;
    EXPECT_TRUE(Parse({value(row.low)}, error)) << error;
    EXPECT_TRUE(Parse({value(row.high)}, error)) << error;
    EXPECT_FALSE(Parse({value(row.high + 1)}, error));
    // With a low of 0, one less would be written with a minus sign, which is a matter of form and
    // not of range; --display=-1 among the malformed lines covers that.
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
