// The beginning of --help: within 80 columns, and its first command starts the program.
#include <gtest/gtest.h>

#include <sstream>

#include "huepix/Synopsis.h"
#include "huepix/tests/HuePixRun.h"

namespace huepix::testing {
namespace {

TEST(Synopsis, FitsTheTerminalAndItsFirstCommandWorks) {
  std::istringstream lines{std::string(kSynopsis)};
  std::vector<std::string> words;
  for (std::string line; std::getline(lines, line);) {
    EXPECT_LE(line.size(), 80u) << line;
    if (!line.starts_with("First try: huepix ")) continue;
    std::istringstream command(line.substr(18, line.find("  ") - 18));
    for (std::string word; command >> word;) words.push_back(word);
  }
  EXPECT_EQ(words, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "6"}));
  words.insert(words.begin(), "--keys=F9 Esc Esc");
  const launcher::RunResult run = RunHuePix(words);
  EXPECT_EQ(run.exitCode, 0) << run.stdoutText;
  EXPECT_EQ(run.screen.mode, host::VideoMode::Text);
}

}  // namespace
}  // namespace huepix::testing
