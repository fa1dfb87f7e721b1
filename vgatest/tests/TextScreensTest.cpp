// What vgatest writes on the text screen: the letter screens and the closing text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vgatest/tests/VgaTestRun.h"

namespace vgatest::testing {
namespace {

TEST(LetterScreens, Rows1To24HoldTheLetterRow25IsEmptyInBothBuilds) {
  struct Case {
    const char* key;
    char letter;
    Build build;
  };
  constexpr Case kCases[] = {
      {"Alt+E", 'E', Build::English},
      {"Alt+H", 'H', Build::English},
      {"Alt+E", 'E', Build::German},
      {"F2 Alt+H", 'H', Build::German},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.key);
    const launcher::RunResult run = RunVgaTest(c.key, c.build);
    ASSERT_EQ(run.screen.mode, host::VideoMode::Text);
    for (int row = 0; row < 24; ++row) {
      EXPECT_EQ(TextRow(run.screen, row), std::string(79, c.letter)) << "row " << row + 1;
    }
    EXPECT_EQ(TextRow(run.screen, 24), "");
    EXPECT_EQ(run.screen.text.cursorRow, 24);
    EXPECT_EQ(run.screen.text.cursorColumn, 0);
  }
}

TEST(LetterScreens, TheNextPictureOpensGraphicsAgain) {
  const launcher::RunResult run = RunVgaTest("Alt+E F4");
  ASSERT_EQ(run.screen.mode, host::VideoMode::Graphics);
  ASSERT_EQ(run.screen.graphics.width, 640);
  EXPECT_EQ(run.screen.graphics.At(20, 20), 15);
}

TEST(ClosingText, EscWritesTheSixLinesOfTheBuildOnTheTextScreenAndOnStdout) {
  for (const Build build : {Build::English, Build::German}) {
    const BuildTexts& texts = TextsOf(build);
    const launcher::RunResult run = RunVgaTest("F3 wait=300 Alt+E Esc", build);
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.screen.mode, host::VideoMode::Text);

    const std::vector<std::string> echoed = Lines(run.stdoutText);
    const std::vector<std::string> closing(texts.closingLines.begin(), texts.closingLines.end());
    ASSERT_GE(echoed.size(), closing.size());
    EXPECT_EQ(std::vector<std::string>(echoed.end() - 6, echoed.end()), closing);

    // A line of exactly 80 characters fills its row, so the cursor is already on the next one
    // when the line ends: the screen shows an empty row after it.
    std::vector<std::string> onScreen;
    for (int row = 0; row < host::kTextRows; ++row) {
      if (!TextRow(run.screen, row).empty()) onScreen.push_back(TextRow(run.screen, row));
    }
    EXPECT_EQ(onScreen, closing);
  }
}

}  // namespace
}  // namespace vgatest::testing
