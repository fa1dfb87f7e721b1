// The beginning of --help: within 80 columns, and its first command starts the program.
#include <gtest/gtest.h>

#include <sstream>

#include "svga/Synopsis.h"
#include "svga/tests/RunSupport.h"

namespace svga {
namespace {

TEST(Synopsis, FitsTheTerminalAndItsFirstCommandWorks) {
  std::istringstream lines{std::string(kSynopsis)};
  std::vector<std::string> words;
  for (std::string line; std::getline(lines, line);) {
    EXPECT_LE(line.size(), 80u) << line;
    if (!line.starts_with("First try: svga ")) continue;
    std::istringstream command(line.substr(16, line.find("  ") - 16));
    for (std::string word; command >> word;) words.push_back(word);
  }
  EXPECT_EQ(words, (std::vector<std::string>{"4", "5", "6", "7"}));
  words.insert(words.begin(), "--keys=Esc");
  const launcher::RunResult run = RunSvga(words);
  EXPECT_EQ(run.exitCode, 0) << run.stdoutText;
  EXPECT_EQ(run.screen.mode, host::VideoMode::Text);
}

}  // namespace
}  // namespace svga
