/*
 * Checks how command words become the seven mode slots, and when they lead to the usage screen
 * instead. Each case gets a host of its own, built with the words, and calls ReadModeParameters
 * directly, without the menu. That call either returns with ModeSlots filled or leaves by throwing
 * ProgramExit, and the two tests take one outcome each.
 */
#include <gtest/gtest.h>

#include "huepix/UsageTable.h"
#include "huepix/tests/ProgramFixture.h"
#include "platform/console/ProgramExit.h"
#include "platform/host/Cp437.h"

namespace huepix::testing {
namespace {

using Slots = std::array<std::int16_t, 7>;

// Gathers the row's CP437 codes first and converts them together, so the result compares directly
// with UTF-8 literals.
std::string RowText(const host::TextScreen& text, int row) {
  std::string cp437;
  for (int column = 0; column < host::kTextColumns; ++column) {
    cp437 += static_cast<char>(text.At(column, row).character);
  }
  return host::Cp437ToUtf8(cp437);
}

TEST(CommandLine, WordsFillTheSlots) {
  struct Case {
    std::vector<std::string> words;
    Slots slots;
  };
  // "$" marks a hexadecimal number, so "$42" is 66. A bad word leaves 0 in its own slot without
  // shifting the later ones, and words after the seventh are dropped. Values are not checked
  // against the card's modes: 200 is kept.
  const Case cases[] = {
      {{"1", "66", "67", "69", "72", "73", "74"}, {1, 66, 67, 69, 72, 73, 74}},
      {{"1", "66"}, {1, 66, 0, 0, 0, 0, 0}},
      {{"1", "$42"}, {1, 66, 0, 0, 0, 0, 0}},
      {{"x", "5"}, {0, 5, 0, 0, 0, 0, 0}},
      {{"1", "0", "3"}, {1, 0, 3, 0, 0, 0, 0}},
      {{"1", "200"}, {1, 200, 0, 0, 0, 0, 0}},
      {{"1", "2", "3", "4", "5", "6", "7", "8", "9"}, {1, 2, 3, 4, 5, 6, 7}},
      {{"1", "2x", "3"}, {1, 0, 3, 0, 0, 0, 0}},
      // One number of any value, with nothing usable behind it: every slot 1.
      {{"$10"}, {1, 1, 1, 1, 1, 1, 1}},
      {{"74"}, {1, 1, 1, 1, 1, 1, 1}},
      {{"-3"}, {1, 1, 1, 1, 1, 1, 1}},
      {{"5", "x"}, {1, 1, 1, 1, 1, 1, 1}},
      // A word that starts as a number and goes wrong: no usage screen and no defaults.
      {{"7x"}, {0, 0, 0, 0, 0, 0, 0}},
      {{"7x", "y"}, {0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    ProgramOnFakeHost run(c.words);
    run.program.ReadModeParameters();
    EXPECT_EQ(run.program.ModeSlots, c.slots) << ::testing::PrintToString(c.words);
  }
}

TEST(CommandLine, NoNumberAtAllShowsTheUsageScreen) {
  // Two leading words that are not numbers are enough for the usage screen, even with a 5 behind
  // them, whereas "x 5" above fills slot 2.
  const std::vector<std::string> noNumber[] = {{}, {"x"}, {"x", "y"}, {"x", "y", "5"}};
  for (const auto& words : noNumber) {
    ProgramOnFakeHost run(words);
    try {
      run.program.ReadModeParameters();
      // Reached only if the call returns; a ProgramExit skips it.
      ADD_FAILURE() << "no usage screen for " << ::testing::PrintToString(words);
    } catch (const console::ProgramExit& exit) {
      EXPECT_EQ(exit.code, 1);
    }
    EXPECT_EQ(run.host.speaker, (std::vector<int>{1000, 0}));
    EXPECT_EQ(run.host.now, 1'000'000);
    // An ASSERT, because the loop below indexes echoed by line number.
    ASSERT_EQ(run.host.echoed.size(), kUsageLineCount);
    for (std::size_t n = 0; n < kUsageLineCount; ++n) {
      EXPECT_EQ(run.host.echoed[n], UsageLines()[n]);
      const std::string row = RowText(run.screen.text, static_cast<int>(n));
      // Cuts the blanks that pad the row to full width. For a blank row find_last_not_of gives
      // npos, and npos + 1 wraps to 0, so the result is empty.
      EXPECT_EQ(row.substr(0, row.find_last_not_of(' ') + 1), UsageLines()[n]);
    }
    // The lines fill rows 0 to 20, so the cursor waits on the row below them.
    EXPECT_EQ(run.screen.text.cursorRow, 21);
  }
}

}  // namespace
}  // namespace huepix::testing
