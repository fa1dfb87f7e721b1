// The card screen's rows and the VGA16 driver's mode table are written apart: each row must name
// the size the driver opens for its mode number.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "graphics/GraphicsProgram.h"
#include "svga/ModeTable.h"

namespace svga {
namespace {

TEST(ModeTable, EveryRowNamesItsNumberAndTheSizeTheDriverOpens) {
  const kernel::DriverImage& driver = graphics::Vga16DriverImage();
  ASSERT_EQ(driver.ModeCount(), kModeCount);
  for (int mode = 1; mode <= kModeCount; ++mode) {
    const std::string row(ModeTableRow(mode));
    SCOPED_TRACE(row);
    int number = 0;
    int width = 0;
    int height = 0;
    const int read = std::sscanf(row.c_str(), "%d: %d x %d", &number, &width, &height);
    EXPECT_EQ(number, mode);
    if (mode == 20) {
      // The free-format mode: its size is the host's, the row says "??? x ???".
      EXPECT_EQ(read, 1);
      EXPECT_TRUE(driver.modes[19].FreeFormat());
      continue;
    }
    ASSERT_EQ(read, 3);
    EXPECT_EQ(width, driver.modes[static_cast<std::size_t>(mode - 1)].width);
    EXPECT_EQ(height, driver.modes[static_cast<std::size_t>(mode - 1)].height);
  }
}

}  // namespace
}  // namespace svga
