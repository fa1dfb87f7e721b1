// Program start: the command line into the resolution slots, the usage screen, the fonts and
// the opening of graphics.
#include <string>

#include "svga/MakerTexts.h"
#include "svga/Svga.h"

namespace svga {
namespace {

constexpr int kParameterWords = 5;
constexpr std::int16_t kLowestMode = 1;
// Has to stay equal to kModeCount: OpenGraphics limits modes with this number, the picture
// catalogue with that count.
constexpr std::int16_t kHighestMode = 59;

// Error positions of ParseNumber: 0 for a whole number, 1 for nothing usable.
constexpr int kWholeNumber = 0;
constexpr int kNoNumber = 1;

}  // namespace

void Svga::Run() {
  ReadParameters();
  if (RegisterBGIfont(graphics::TriplexFontImage()) < 0) FontError("tripelex");
  if (RegisterBGIfont(graphics::SmallFontImage()) < 0) FontError("Small");
  if (RegisterBGIfont(graphics::EuroFontImage()) < 0) FontError("Euro");
  OpenGraphics(PictureMode);
  MainMenu();
  KeyLoop();
}

void Svga::ReadParameters() {
  std::array<graphics::ParsedNumber, kParameterWords> words{};
  for (int n = 1; n <= kParameterWords; ++n) {
    words[static_cast<std::size_t>(n - 1)] = ParseNumber(CommandWord(n));
  }
  RequestedMode = words[0].value;
  // Slots 5 to 7 are filled before the words are judged, and a lone mode then overwrites all
  // seven. So "4" sets every slot to 4, while "4 51 53 54" gives 1, 2, 3, 4, 51, 53, 54.
  Slot(5) = words[1].value;
  Slot(6) = words[2].value;
  Slot(7) = words[3].value;

  const int first = words[0].code;
  const int second = words[1].code;
  if (first == kWholeNumber && second == kNoNumber) {
    ResolutionModes.fill(words[0].value);
  } else if (first == kNoNumber && second == kNoNumber) {
    UsageScreen();
  } else if (first == kWholeNumber && second == kWholeNumber) {
    Slot(1) = 1;
    Slot(2) = 2;
    Slot(3) = 3;
    Slot(4) = 4;
  }
}

void Svga::UsageScreen() {
  SpeakerOn(1000);
  WaitMs(1000);
  SpeakerOff();
  ClearTextScreen();
  PlaceCursor(1, 1);
  // The arrows point at the 4, 51, 53 and 54 of the sample command by column alone, so a changed
  // space in one row breaks the drawing.
  static constexpr std::string_view kRows[] = {
      "Folgende Viererkombinationen für die entsprechenden Chipsätze sind möglich:",
      "",
      "alle Karten 1  2  3  4 IBM EGA, IBM VGA",
      "Vesa Standard 5 6 7          Ahead 8  9",
      "ATI 10 11                    CHIPS 12 13 14 15 ",
      "CIRRUS 16 17 18 19           EIZO 20 21 22 23 ",
      "Everex 24 25                 GENOA 26 27 28 29 30 31 32 33 34 35",
      "NCR 36 37                    OAK   38 39 40 ",
      "PARADISE (WDI) 41 42 43      S3  44 45 46 ",
      "TRIDENT 47 48                TSENG LABS 49 50 51 52 53 54 55",
      "VIDEO SEVEN  56 57 58 59",
      "",
      "Modi 1024x768──────────────────────────────┐",
      "                                           │",
      "Modi 800x600────────────────────────────┐  │ ",
      "                                        │  │",
      "Modi für alle Karten─────────────────┐  │  │",
      "                                     ▼  ▼  ▼",
      "Parameter für eine Tsengkarte:  SVGA 4 51 53 54",
      "                                              ▲",
      "Modi 1280x1024────────────────────────────────┘",
  };
  for (const std::string_view row : kRows) {
    WriteText(row);
    EndLine();
  }
  // The 21 rows started on row 1, so the cursor is already on row 22 and this only indents it by
  // one column.
  PlaceCursor(2, 22);
  WriteText("Bei falsch eingebenem MODI muß der Rechner evtl. neu gebootet werden.");
  EndLine();
  WriteText(" Weitere Angaben unter F2 im Programm (SVGA 4).");
  WriteText("          ");
  WriteText(kUsageCredit);
  EndLine();
  // The picture catalogue takes a nonzero exit code from ReadParameters as the sign that the usage
  // screen came up instead of a set of slots.
  ExitProgram(1);
}

void Svga::OpenGraphics(std::int16_t mode) {
  InstallUserDriver("VGA16", [this] { return DetectMode(); });
  RegisterBGIdriver(graphics::Vga16DriverImage());
  DriverVariable = 0;
  // A mode outside 1 to 59 opens mode 1, and PictureMode records the mode chosen here, not the one
  // asked for.
  if (mode < kLowestMode || mode > kHighestMode) mode = kLowestMode;
  PictureMode = mode;
  InitGraph(DriverVariable, ModeVariable, "");
  if (GraphResult() != 0) {
    WriteText("Fehler bei der Initialisierung.:");
    // By BGI convention a failed InitGraph leaves its error code in the driver variable, and
    // reading GraphResult clears the stored one, so the message is taken from the variable.
    WriteText(GraphErrorMsg(DriverVariable));
    EndLine();
    ExitProgram(1);
  }
}

void Svga::FontError(std::string_view name) {
  WriteText(name);
  WriteText(GraphErrorMsg(GraphResult()));
  EndLine();
  ExitProgram(1);
}

}  // namespace svga
