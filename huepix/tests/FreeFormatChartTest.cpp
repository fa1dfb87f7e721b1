// The chart in the free-format mode 26 at panel sizes, run headless with --size.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "huepix/HuePix.h"
#include "platform/run/HeadlessRun.h"

namespace huepix {
namespace {

struct Panel {
  int width;
  int height;
};
void PrintTo(const Panel& p, std::ostream* out) { *out << p.width << "x" << p.height; }

// huepix with mode 26 in every slot, F3: the chart at the panel's size.
host::FrameBuffer ChartOn(const Panel& panel) {
  const launcher::RunResult run = launcher::RunHeadless(
      {"--size=" + std::to_string(panel.width) + "x" + std::to_string(panel.height), "--keys=F3",
       "26", "26", "26", "26", "26", "26", "26"},
      [](kernel::Kernel& kernel, console::Console& console) { HuePix(kernel, console).Run(); });
  EXPECT_EQ(run.exitCode, 0) << run.stdoutText;
  return run.screen.graphics;
}

class FreeFormatChart : public ::testing::TestWithParam<Panel> {
 protected:
  void SetUp() override { frame_ = ChartOn(GetParam()); }
  int W() const { return GetParam().width; }
  int H() const { return GetParam().height; }
  int Pixel(int x, int y) const { return frame_.At(x, y); }
  // Line k of 16 equal parts, the remainder spread one pixel at a time.
  int ColumnLine(int k) const { return k * W() / 16; }
  int RowLine(int k) const { return k * H() / 16; }

  host::FrameBuffer frame_;
};

TEST_P(FreeFormatChart, FillsThePanelWithSixteenEvenCellsEachWay) {
  ASSERT_EQ(frame_.width, W());
  ASSERT_EQ(frame_.height, H());
  ASSERT_EQ(frame_.colours, 256);

  // The frame on the screen's edges: the picture reaches them and nothing lies beyond.
  for (int x = 0; x < W(); ++x) {
    ASSERT_EQ(Pixel(x, 0), 15) << x;
    ASSERT_EQ(Pixel(x, H() - 1), 15) << x;
  }
  for (int y = 0; y < H(); ++y) {
    ASSERT_EQ(Pixel(0, y), 15) << y;
    ASSERT_EQ(Pixel(W() - 1, y), 15) << y;
  }

  // Grid lines whole below the caption and the mark (they end above y = 160 on a 4K panel), and the
  // cells next to them not white: each cell is W / 16 or one more across (H / 16 or one more down),
  // the last one ending at the frame.
  for (int k = 1; k <= 15; ++k) {
    const int x = ColumnLine(k);
    for (int y = 160; y < H(); ++y) ASSERT_EQ(Pixel(x, y), 15) << "vertical line " << k;
    const int y = RowLine(k);
    for (int px = ColumnLine(12); px < W(); ++px) {
      ASSERT_EQ(Pixel(px, y), 15) << "horizontal line " << k;
    }
    EXPECT_NE(Pixel(x + 1, RowLine(12) + 3), 15) << "right of vertical line " << k;
    EXPECT_NE(Pixel(W() - 3, y + 1), 15) << "below horizontal line " << k;
  }
  for (int k = 0; k < 16; ++k) {
    const int across = ColumnLine(k + 1) - ColumnLine(k);
    const int down = RowLine(k + 1) - RowLine(k);
    EXPECT_TRUE(across == W() / 16 || across == W() / 16 + 1) << "column " << k << ": " << across;
    EXPECT_TRUE(down == H() / 16 || down == H() / 16 + 1) << "row " << k << ": " << down;
  }

  // Colour 255 at the top left down to 0 at the bottom right: the colour most pixels of each
  // cell have (the caption, circle and cross cover only a little of any cell).
  for (int row = 0; row < 16; ++row) {
    for (int column = 0; column < 16; ++column) {
      std::array<int, 256> counts{};
      for (int y = RowLine(row) + 1; y < RowLine(row + 1) - 1; ++y) {
        for (int x = ColumnLine(column) + 1; x < ColumnLine(column + 1) - 1; ++x) {
          ++counts[static_cast<std::size_t>(Pixel(x, y))];
        }
      }
      const auto most = std::max_element(counts.begin(), counts.end()) - counts.begin();
      EXPECT_EQ(most, 255 - 16 * row - column) << "cell row " << row << " column " << column;
    }
  }
}

// Radius half the height around the centre, in x as in y; on these panels the right end lies
// right of where the centre line ends (x = 1023), the bottom end below the vertical one (758).
TEST(FreeFormatChartCircle, IsRoundOnTheSquarePixels) {
  for (const Panel panel : {Panel{1920, 1080}, Panel{3840, 2160}, Panel{1366, 768}}) {
    SCOPED_TRACE(::testing::Message() << panel.width << "x" << panel.height);
    const host::FrameBuffer frame = ChartOn(panel);
    const int cx = (panel.width - 1) / 2;
    const int cy = (panel.height - 1) / 2;
    const int r = (panel.height - 1) / 2;
    EXPECT_EQ(frame.At(cx + r, cy), 15);
    EXPECT_NE(frame.At(cx + r + 1, cy), 15);
    EXPECT_NE(frame.At(cx + r - 1, cy), 15);
    EXPECT_EQ(frame.At(cx, cy + r), 15);
    EXPECT_NE(frame.At(cx, cy + r - 1), 15);
  }
}

INSTANTIATE_TEST_SUITE_P(Panels, FreeFormatChart,
                         ::testing::Values(Panel{1920, 1080}, Panel{3840, 2160}, Panel{1366, 768},
                                           Panel{1000, 250}));

}  // namespace
}  // namespace huepix
