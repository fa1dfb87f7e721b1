// The information screen (F10): the maker's and author's notes on a grey panel.
#include "svga/MakerTexts.h"
#include "svga/Svga.h"

namespace svga {

void Svga::InfoScreen() {
  RequestedMode = 4;
  OpenGraphics(RequestedMode);

  PaintField(0, 0, 639, 479, 8, 102, 102);
  PaintField(100, 100, 500, 379, 7, 102, 102);

  // A double frame, and a black shadow right of and below the panel
  SetColor(0);
  Rectangle(110, 110, 490, 369);
  Rectangle(112, 112, 488, 367);
  Rectangle(112, 144, 488, 337);
  Rectangle(505, 120, 530, 400);
  SetFillStyle(1, 0);
  FloodFill(507, 122, 0);
  Rectangle(115, 385, 530, 400);
  SetFillStyle(1, 0);
  FloodFill(117, 387, 0);

  // A light blue title plate with a black edge
  SetTextStyle(2, 0, 6);
  PaintField(190, 115, 410, 90, 9, 202, 113);
  SetColor(0);
  Rectangle(190, 115, 410, 90);

  OutTextXY(195, 92, kInfoTitle);
  SetColor(4);
  OutTextXY(140, 120, "Super V G A Testbildprogramme....");
  SetColor(1);
  OutTextXY(120, 150, "Tarvo ELECTRONIC VGA-Testbilder");
  OutTextXY(120, 170, kMakerStreet);
  OutTextXY(120, 190, kMakerTownAndCountry);
  OutTextXY(120, 220, kDriverCredit);
  OutTextXY(120, 250, kAuthorCopyright);
  OutTextXY(140, 342, "---- Weiter mit der Esc Taste ----");

  SetColor(5);
  SetTextStyle(2, 0, 4);
  for (int line = 0; line < 4; ++line) OutTextXY(120, 290 + 10 * line, kCopyingNotice[line]);

  SetColor(15);
  for (int line = 0; line < 3; ++line) OutTextXY(20, 420 + 20 * line, kLegalNotice[line]);
}

}  // namespace svga
