// The help screen (F1): advice on modes, monitors and drivers, with a blinking warning.
#include "svga/MakerTexts.h"
#include "svga/Svga.h"

namespace svga {
namespace {

// Draws one page of help text from a table of lines, each with its own height and colour, and then
// blinks a warning in the upper right corner. HelpScreen opens mode 4 first, because the frame and
// the text positions are fixed for 640 x 480. It reads no key and returns as soon as the blinking
// is over, leaving the finished page on the screen for the caller.
struct HelpLine {
  int y;
  int colour;
  std::string_view text;
};

// Lines of one paragraph share a colour and lie 15 pixels apart. The first line at 65 leaves room
// for the two headings at 10 and 35, and the last at 435 stays inside the frame, whose lower edge
// is at 479.
constexpr HelpLine kHelpLines[] = {
    {65, 14, "Die Bilder bis 640x480 (Modi 1, 2, 3, 4,) werden von allen VGA-Karten korrekt"},
    {80, 14, "wieder gegeben. Bei der Eingabe von SVGA 4 xx xx xx  steht die 4 automatisch mit"},
    {95, 14, "für die Modi 1, 2, 3, 4."},
    {110, 10, "Viele VGA-Karten sind VESA kompatibel, diese Karten arbeiten nach dem VESA-"},
    {125, 10, "Standard, also auch mit den Modis 5, 6, 7. Teilweise muß ein Treiber, der zum "},
    {140, 10, "Lieferumfang der VGA-Karte gehört, vorgeladen werden."},
    {160, 14, "Die Auflösung 1280/1024 ist eigentlich für Monitore ab 17 bzw. 20 Zoll vorgesehen"},
    {175, 14, "(--evtl. auch 15 Zoll Monitore--). Bedenken Sie, daß der Rechner evtl. nach der"},
    {190, 14, "Wahl falscher Modi neu gebootet werden muß. Ältere Monochrom-Monitore können bei"},
    {205, 14, "falscher Ansteuerung zerstört werden."},
    {225, 10, "Wird nur ein Parameter hinter SVGA eingegeben z.B - SVGA 1 -, so werden alle "},
    {240, 10, "Testbilder in der Auflösung 320x200 dargestellt, eine Umschaltung der VGA-Karte"},
    {255, 10, "entfällt."},
    {280, 11, "Folgendes ist zu beachten......"},
    {295, 11, "Bei einigen VGA-Karten (billig OEM Versionen) werden vereinzelt Modis nicht unter-"},
    {310, 11, "stützt, bzw. sind im VGA Bios nicht vorhanden. Wird beim Start einer Batch-Datei"},
    {325, 11, "ein Modi nicht ausgeführt, sollten Sie die Batch-Datei neu editieren und die "},
    {340, 11, "entsprechende Modi-Nummer ändern (Tseng u. Genoa)."},
    {355, 11, "Mouse-Treiber können die Super-VGA-Modi stören. Entfernen Sie den Mouse-Treiber!"},
    {385, 10, "Modis, wie z.B. 640x528 werden auch korrekt initialisiert, jedoch"},
    {400, 10, "wird der Bildschirm nicht 1:1 ausgefüllt."},
    {420, 11, "Mit Alt/X kann das Programm verlassen werden. Dabei bleibt die gewählte"},
    {435, 11, "Auflösung erhalten. Auf DOS-Ebene kann dann mit \"MODE CO80\" umgeschaltet werden."},
};

}  // namespace

void Svga::HelpScreen() {
  // Holds the program up for about 182 ms before anything is drawn: 91 steps of 2 ms each.
  PictureTone();
  // This member outlives the screen: pictures drawn later with RequestedMode appear in mode 4
  // until another mode is chosen.
  RequestedMode = 4;
  ClearDevice();
  OpenGraphics(RequestedMode);

  SetColor(10);
  Rectangle(0, 0, 639, 479);

  SetTextStyle(2, 0, 6);
  SetColor(10);
  OutTextXY(10, 10, kAuthorCopyright);
  SetColor(7);
  OutTextXY(10, 35, "Bitte beachten Sie die Copyright-Hinweise unter F10.");

  SetTextStyle(2, 0, 5);
  for (const HelpLine& line : kHelpLines) {
    SetColor(line.colour);
    OutTextXY(10, line.y, line.text);
  }

  // Blinks blue and white for half a second and stays white.
  SetTextStyle(2, 0, 4);
  // Both colours draw the same text at the same place, so the second covers the first without any
  // clearing. The white half comes last in each round, which is why the text ends white. Keys are
  // not read during these 500 ms.
  for (int blink = 0; blink < 5; ++blink) {
    SetColor(9);
    OutTextXY(410, 5, "Achtung bei falsch gewähltem Chipsatz");
    OutTextXY(410, 20, "kann der Monitor zerstört werden.");
    WaitMs(50);
    SetColor(15);
    OutTextXY(410, 5, "Achtung bei falsch gewähltem Chipsatz");
    OutTextXY(410, 20, "kann der Monitor zerstört werden.");
    WaitMs(50);
  }
}

}  // namespace svga
