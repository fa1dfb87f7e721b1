#include <gtest/gtest.h>

#include "platform/host/HostOptions.h"

namespace host {
namespace {

std::optional<CommandLine> Parse(std::vector<std::string> args, std::string& error) {
  return ParseCommandLine(args, error);
}

TEST(HostOptions, OptionsAreTakenOutAndProgramWordsKeptInOrder) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> words;
  };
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

TEST(HostOptions, TheReasonNamesTheCulprit) {
  std::string error;
  Parse({"--frobnicate=3"}, error);
  EXPECT_NE(error.find("--frobnicate"), std::string::npos) << error;
  Parse({"--keys=a F13"}, error);
  EXPECT_NE(error.find("F13"), std::string::npos) << error;
  Parse({"--pace=abc"}, error);
  EXPECT_NE(error.find("abc"), std::string::npos) << error;
}

TEST(HostOptions, HelpAndVersionAreNoted) {
  std::string error;
  EXPECT_TRUE(Parse({"--help"}, error)->options.help);
  EXPECT_TRUE(Parse({"x", "--version"}, error)->options.version);
  EXPECT_NE(HostUsage("svga", "Test pictures").find("--keys"), std::string::npos);
}

}  // namespace
}  // namespace host
