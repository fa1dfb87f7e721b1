// The beginning of --help: within 80 columns, and its first command starts the program.
#include <gtest/gtest.h>

#include "huepix/Synopsis.h"
#include "huepix/tests/HuePixRun.h"
#include "platform/host/testing/SynopsisCommand.h"

namespace huepix::testing {
namespace {

TEST(Synopsis, FitsTheTerminalAndItsFirstCommandWorks) {
  EXPECT_LE(host::testing::LongestLine(kSynopsis), 80u);
  std::vector<std::string> words = host::testing::FirstTryWords(kSynopsis, "huepix");
  EXPECT_EQ(words, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "6"}));
  words.insert(words.begin(), "--keys=F9 Esc Esc");
  const launcher::RunResult run = RunHuePix(words);
  EXPECT_EQ(run.exitCode, 0) << run.stdoutText;
  EXPECT_EQ(run.screen.mode, host::VideoMode::Text);
}

}  // namespace
}  // namespace huepix::testing
