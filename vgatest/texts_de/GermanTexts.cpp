// Texts of the German build.
#include "vgatest/BuildTexts.h"

namespace vgatest {
namespace {

// The second number places each line and rises from 10 to 450; the third stays the same through a
// paragraph. The step is not constant: 155, 170 and 185 are 15 apart, then 205 follows after 20,
// so an inserted line needs its own number and may push the later ones down. Sentences run on from
// entry to entry and words are split by hand ("einge-", then "stellt"), so rewording one entry can
// mean moving words in its neighbours. There are 23 entries here and 24 in the English table, so a
// reader of helpLines must not assume a fixed length.
constexpr PlacedLine kHelpLines[] = {
    {10, 10, 10, "(C) Tarvo ELECTRONIC GmbH - VGA-Testbilder"},
    {10, 35, 10, "Dieses Testbildprogramm arbeitet mit allen VGA-Karten u. Monitoren."},
    {10, 65, 14, "Die Bilder bis zu einer Auflösung von 640x480 Pixel mit 16 "},
    {10, 80, 14, "Farben müssen von allen VGA-Karten wiedergegeben werden."},
    {10, 110, 10, "Höhere Auflösungen können von VGA-Karten mit 512KB, 1MB o. 2MB"},
    {10, 125, 10, "in Verbindung mit den passenden Monitoren dargestellt werden."},
    {10, 155, 14, "Mit den Bildern können  Monitore bis 20 Zoll repariert und einge-"},
    {10, 170, 14, "stellt werden. Servicearbeiten, wie Einstellung des Focus, Konver-,"},
    {10, 185, 14, "genz Bildgeometrie, Bildlage, Grauabgleich, Kissenentzerrung usw."},
    {10, 205, 14, "sind möglich."},
    {10, 225, 10, "Die mitgelieferten Programme - SVGA.exe und HUEPIX.exe - arbeiten"},
    {10, 240, 10, "mit fast allen bekannten VGA-Karten/Chipsätzen zusammen."},
    {10, 255, 10, "SVGA.exe beinhaltet Testbilder mit den Auflösungen 320x200 bis"},
    {10, 270, 10, "1280x1024 Pixel u. 16 Farben. Das HUEPIX.exe Programm stellt "},
    {10, 285, 10, "Bilder von 320x200 Pixel bis 1280x1024 Pixel mit 256 Farben dar."},
    {10, 310, 14, "Der laufende Balken testet die Stabilität der Hochspannung/Rege-"},
    {10, 325, 14, "lung. Am Balken sollten die senkrechten Linien gerade bleiben."},
    {10, 350, 12, "Die F1 Taste zeigt dieses Bild."},
    {10, 370, 12, "Mit der Space-Taste wird das Menü aufgerufen."},
    {10, 390, 12, "Durch Drücken der entsprechenden Taste wird das gewünschte"},
    {10, 410, 12, "Bild gewählt. Bei Funktionen, die mit der ALT-Tastenkombination"},
    {10, 430, 12, "gestartet werden, ist die ALT-Taste gedrückt zu halten, danach"},
    {10, 450, 12, "ist die zweite Taste zu drücken z.B. ALT u. F3."},
};

constexpr LineAt kCopyingNotice[] = {
    {290, "Dieses Programm darf frei kopiert und"},
    {300, "weitergegeben werden, sofern es dabei"},
    {310, "in keiner Weise verändert wird. Der Verkauf"},
    {320, "ist nur Tarvo ELECTRONIC GmbH gestattet."},
};

// Designated initializers must keep the order in which BuildTexts declares its members. The first
// closing line is exactly 80 characters, though 82 bytes in UTF-8 because ü and ö take two each;
// one more character would spill onto a second row, and the closing text test would no longer find
// the six lines as written. That test also skips empty rows and trims trailing blanks, so a
// closing line can have neither. The leading blank in white80Label makes it as long as
// white100Label. The version stands in both versionLine and infoTitle, so change them together.
const BuildTexts kGerman{
    .closingLines =
        {
            "Dieses Programm unterstützt eine Auflösung bis zu 640 x 480 Pixel mit 16 Farben.",
            "Höhere Auflösungen können mit den Programmen - SVGA.EXE oder HUEPIX.EXE -",
            "eingestellt und getestet werden (max. 1280 x 1024 Pixel.).",
            "Gestartet werden die Programme auf der DOS-Zeile mit den Namen der Chipsätze",
            "wie Cirrus, Tseng, 256Tseng, 256Cirrus, Trident, Oak, usw.",
            "Geben Sie jetzt den Namen Ihrer VGA-Karte/Chipsatz ein ....",
        },
    .startBoxLines =
        {
            "Dieses Programm unterstützt eine Auflösung bis zu 640 x 480 Pixel mit",
            "16 Farben. Höhere Auflösungen können mit den Programmen - SVGA.EXE",
            "oder HUEPIX.EXE - eingestellt und getestet werden (max. 1280 x 1024",
            "Pixel mit 256 Farben.). Gestartet werden die Programme auf der DOS-",
            "Zeile mit den Namen der Chipsätze wie Cirrus, Tseng, 256Tseng, Oak,",
            "256Cirrus, Trident, 256Trident, usw.",
        },
    .startContinueLine = "Weiter mit der Spacetaste ....",
    .startContinueX = 350,
    .helpLines = kHelpLines,
    .menuCopyrightLine = "(C) Tarvo ELECTRONIC GmbH - VGA-Testbilder",
    .menuLabel = &MenuLabel::german,
    .makerStreetLine = "Beispielweg 12",
    .makerTownLine = "D-99999 Musterstadt",
    .versionLine = "Version 1.0",
    .orderLines =
        {
            "Best.-Nr. VT-35: Diskette 3,5 Zoll",
            "Best.-Nr. VT-52: Diskette 5,25 Zoll",
        },
    .infoTitle = "Copyright-Info V1.0",
    .infoSubtitle = "Super V G A Testbildprogramme....",
    .driverCreditLine = "BGI-Bildschirmtreiber (C) SoftArt",
    .authorCopyrightLine = "Programm (C) Tarvo Entwicklung",
    .infoContinueLine = "---- Weiter mit der Spacetaste ----",
    .infoContinueX = 130,
    .copyingNotice = kCopyingNotice,
    .legalNotice =
        {
            "Für Schäden durch den Gebrauch dieses Programms wird keine Haftung übernommen.",
            "Arbeiten an geöffneten Monitoren nur durch ausgebildetes Fachpersonal:",
            "im Gerät liegt gefährliche Hochspannung an.",
        },
    .white100Label = "100 % weiß",
    .white80Label = " 80 % weiß",
    .blackLabel = "100 % schwarz",
    .highVoltageLabel = "100 % weiß",
    .greenWord = "GRÜN",
    .redWord = "ROT",
    .blueWord = "BLAU",
    .resolutionLabels =
        {
            "Bild : 320 x 200 16 Farben",
            "Bild : 640 x 200 16 Farben",
            "Bild : 640 x 350 16 Farben",
            "Bild : 640 x 480 16 Farben",
        },
};

}  // namespace

// Returns a reference to the one constant table, without copying it. The table has static storage,
// so a caller can keep the reference through a whole run, as the lambda in RunVgaTest does.
const BuildTexts& GermanTexts() { return kGerman; }

}  // namespace vgatest
