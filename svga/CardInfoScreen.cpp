// The card screen (F2): the 59 mode numbers on three pages, turned with Up and Down; Esc leads
// to the menu.
#include "platform/host/KeyCodes.h"
#include "svga/MakerTexts.h"
#include "svga/ModeTable.h"
#include "svga/Svga.h"

namespace svga {
namespace {

namespace keys = host::keys;

// Shows the list of mode numbers as three fixed pages and turns them until Esc is pressed.
// CardInfoScreen keeps the page number in a local variable, so each visit starts on page 1, and
// ShowCardPage picks the drawing method for it. The pages share ModeRows, which colours each row
// by its mode number. All coordinates are fixed for a 640 x 480 screen, so mode 4 is opened before
// the first page.
constexpr std::int16_t kPageCount = 3;

constexpr std::string_view kPageHint = "weiter mit Pfeiltasten u. Menü = Esc ...";

// The colour of a mode's row changes with each chipset group: white, then yellow, and so on.
int ModeRowColour(int mode) {
  struct Range {
    int first;
    int last;
  };
  static constexpr Range kYellowGroups[] = {{5, 7},   {10, 11}, {16, 19}, {24, 25},
                                            {36, 37}, {41, 43}, {47, 48}};
  // Both ends belong to the group: modes 5 to 7 are yellow, 8 and 9 white, 10 and 11 yellow again.
  for (const Range& group : kYellowGroups) {
    if (mode >= group.first && mode <= group.last) return 14;
  }
  return 15;
}

}  // namespace

void Svga::CardInfoScreen() {
  PictureTone();
  RequestedMode = 4;
  ClearDevice();
  OpenGraphics(RequestedMode);
  std::int16_t page = 1;
  ShowCardPage(page);
  for (;;) {
    // Arrow keys arrive as a zero byte followed by their code. The zero matches no branch, so the
    // next round reads the code itself.
    const std::uint8_t code = ReadKeyByte();
    if (code == keys::kUp) {
      // Wraps around: Up on page 3 leads to page 1, and Down on page 1 to page 3.
      page = NextIndex(page, kPageCount);
      ShowCardPage(page);
    } else if (code == keys::kDown) {
      page = PreviousIndex(page, kPageCount);
      ShowCardPage(page);
    } else if (code == keys::kEsc) {
      MainMenu();
      return;
    }
  }
}

void Svga::ShowCardPage(int page) {
  if (page == 1) CardPage1();
  if (page == 2) CardPage2();
  if (page == 3) CardPage3();
}

// Rows lie 15 pixels apart. Page 1 puts mode 25 at 85 + 15 * 24 = 445, and page 2 puts mode 55 at
// 10 + 15 * 29 = 445, so both end above the hint at 460.
void Svga::ModeRows(int firstMode, int lastMode, int x, int firstY) {
  for (int mode = firstMode; mode <= lastMode; ++mode) {
    SetColor(ModeRowColour(mode));
    OutTextXY(x, firstY + 15 * (mode - firstMode), ModeTableRow(mode));
  }
}

void Svga::CardPage1() {
  ClearDevice();
  SetColor(14);
  Rectangle(0, 0, 639, 479);
  SetTextStyle(2, 0, 5);
  SetColor(14);
  OutTextXY(5, 5, kAuthorCopyright);
  SetColor(10);
  OutTextXY(5, 25,
            "Folgende VGA-Modi (Chipssätze) werden unterstützt. Die Auswahl kann durch Eingabe");
  OutTextXY(5, 40, "der voranstehenden  Nummern aktiviert werden.");
  OutTextXY(5, 55, "Folgende Modi sind verfügbar: ");
  OutTextXY(50, 70, "Auflösung    Chipsätze ");
  ModeRows(1, 25, 20, 85);
  SetColor(12);
  OutTextXY(325, 460, kPageHint);
}

void Svga::CardPage2() {
  ClearDevice();
  SetColor(10);
  Rectangle(0, 0, 639, 479);
  // No text style is set on this page; the rows use the one left by the page shown before.
  ModeRows(26, 55, 20, 10);
  SetColor(12);
  OutTextXY(325, 460, kPageHint);
}

void Svga::CardPage3() {
  ClearDevice();
  SetColor(10);
  Rectangle(0, 0, 639, 479);
  ModeRows(56, 59, 20, 10);
  SetTextStyle(2, 0, 5);
  SetColor(15);
  OutTextXY(410, 260, kCardCreditLines[0]);
  OutTextXY(410, 280, kCardCreditLines[1]);
  SetColor(12);
  OutTextXY(325, 460, kPageHint);
}

}  // namespace svga
