// Pictures whose screen depends on time or on earlier calls: the running bar, the brightness
// picture and the alternating white levels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vgatest/tests/VgaTestRun.h"

namespace vgatest::testing {
namespace {

// Rows of the bar's track (8 to 473) that are white in the middle of the screen.
std::vector<int> WhiteTrackRows(const host::FrameBuffer& frame) {
  std::vector<int> rows;
  // Both ends are included, which makes 466 rows; the outline at 474 stays out, as it is white
  // too.
  for (int y = 8; y <= 473; ++y) {
    if (frame.At(320, y) == 15) rows.push_back(y);
  }
  return rows;
}

// Lists the rows of inclusive ranges. The vectors are compared in order, so the ranges must be
// given from top to bottom, even where the bar has wrapped.
std::vector<int> Rows(std::initializer_list<std::pair<int, int>> ranges) {
  std::vector<int> rows;
  for (const auto& [first, last] : ranges) {
    for (int y = first; y <= last; ++y) rows.push_back(y);
  }
  return rows;
}

// After pass p the lowest white row is 89 + p, and from pass 82 on the bar is 82 rows high. Pass
// 300 gives 389 and a top row of 308. Pass 400 would give 489, which is 16 rows past 473, so rows
// 8 to 23 are white at the top and 408 to 473 at the bottom.
TEST(RunningBar, GrowsFromRow90For82PassesThenRunsDownAndWrapsToTheTop) {
  struct Case {
    int passes;
    std::vector<int> white;
  };
  const Case kCases[] = {
      {1, Rows({{90, 90}})},
      {40, Rows({{90, 129}})},
      {82, Rows({{90, 171}})},
      {300, Rows({{308, 389}})},
      {400, Rows({{8, 23}, {408, 473}})},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.passes);
    // At 1000 passes a second the key after `wait=` comes on pass passes.
    const std::string keys = "Alt+B wait=" + std::to_string(c.passes - 1) + " a";
    // The final 'a' stops the bar; as it is not in the key table, the picture stays for the
    // probes.
    const launcher::RunResult run = RunVgaTest(keys, Build::English, {"--pace=1000"});
    const host::FrameBuffer& frame = run.screen.graphics;
    ASSERT_EQ(frame.width, 640);
    EXPECT_EQ(WhiteTrackRows(frame), c.white);
    const int row = c.white.front();
    EXPECT_EQ(frame.At(8, row), 15);
    EXPECT_EQ(frame.At(631, row), 15);
    EXPECT_EQ(frame.At(7, row), 0);
    EXPECT_EQ(frame.At(632, row), 0);
    EXPECT_EQ(frame.At(320, 5), 15) << "inner outline";
    EXPECT_EQ(frame.At(320, 474), 15);
  }
}

TEST(Brightness, StepsThroughTheGreyLevelsEvery100MsAndWrapsAfter63) {
  struct Case {
    int waitMs;
    std::uint8_t level;
  };
  // The level is (waitMs - 1) / 100, modulo 64: 1000 gives 9, 6400 gives 63, and 7000 gives 69 -
  // 64 = 5.
  constexpr Case kCases[] = {{1, 0}, {1000, 9}, {6400, 63}, {6500, 0}, {7000, 5}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.waitMs);
    const launcher::RunResult run = RunVgaTest("F3 wait=" + std::to_string(c.waitMs) + " a");
    const host::FrameBuffer& frame = run.screen.graphics;
    ASSERT_EQ(frame.width, 320);
    EXPECT_EQ(frame.palette[1], (host::Rgb6{c.level, c.level, c.level}));
    EXPECT_EQ(frame.At(300, 150), 1);
    for (const std::uint8_t pixel : frame.pixels) {
      ASSERT_NE(pixel, 4) << "every number ends yellow";
    }
  }
}

TEST(WhiteLevels, AlternateBetween100And80PercentAlsoWithOtherPicturesBetween) {
  struct Case {
    const char* keys;
    std::uint8_t level;
  };
  // Only the number of F6 presses counts: odd ones give 63, even ones 45.
  constexpr Case kCases[] = {
      {"F6", 63}, {"F6 F6", 45}, {"F6 F6 F6", 63}, {"F6 F2 F6", 45}, {"F6 Alt+F9 F6 F4 F6", 63},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.keys);
    const host::FrameBuffer frame = RunVgaTest(c.keys).screen.graphics;
    ASSERT_EQ(frame.width, 640);
    EXPECT_EQ(frame.palette[4], (host::Rgb6{c.level, c.level, c.level}));
    EXPECT_EQ(frame.At(0, 0), 4) << "the fill covers the outline too";
    EXPECT_EQ(frame.At(320, 240), 4);
  }
}

}  // namespace
}  // namespace vgatest::testing
