// The help and info screens.
#include "huepix/HuePix.h"
#include "huepix/MakerTexts.h"

namespace huepix {
namespace {

struct HelpLine {
  int y;
  std::string_view text;
};

// Lines stand ten pixels apart, with one gap of twenty below the first. The heading takes y 1, and
// the last line at y 160 still fits a screen 200 pixels high.
constexpr HelpLine kHelpLines[] = {
    {10, "Für fast alle bekannten VGA-Karten sind Modi verfügbar."},
    {30, "Das Programm huepix wird mit angehängten Parametern"},
    {40, "gestartet. Die benötigten Parameter finden Sie unter F2."},
    {50, "Es können auch die Batch-Dateien, die mit 256 beginnen,"},
    {60, "gestartet werden. Für jede VGA-Karte ist eine spez."},
    {70, "Batch-Datei vorhanden,256Vesa ist für Vesa komp.Karten"},
    {80, "(Anleitung der Karte beachten.)"},
    {90, "VGA-Karten mit 1 MB können max. 1024x768 auflösen."},
    {100, "Bei Genoa u.Tseng müssen je nach Karte die Parameter"},
    {110, "s. F2 getauscht werden."},
    {120, "Achtung, die Eingabe von falschen Parametern erfordert"},
    {130, "evtl. einen Neustart des Rechners."},
    {140, "Informieren Sie sich anhand der Anleitung, welche VGA-"},
    {150, "Karte Sie benutzen, und welche Auflösung Ihr Monitor"},
    {160, "darstellen kann."},
};

}  // namespace

void HuePix::HelpScreen() {
  RequestedMode = 1;
  // Mode 1 is 320x200 whatever the slots hold, which the fixed coordinates below rely on.
  OpenGraphics(1);
  FillWith(7, 7, 7);
  SetColor(14);
  SetTextStyle(2, 0, 4);
  FrameWith(14);
  OutTextXY(2, 1, std::string("VGA Bilder mit 256 Farben....      ").append(kCopyrightMark));
  for (const HelpLine& line : kHelpLines) OutTextXY(2, line.y, line.text);
}

void HuePix::InfoScreen() {
  RequestedMode = 1;
  OpenGraphics(1);
  FillWith(8, 1, 1);
  SetColor(7);
  // This outline has to be closed before the fill: FloodFill spreads from (102, 102) until it
  // meets colour 7, the colour of both the border and the fill.
  Rectangle(5, 5, 315, 195);
  SetFillStyle(1, 7);
  FloodFill(102, 102, 7);
  // The black frames come after the fill, since a fill that stops only at colour 7 would paint
  // over them.
  SetColor(0);
  Rectangle(11, 11, 309, 189);
  Rectangle(9, 9, 311, 191);
  Rectangle(11, 40, 309, 189);

  SetTextStyle(2, 0, 6);
  SetColor(9);
  // The title box overlaps the frames already drawn. Its outline in colour 9 is the only border
  // the next fill respects.
  Rectangle(40, 0, 280, 20);
  SetFillStyle(1, 9);
  FloodFill(42, 2, 9);  // the whole box, the black lines inside it included
  SetColor(0);
  // Same corners as before, so black replaces the outline that was needed in colour 9 as the
  // border of the fill.
  Rectangle(40, 0, 280, 20);
  OutTextXY(50, 0, kInfoTitle);

  SetColor(4);
  OutTextXY(14, 20, "Super V G A Testbildprogramme");
  SetColor(1);
  OutTextXY(14, 40, "Tarvo ELECTRONIC VGA-Testbilder");
  OutTextXY(14, 60, kMakerTownAndCountry);
  OutTextXY(14, 90, kDriverCredit);
  OutTextXY(14, 130, kAuthorCopyright);
  OutTextXY(14, 150, kAuthorTownAndCountry);
}

}  // namespace huepix
