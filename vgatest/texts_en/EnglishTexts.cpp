// Texts of the English build.
#include "vgatest/BuildTexts.h"

namespace vgatest {
namespace {

constexpr PlacedLine kHelpLines[] = {
    {10, 10, 10, "(C) Tarvo ELECTRONIC GmbH - VGA test pictures"},
    {10, 35, 10, "This test screen program can be used with all VGA cards and VGA"},
    {10, 50, 10, "monitors."},
    {10, 65, 14, "Every VGA card works with the test pictures up to a resulotion of"},
    {10, 80, 14, "640x480 pixel."},
    {10, 95, 10, "For a higher resolution (VGA-cards with 512 KB, 1 MB or 2 MB"},
    {10, 110, 10, "memory) you need a suitable monitor."},
    {10, 135, 14, "With the picture you can repair and adjust all  monitors up to"},
    {10, 150, 14, "size of 20 inch. Maintenance works, such as adjustment of focus,"},
    {10, 165, 14, "convergence, picture geometry, picture frequency, grey scale"},
    {10, 180, 14, "tracking, pincushion distortion/amplitude etc. is possible."},
    {10, 220, 10, "The programs - SVGA.EXE and HUEPIX.EXE - in this consignment are"},
    {10, 235, 10, "work with nearly all VGA-cards/chip set."},
    {10, 250, 10, "The program SVGA.EXE uses testpictures with a resoution from"},
    {10, 265, 10, "320x200 up to 1280x1024 pixel and 16 colours. The program"},
    {10, 280, 10, "HUEPIX.EXE uses testpicture with a resolution from 320x200 Pixel"},
    {10, 295, 10, "up to 1280x1024 pixel and 256 colours."},
    {10, 320, 14, "The running bar tests the stability of high voltage control."},
    {10, 335, 14, "The border of the vertical running bar shall be a straight line."},
    {10, 360, 12, "Press F1 key to see this picture."},
    {10, 380, 12, "For the menu, press space bar."},
    {10, 400, 12, "By pressing the corresponding key, the requested test picture"},
    {10, 420, 12, "key is selected. If you use any function in combination with the"},
    {10, 440, 12, "ALT, press first ALT and hold the key, then press the other key."},
};

// The name is the same as in the German file, but the unnamed namespace gives each file its own
// array. Each entry carries its own place, so the two builds can differ in line count without any
// change to the code that reads them by length.
constexpr LineAt kCopyingNotice[] = {
    {310, "This program may be copied and passed on freely,"},
    {320, "provided that it is not changed in any way."},
};

// The longest closing lines have 68 characters, below the 80 of a row, so each fits on one row and
// no empty row follows, unlike the first German line. There must be six of them, since the closing
// text test compares the last six lines of stdout. Each prompt has its own X value to suit its
// length: the start prompt has 33 characters and 290, the shorter German one 30 and 350. menuLabel
// selects the English member of MenuLabel, so the menu wording itself is changed there.
// white100Label has two blanks before "white" and highVoltageLabel one, so they are not
// interchangeable.
const BuildTexts kEnglish{
    .closingLines =
        {
            "This program works with all VGA cards, up to a resolution of 256 KB,",
            "Higher resolution works with the programs - SVGA.EXE orr HUEPIX.EXE.",
            "(up to 1280 x 1024 Pixel.).",
            "The programs can be started as follows with the relevant batch files",
            "like Cirrus, Tseng, 256Tseng, 256Cirrus, Trident, Oak, ad so on.",
            "Type the name of the chip set or VGA card ....",
        },
    .startBoxLines =
        {
            "This program supports a resolution up to 640 x 480 pixel and 16",
            "colours. Higher resolution can be adjusted and tested with the",
            "programs SVGA.EXE or HUEPIX.EXE.(max. 1280x1024 pixel and 256 colours.",
            "The programs can be started with the relevant batch files or at the",
            "DOS prompt with chip set name Cirrus, Tseng, Oak, 256Cirrus, 256Tseng",
            "256Trident, and so on.",
        },
    .startContinueLine = "To continue press  Space-bar ....",
    .startContinueX = 290,
    .helpLines = kHelpLines,
    .menuCopyrightLine = "(C) Tarvo ELECTRONIC GmbH - VGA test pictures",
    .menuLabel = &MenuLabel::english,
    .makerStreetLine = "Beispielweg 12",
    .makerTownLine = "D-99999 Musterstadt",
    .versionLine = "Version 1.1e",
    .orderLines =
        {
            "Order no. VT-35: disk 3.5 inch",
            "Order no. VT-52: disk 5.25 inch",
        },
    .infoTitle = "Copyright info V1.1",
    .infoSubtitle = "Super V G A test pattern program....",
    .driverCreditLine = "BGI display drivers (C) SoftArt",
    .authorCopyrightLine = "Program (C) Tarvo Entwicklung",
    .infoContinueLine = "To continue press space bar",
    .infoContinueX = 170,
    .copyingNotice = kCopyingNotice,
    .legalNotice =
        {
            "No liability is accepted for damage caused by the use of this program.",
            "Monitors opened for service may only be worked on by trained staff:",
            "dangerous high voltage inside.",
        },
    .white100Label = "100 %  white",
    .white80Label = " 80 % white",
    .blackLabel = "100 % black",
    .highVoltageLabel = "100 % white",
    .greenWord = "green",
    .redWord = "red",
    .blueWord = "blue",
    .resolutionLabels =
        {
            "picture : 320 x 200 16 colours",
            "picture : 640 x 200 16 colours",
            "picture : 640 x 350 16 colours",
            "picture : 640 x 480 16 colours",
        },
};

}  // namespace

// The table is reachable from outside this file only through this function, because kEnglish sits
// in the unnamed namespace. TextsOf calls it for Build::English, which is also the default build
// of RunVgaTest.
const BuildTexts& EnglishTexts() { return kEnglish; }

}  // namespace vgatest
