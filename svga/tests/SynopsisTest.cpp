// The beginning of --help: within 80 columns, and its first command starts the program.
#include <gtest/gtest.h>

#include "platform/host/testing/SynopsisCommand.h"
#include "svga/Synopsis.h"
#include "svga/tests/RunSupport.h"

namespace svga {
namespace {

TEST(Synopsis, FitsTheTerminalAndItsFirstCommandWorks) {
  EXPECT_LE(host::testing::LongestLine(kSynopsis), 80u);
  std::vector<std::string> words = host::testing::FirstTryWords(kSynopsis, "svga");
  EXPECT_EQ(words, (std::vector<std::string>{"4", "5", "6", "7"}));
  words.insert(words.begin(), "--keys=F7 Esc Esc");
  const launcher::RunResult run = RunSvga(words);
  EXPECT_EQ(run.exitCode, 0) << run.stdoutText;
  EXPECT_EQ(run.screen.mode, host::VideoMode::Text);
}

}  // namespace
}  // namespace svga
