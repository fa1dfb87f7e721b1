// The main menu, its key loop, the way back to the menu, the arrow-key cycling through the
// slots and the end of the program.
#include "huepix/HuePix.h"
#include "huepix/MakerTexts.h"
#include "huepix/PictureTable.h"

namespace huepix {
namespace {

constexpr int kSlotCount = 7;
constexpr int kSlotTextLength = 2;  // the brackets hold two characters

// `slot` counts from 1, as Slot() expects.
struct SlotPlace {
  int slot;
  int x;
  int y;
};

// Where each slot's number stands in the brackets of the menu; slot 1 (F3) is not shown.
constexpr SlotPlace kSlotPlaces[] = {{2, 75, 98},   {6, 169, 98}, {3, 75, 118},
                                     {7, 169, 118}, {4, 75, 138}, {5, 75, 158}};

}  // namespace

void HuePix::MainMenu() {
  // Every screen ends in the menu: KeyLoop returns when the menu comes next.
  for (;;) {
    // Reset on each pass, because a picture shown before may have left its own slot's mode here.
    RequestedMode = 1;
    OpenGraphics(1);
    SetColor(7);
    Rectangle(0, 0, 319, 199);
    SetFillStyle(1, 7);
    // The outline just drawn in colour 7 is the border that stops this fill.
    FloodFill(1, 1, 7);

    SetTextStyle(2, 0, 7);
    SetColor(0);
    OutTextXY(13, 6, "Tarvo HUEPIX Testprogramm");
    SetColor(15);
    // Redraws the screen's edge in 15, since the fill's outline left it in 7.
    Rectangle(0, 0, 319, 199);
    OutTextXY(15, 4, "Tarvo HUEPIX Testprogramm");

    // Two outlines one pixel apart, each with its top and right sides in 15 and its bottom and
    // left sides in 0, make the title bar look raised.
    MoveTo(10, 5);
    SetColor(15);
    LineTo(310, 5);
    LineTo(310, 30);
    SetColor(0);
    LineTo(10, 30);
    LineTo(10, 5);
    MoveTo(11, 6);
    SetColor(15);
    LineTo(311, 6);
    LineTo(311, 31);
    SetColor(0);
    LineTo(11, 31);
    LineTo(11, 6);

    SetTextStyle(2, 0, 4);
    for (const MenuText& text : kMenuTexts) ShadowedText(text.x, text.y, 15, text.text);

    SetColor(14);
    OutTextXY(162, 140, kMakerName);
    OutTextXY(162, 150, kMakerStreet);
    OutTextXY(162, 160, kMakerTown);

    ShadowedText(200, 100, 10, "(Gewählte Parameter)");
    for (const SlotPlace& place : kSlotPlaces) {
      ShadowedText(place.x, place.y, 10, NumberText(Slot(place.slot), 0, kSlotTextLength));
    }

    KeyLoop();
  }
}

void HuePix::KeyLoop() {
  for (;;) {
    ReadKey();
    // The first row with the key's code wins, and its screen runs before the function returns to
    // MainMenu for a redraw.
    for (const KeyRow& row : kKeyTable) {
      if (row.code != KeyCode) continue;
      // Slot 0 means the row has no mode of its own, so RequestedMode keeps the 1 set by MainMenu.
      if (row.slot != 0) RequestedMode = Slot(row.slot);
      (this->*row.screen)();
      if (row.backToMenu) BackToMenu();
      return;
    }
    // Reached only when no row matched; the menu stays up and the next key is awaited.
    RisingTone();
  }
}

void HuePix::ExitAtOnce() { ExitProgram(1); }

// Holds the finished screen until a key comes. That key only ends the wait: MainMenu redraws and
// KeyLoop reads a new one.
void HuePix::BackToMenu() { ReadKey(); }

void HuePix::ModeCycle() {
  int position = 1;
  for (;;) {
    RequestedMode = Slot(position);
    ColourChartPicture();
    for (;;) {
      // Reads single bytes and leaves KeyCode alone. The leading 0 of an extended key matches no
      // case, so the inner loop goes on to its scan code without redrawing.
      const std::uint8_t code = ReadKeyByte();
      if (code == keys::kUp) {
        // Wraps upward within 1 to 7: 3 becomes 4, and 7 % 7 + 1 gives 1.
        position = position % kSlotCount + 1;
        break;
      }
      if (code == keys::kDown) {
        position = position == 1 ? kSlotCount : position - 1;
        break;
      }
      if (code == keys::kEsc) return;
    }
  }
}

void HuePix::ExitToDos() {
  RequestedMode = 1;
  OpenGraphics(1);
  ClearDevice();
  CloseGraph();
  SetTextMode(3);
  // Written after the switch to text mode, so that the line stands on the text screen.
  WriteText(kClosingLine);
  EndLine();
  ExitProgram(0);
}

void HuePix::RisingTone() {
  for (int f = 1; f <= 5000; ++f) {
    SpeakerOn(f);
    CountingLoop(10);
  }
  SpeakerOff();
}

void HuePix::ReadKey() {
  while (!KeyWaiting()) {
  }
  KeyCode = ReadKeyByte();
  // A first byte of 0 announces an extended key, whose scan code follows as a second byte.
  if (KeyCode == 0) KeyCode = ReadKeyByte();
}

void HuePix::ShadowedText(int x, int y, int colour, std::string_view text) {
  // The shadow goes first so that the coloured text covers it where they overlap. The drawing
  // colour is left at `colour`.
  SetColor(0);
  OutTextXY(x - 2, y + 2, text);
  SetColor(colour);
  OutTextXY(x, y, text);
}

void HuePix::FillWith(int colour, int seedX, int seedY) {
  SetColor(colour);
  Rectangle(0, 0, GetMaxX(), GetMaxY());
  // Outline and fill share one colour, so the outline bounds the flood; the seed must lie inside
  // it.
  SetFillStyle(1, colour);
  FloodFill(seedX, seedY, colour);
}

void HuePix::FrameWith(int colour) {
  SetColor(colour);
  Rectangle(0, 0, GetMaxX(), GetMaxY());
}

}  // namespace huepix
