/*
 * Checks the built-in mode list from three sides: the text of its rows, its agreement with the
 * graphics driver, and its layout on pages. Mode numbers start at 1 and the arrays at 0, so number
 * n stands at index n - 1. The driver's mode table is the reference for order and size, which
 * means that a change to either table has to be made in both.
 */
#include <gtest/gtest.h>

#include <array>

#include "graphics/GraphicsProgram.h"
#include "huepix/ModeList.h"

namespace huepix {
namespace {

std::string RowText(int number) {
  std::array<char, kModeListRowTextSize> buffer{};
  // Returns a string of its own, because the buffer is gone once the function ends.
  return std::string(ModeListRowText(ModeListRows()[static_cast<std::size_t>(number - 1)], buffer));
}

TEST(ModeList, RowsAreFormattedInFixedColumns) {
  struct Case {
    int number;
    std::string text;
  };
  // The number takes three columns, width and height five each. Long names are cut, even inside a
  // bracket as in row 11, while row 42 keeps its trailing blanks.
  const Case cases[] = {
      {1, "  1  320 x  200  IBM VGA"},
      {10, " 10 1024 x  768  AHEAD B [AHEADB]"},
      {6, "  6 1280 x 1024  VESA Standard (2MB)"},
      {11, " 11  640 x  400  ATI alle unterstützten Karten [ATI2"},
      {12, " 12  640 x  480  ATI VGA Wonder, Wonder+, Wonder XL "},
      {26, " 26  ??? x  ???  EIZO MD-B10 mit EIZO VFONT"},
      {39, " 39  640 x  350  keine\t\t\t\t\t\t   (4)  "},
      {42, " 42  640 x  480  GENOA Modell 6400 [GVGA]" + std::string(35, ' ')},
      {81, " 81 1024 x  768  VIDEO SEVEN V-RAM II (1MB) [V7VGA]"},
  };
  for (const Case& c : cases) EXPECT_EQ(RowText(c.number), c.text);
}

TEST(ModeList, RowsNameTheDriversModesInOrder) {
  const kernel::DriverImage& driver = graphics::Vga256DriverImage();
  // An ASSERT, since the loop indexes both tables with the same n.
  ASSERT_EQ(driver.ModeCount(), static_cast<int>(kModeListRowCount));
  for (std::size_t n = 0; n < kModeListRowCount; ++n) {
    const ModeListRow& row = ModeListRows()[n];
    EXPECT_EQ(row.number, static_cast<int>(n + 1));
    // Skips only the size comparison; the number of row 26 has been checked by then.
    if (row.number == 26) continue;  // the free-format mode: "??? x ???"
    EXPECT_EQ(row.width, driver.modes[n].width) << "mode " << row.number;
    EXPECT_EQ(row.height, driver.modes[n].height) << "mode " << row.number;
  }
}

TEST(ModeList, PagesShowEveryRowOnceInOrderAndOnTheScreen) {
  int next = 1;
  for (const ModeListPageLayout& page : ModeListPages()) {
    int lastY = page.headingY;
    for (const ModeListGroup& group : page.groups) {
      // next carries over from page to page, so a gap, a repeat or a swapped group fails here.
      EXPECT_EQ(group.firstRow, next);
      EXPECT_GT(group.firstY, lastY);
      next = group.lastRow + 1;
      // Rows are ten pixels apart: five rows starting at y 40 would end at y 80. A following group
      // must start below that.
      lastY = group.firstY + 10 * (group.lastRow - group.firstRow);
      EXPECT_LE(lastY, 185);
    }
  }
  // One past mode 81, so the pages reach the end of the list.
  EXPECT_EQ(next, 82);
}

}  // namespace
}  // namespace huepix
