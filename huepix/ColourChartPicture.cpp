// The chart of all 256 colours with its grid, circle, centre cross and caption.
#include "huepix/ChartCells.h"
#include "huepix/HuePix.h"
#include "huepix/MakerTexts.h"

namespace huepix {

void HuePix::ColourChartPicture() {
  OpenGraphics(RequestedMode);
  ClearDevice();
  CircleRadius = static_cast<std::int16_t>(GetMaxY() / 2);
  const ChartGrid grid(GetMaxX() + 1, GetMaxY() + 1);
  CellWidth = grid.Pitch().width;
  CellHeight = grid.Pitch().height;
  if (GetMaxX() + 1 == 1280 && GetMaxY() + 1 == 1024) CircleRadius = 479;
  WidthText = NumberText(GetMaxX() + 1, 0, 4);
  HeightText = NumberText(GetMaxY() + 1, 0, 4);

  SetColor(15);
  Rectangle(0, 0, GetMaxX(), GetMaxY());
  for (int k = 1; k <= 15; ++k) {
    const int x = grid.ColumnLine(k);
    MoveTo(x, 0);
    LineTo(x, GetMaxY());
  }
  for (int k = 1; k <= 15; ++k) {
    const int y = grid.RowLine(k);
    MoveTo(0, y);
    LineTo(GetMaxX(), y);
  }
  // Colour 255 at the top left down to colour 0 at the bottom right; each seed lies 6 pixels
  // left of the cell's right grid line and 5 below its top line.
  for (int r = 0; r <= 15; ++r) {
    for (int c = 0; c <= 15; ++c) {
      SetFillStyle(1, 255 - 16 * r - c);
      FloodFill(grid.ColumnLine(c + 1) - 6, 5 + grid.RowLine(r), 15);
    }
  }
  ChartCaption();
}

graphics::PanelLayout HuePix::Panel() const {
  return graphics::PanelLayoutOf(graphics::Vga256DriverImage(), PictureMode, GetMaxX() + 1,
                                 GetMaxY() + 1);
}

// On a panel the texts of 1280 x 1024, grown with the panel.
void HuePix::ChartCaption() {
  const graphics::PanelLayout panel = Panel();
  const int layoutMaxX = panel.onPanel ? graphics::PanelLayout::kWidth - 1 : GetMaxX();
  SetPanelTextStyle(2, 0, layoutMaxX == 1023 ? 9 : 5, panel);
  SetColor(14);
  OutTextXY(panel.Of(10), panel.Of(layoutMaxX / 64),
            WidthText + " x " + HeightText + " pixel 256 colours");
  OutTextXY(panel.Of(10), panel.Of(60), kCopyrightMark);
  SetColor(15);
  Circle(GetMaxX() / 2, GetMaxY() / 2, CircleRadius);
  // The centre cross ends at x = 1023 and y = 758 whatever the screen's size.
  MoveTo(0, GetMaxY() / 2);
  LineTo(1023, GetMaxY() / 2);
  MoveTo(GetMaxX() / 2, 0);
  LineTo(GetMaxX() / 2, 758);
}

}  // namespace huepix
