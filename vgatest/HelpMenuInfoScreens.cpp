// The help page, the key menu and the information screen.
#include "vgatest/PictureTable.h"
#include "vgatest/VgaTest.h"

namespace vgatest {

void VgaTest::HelpPicture() {
  RequestedMode = 4;
  OpenGraphics(RequestedMode);
  SetColor(10);
  Rectangle(0, 0, 639, 479);
  SetTextStyle(2, 0, 6);
  // -1 is no palette colour, so the first help line sets its own colour instead of keeping the
  // frame's 10; later lines call SetColor only when the colour changes.
  int colour = -1;
  for (const PlacedLine& line : Texts.helpLines) {
    if (line.colour != colour) {
      colour = line.colour;
      SetColor(colour);
    }
    OutTextXY(line.x, line.y, line.text);
  }
}

void VgaTest::MenuPicture() {
  RequestedMode = 4;
  OpenGraphics(RequestedMode);

  // Light grey screen
  SetColor(7);
  Rectangle(0, 0, 639, 479);
  SetFillStyle(1, 7);
  FloodFill(2, 2, 7);

  // Black frame with a title row, and its shadow
  SetColor(0);
  Rectangle(10, 10, 600, 449);
  Rectangle(12, 12, 598, 447);
  Rectangle(12, 40, 598, 447);
  Rectangle(605, 20, 625, 453);
  Rectangle(40, 453, 625, 470);
  SetFillStyle(1, 0);
  FloodFill(607, 22, 0);
  // The two shadow strips meet along y = 453, whose black line stops each fill, so each strip
  // needs its own seed.
  FloodFill(42, 455, 0);

  SetTextStyle(2, 0, 6);
  SetColor(4);
  OutTextXY(20, 17, Texts.menuCopyrightLine);

  for (const PictureRow& row : kPictureTable) {
    // The Space row, which draws this menu, carries no label and is passed over.
    if (!row.label) continue;
    SetColor(row.label->colour);
    // The optional is dereferenced first; then Texts.menuLabel, a pointer to member, picks which
    // of the label's texts to show.
    OutTextXY(row.label->x, row.label->y, *row.label.*Texts.menuLabel);
  }

  SetColor(4);
  OutTextXY(320, 325, "Tarvo ELECTRONIC GmbH");
  OutTextXY(320, 345, Texts.makerStreetLine);
  OutTextXY(320, 365, Texts.makerTownLine);

  SetTextStyle(2, 0, 5);
  SetColor(15);
  OutTextXY(320, 428, Texts.versionLine);
  OutTextXY(320, 395, Texts.orderLines[0]);
  OutTextXY(320, 410, Texts.orderLines[1]);
}

void VgaTest::InfoPicture() {
  RequestedMode = 4;
  OpenGraphics(RequestedMode);

  // Dark grey screen with a light grey panel
  SetColor(8);
  Rectangle(0, 0, 639, 479);
  SetFillStyle(1, 8);
  FloodFill(102, 102, 8);
  SetColor(7);
  Rectangle(100, 100, 500, 379);
  SetFillStyle(1, 7);
  FloodFill(102, 102, 7);

  SetColor(0);
  Rectangle(110, 110, 490, 369);
  Rectangle(112, 112, 488, 367);
  Rectangle(112, 144, 488, 337);

  // Black shadow
  Rectangle(505, 120, 530, 400);
  SetFillStyle(1, 0);
  FloodFill(507, 122, 0);
  Rectangle(115, 385, 530, 400);
  SetFillStyle(1, 0);
  // The right strip is already solid black, so this fill covers only the bottom strip up to x =
  // 505 and joins it there.
  FloodFill(117, 387, 0);

  // Title box
  SetTextStyle(2, 0, 6);
  SetColor(9);
  Rectangle(190, 115, 410, 90);
  SetFillStyle(1, 9);
  // The box, from y = 90 to 115, crosses the panel's top edge and the black lines at y = 110 and
  // 112. A fill that stops only at colour 9 paints over them all, so the black outline has to wait
  // until afterwards.
  FloodFill(202, 113, 9);
  SetColor(0);
  Rectangle(190, 115, 410, 90);
  OutTextXY(195, 92, Texts.infoTitle);

  SetColor(4);
  OutTextXY(140, 120, Texts.infoSubtitle);

  SetColor(1);
  OutTextXY(120, 150, "Tarvo ELECTRONIC VGA-Testbilder");
  OutTextXY(120, 170, Texts.makerStreetLine);
  OutTextXY(120, 190, Texts.makerTownLine);
  OutTextXY(120, 220, Texts.driverCreditLine);
  OutTextXY(120, 250, Texts.authorCopyrightLine);
  OutTextXY(Texts.infoContinueX, 342, Texts.infoContinueLine);

  SetColor(5);
  SetTextStyle(2, 0, 4);
  for (const LineAt& line : Texts.copyingNotice) OutTextXY(120, line.y, line.text);

  SetColor(15);
  int y = 420;
  for (const std::string_view line : Texts.legalNotice) {
    OutTextXY(20, y, line);
    y += 20;
  }
}

}  // namespace vgatest
