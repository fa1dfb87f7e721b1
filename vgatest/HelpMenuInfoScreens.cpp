// The help page, the key menu and the information screen.
#include <array>

#include "vgatest/VgaTest.h"

namespace vgatest {
namespace {

struct LabelPlace {
  int x;
  int y;
  int colour;
};

// Places of the menu labels, in key-table order (F1 ... Esc); pairs of rows alternate between
// black and blue.
constexpr std::array<LabelPlace, kMenuLabelCount> kMenuLabelPlaces{{
    {30, 50, 0},   {30, 65, 0},   {30, 90, 1},   {30, 105, 1},  {30, 130, 0},  {30, 145, 0},
    {30, 170, 1},  {30, 185, 1},  {30, 210, 0},  {30, 225, 0},  {30, 250, 1},  {30, 265, 1},
    {30, 290, 0},  {30, 305, 0},  {30, 330, 1},  {30, 345, 1},  {30, 370, 0},  {30, 385, 0},
    {30, 415, 1},  {300, 50, 0},  {300, 65, 0},  {300, 90, 1},  {300, 105, 1}, {300, 130, 0},
    {300, 145, 0}, {300, 170, 1}, {300, 185, 1}, {300, 215, 0}, {300, 230, 0}, {300, 255, 1},
    {300, 270, 1},
}};

}  // namespace

void VgaTest::HelpPicture() {
  RequestedMode = 4;
  OpenGraphics(RequestedMode);
  SetColor(10);
  Rectangle(0, 0, 639, 479);
  SetTextStyle(2, 0, 6);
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
  FloodFill(42, 455, 0);

  SetTextStyle(2, 0, 6);
  SetColor(4);
  OutTextXY(20, 17, Texts.menuCopyrightLine);

  for (std::size_t k = 0; k < kMenuLabelCount; ++k) {
    const LabelPlace& place = kMenuLabelPlaces[k];
    SetColor(place.colour);
    OutTextXY(place.x, place.y, Texts.menuLabels[k]);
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
  FloodFill(117, 387, 0);

  // Title box
  SetTextStyle(2, 0, 6);
  SetColor(9);
  Rectangle(190, 115, 410, 90);
  SetFillStyle(1, 9);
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
