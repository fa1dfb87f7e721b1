/*
 * Drives the text pages by key scripts and inspects the screen left when the keys run out. Paging
 * is checked by screen name, the blinking hint by program time and pixel counts, and the layouts
 * by single pixels of the frame buffer.
 */
#include <gtest/gtest.h>

#include "huepix/tests/HuePixRun.h"

namespace huepix::testing {
namespace {

// The word "1" gives the program a mode number; without any it would stop at the usage table.
launcher::RunResult RunKeys(const std::string& keys) { return RunHuePix({"--keys=" + keys, "1"}); }

TEST(ModeListScreen, ArrowsTurnThePagesAndWrap) {
  struct Case {
    std::string keys;
    std::string screen;
  };
  // Up goes forward and Down back through five pages, so "F2 Down Down Up" runs 1, 5, 4, 5. H and
  // P act like the arrows, whose scan codes are the same bytes. The last row shows that reopening
  // starts at page 1 again.
  const Case cases[] = {
      {"F2", "mode list page 1"},
      {"F2 Up", "mode list page 2"},
      {"F2 Up Up", "mode list page 3"},
      {"F2 Up Up Up", "mode list page 4"},
      {"F2 Up Up Up Up", "mode list page 5"},
      {"F2 Up Up Up Up Up", "mode list page 1"},
      {"F2 Down", "mode list page 5"},
      {"F2 Down Down Up", "mode list page 5"},
      {"F2 H H P", "mode list page 2"},
      {"F2 Up F1 F3 a Enter Space", "mode list page 2"},  // other keys do nothing
      {"F2 Up Up Esc", "menu"},
      {"F2 Down Esc F2", "mode list page 1"},
  };
  for (const Case& c : cases) {
    const launcher::RunResult run = RunKeys(c.keys);
    EXPECT_EQ(run.exitCode, 0) << c.keys;
    EXPECT_EQ(ScreenShown(run.screen), c.screen) << c.keys;
  }
}

TEST(ModeListScreen, PageOneBlinksItsHintEachTimeAndEndsWhite) {
  const launcher::RunResult once = RunKeys("F2 Down");
  const launcher::RunResult twice = RunKeys("F2 Down Up");
  // The second script only adds the return from page 5 to page 1, so the difference in end times
  // is that one display: 4 x 200 ms, with less than 100 ms left for the key's pause and the rest.
  EXPECT_GE(twice.endMicros - once.endMicros, 800'000);  // four blinks of 2 x 100 ms
  EXPECT_LT(twice.endMicros - once.endMicros, 900'000);

  ASSERT_EQ(ScreenShown(twice.screen), "mode list page 1");
  const host::FrameBuffer& page = twice.screen.graphics;
  int white = 0;
  int blue = 0;
  // This area holds the hint. White pixels with no blue left mean that the blinking stopped in its
  // white phase.
  for (int y = 40; y < 75; ++y) {
    for (int x = 230; x < 319; ++x) {
      white += page.At(x, y) == 15 ? 1 : 0;
      blue += page.At(x, y) == 1 ? 1 : 0;
    }
  }
  EXPECT_GT(white, 50);
  EXPECT_EQ(blue, 0);
}

TEST(TextScreens, HelpAndInfoAreLaidOutInTheirColours) {
  const launcher::RunResult helpRun = RunKeys("F1");
  ASSERT_EQ(ScreenShown(helpRun.screen), "help");
  const host::FrameBuffer& help = helpRun.screen.graphics;
  EXPECT_EQ(help.At(0, 0), 14);
  EXPECT_EQ(help.At(319, 199), 14);
  // The yellow frame reaches the corner pixel, yet four pixels further in the grey panel has
  // begun.
  EXPECT_EQ(help.At(315, 195), 7);

  const launcher::RunResult infoRun = RunKeys("F10");
  ASSERT_EQ(ScreenShown(infoRun.screen), "info");
  const host::FrameBuffer& info = infoRun.screen.graphics;
  struct Probe {
    int x, y, colour;
  };
  // At y = 100 the columns 9, 10 and 11 must be black, grey and black: two thin lines with the
  // panel showing between them.
  const Probe probes[] = {
      {3, 3, 8},   {316, 196, 8},                                // dark grey round the panel
      {5, 100, 7}, {10, 100, 7},  {300, 180, 7},                 // light grey panel
      {9, 100, 0}, {11, 100, 0},  {200, 40, 0},  {311, 150, 0},  // black outlines
      {40, 10, 0}, {280, 0, 0},   {160, 20, 0},                  // outline of the title box
      {42, 2, 9},  {45, 9, 9},    {45, 11, 9},   {270, 5, 9},    // box light blue throughout
  };
  for (const Probe& p : probes) EXPECT_EQ(info.At(p.x, p.y), p.colour) << p.x << ", " << p.y;
}

}  // namespace
}  // namespace huepix::testing
