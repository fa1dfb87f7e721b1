// The main menu: title, key list, cursor-key drawing, logo, chosen modes and chipset; and the
// way back to DOS.
#include "platform/host/KeyCodes.h"
#include "svga/MakerTexts.h"
#include "svga/PictureTable.h"
#include "svga/Svga.h"

namespace svga {
namespace {

// Builds the main menu in layers on a grey background, waits for one key and, on Esc, closes
// graphics and ends the program. The drawing methods paint over one another, shadows before the
// text or edges they belong to, so their inner order matters. MainMenu looks up the chipset name
// before drawing, since the parameter block prints it and an empty name starts the warning. For
// keys other than Esc it returns to its caller.
struct Segment {
  int x1, y1, x2, y2;
};

}  // namespace

void Svga::MainMenu() {
  PictureTone();
  RequestedMode = 4;
  ClearDevice();
  FindChipsetName();
  OpenGraphics(RequestedMode);
  DrawMenuFrame();
  DrawMenuKeyList();
  DrawCursorKeys();
  DrawLogoPanel();
  DrawChosenParameters();
  if (ChipsetName.empty()) BlinkParameterWarning();
  // Only one byte is read. If it is the zero that introduces a function or arrow key, the code
  // after it is still waiting and the key loop acts on it.
  KeyCode = ReadKeyByte();
  if (KeyCode == keys::kEsc) ExitToDos();
}

void Svga::DrawMenuFrame() {
  PaintField(0, 0, 639, 479, 7, 1, 1);
  SetColor(0);
  SetTextStyle(1, 0, 4);
  // The black copy goes first and the white one 3 pixels to the right and above, so it reads as a
  // shadow.
  OutTextXY(117, 17, "SVGA");
  OutTextXY(47, 45, "Testprogramm");
  SetColor(15);
  OutTextXY(120, 14, "SVGA");
  OutTextXY(50, 42, "Testprogramm");

  SetLineStyle(0, 0, 3);
  SetColor(15);
  // LineTo goes on from the last point, so the colour can change in the middle of the outline:
  // white along the top and right, black along the bottom and left. The second outline, a pixel
  // off, thickens the edge.
  MoveTo(30, 15);
  LineTo(290, 15);
  LineTo(290, 98);
  SetColor(0);
  LineTo(30, 98);
  LineTo(30, 14);
  SetColor(15);
  MoveTo(32, 14);
  LineTo(289, 14);
  LineTo(289, 99);
  SetColor(0);
  LineTo(29, 99);
  LineTo(29, 16);

  static constexpr Segment kGreyLines[] = {{325, 5, 618, 5},    {325, 5, 310, 20},
                                           {310, 20, 310, 120}, {20, 20, 20, 475},
                                           {35, 5, 300, 5},     {35, 5, 20, 20}};
  static constexpr Segment kYellowLines[] = {
      {315, 5, 300, 20}, {300, 20, 300, 120}, {10, 20, 10, 475}, {10, 20, 25, 5}};
  SetColor(8);
  for (const Segment& line : kGreyLines) {
    MoveTo(line.x1, line.y1);
    LineTo(line.x2, line.y2);
  }
  SetColor(14);
  for (const Segment& line : kYellowLines) {
    MoveTo(line.x1, line.y1);
    LineTo(line.x2, line.y2);
  }
  // Ends the thick lines; without this the arrows and key caps drawn later would be thick too.
  SetLineStyle(0, 0, 0);

  SetColor(10);
  SetTextStyle(2, 0, 4);
  OutTextXY(115, 84, kMenuCopyright);
}

void Svga::DrawMenuKeyList() {
  SetTextStyle(2, 0, 7);
  SetColor(0);
  // All shadows are drawn before any white text, so no shadow can cover a neighbouring line.
  for (const MenuKeyText& entry : kMenuKeyList) OutTextXY(35, entry.shadowY, entry.text);
  SetColor(15);
  for (const MenuKeyText& entry : kMenuKeyList) OutTextXY(38, entry.textY, entry.text);
}

void Svga::DrawCursorKeys() {
  SetColor(0);
  SetTextStyle(2, 0, 4);
  OutTextXY(465, 161, "320x200");
  OutTextXY(480, 250, "1280x");
  OutTextXY(484, 258, "1024");
  OutTextXY(404, 258, "Raster");
  OutTextXY(524, 258, "Raster");

  SetColor(8);
  Line(468, 175, 468, 205);
  // Nine lines fan out from the tip at (468, 175) to x = 464 to 472 on row 187 and fill the
  // arrowhead. The other three arrows are filled the same way.
  for (int x = 464; x <= 472; ++x) Line(468, 175, x, 187);
  Line(468, 235, 468, 265);
  for (int x = 464; x <= 472; ++x) Line(x, 253, 468, 265);
  Line(405, 245, 435, 245);
  for (int y = 241; y <= 249; ++y) Line(405, 245, 418, y);
  Line(530, 245, 560, 245);
  for (int y = 241; y <= 249; ++y) Line(547, y, 560, 245);

  SetColor(15);
  Rectangle(460, 160, 510, 210);
  Rectangle(400, 220, 450, 270);
  Rectangle(460, 220, 510, 270);
  Rectangle(520, 220, 570, 270);

  // The left and bottom edges of the four caps. They are drawn over the white rectangles, leaving
  // white only at the top and right, so this must follow them.
  static constexpr Segment kCapShadows[] = {
      {460, 210, 510, 210}, {460, 160, 460, 210}, {400, 270, 450, 270}, {400, 220, 400, 270},
      {460, 270, 510, 270}, {460, 270, 460, 220}, {520, 270, 570, 270}, {520, 220, 520, 270}};
  SetColor(0);
  for (const Segment& edge : kCapShadows) Line(edge.x1, edge.y1, edge.x2, edge.y2);

  SetColor(14);
  SetTextStyle(2, 0, 5);
  OutTextXY(402, 290, kMakerName);
  OutTextXY(402, 310, kMakerStreet);
  OutTextXY(402, 330, kMakerTown);
}

void Svga::DrawLogoPanel() {
  PaintField(320, 17, 618, 98, 0, 322, 19);
  // Covers the lower part of the black panel, from row 72 down, and so has to come second.
  PaintField(320, 72, 618, 98, 14, 322, 74);

  // Sixteen offset copies make the strokes four pixels thick.
  SetColor(14);
  SetTextStyle(9, 0, 6);
  // Asks for twice the width (2/1) and three quarters of the height (3/4).
  SetUserCharSize(2, 1, 3, 4);
  for (int y = 22; y <= 25; ++y) {
    for (int x = 337; x <= 340; ++x) OutTextXY(x, y, "TARVO");
  }

  SetColor(0);
  SetTextStyle(2, 0, 1);
  SetUserCharSize(5, 1, 2, 1);
  // Nine copies, three by three, thicken these strokes in the same way.
  for (int y = 72; y <= 74; ++y) {
    for (int x = 330; x <= 332; ++x) OutTextXY(x, y, "ELECTRON");
  }
  for (int y = 72; y <= 74; ++y) {
    for (int x = 587; x <= 589; ++x) OutTextXY(x, y, "C");
  }
  for (int x = 572; x <= 575; ++x) Line(x, 92, x, 77);
}

void Svga::DrawChosenParameters() {
  SetColor(4);
  SetTextStyle(2, 0, 5);
  OutTextXY(350, 370, "Ausgewählt wurden Parameter für :");
  SetColor(10);
  OutTextXY(350, 390, "320x200  640x200  640x350  640x480");
  SetColor(4);
  OutTextXY(350, 420, "800x600  1024x768  1280x1024");

  SetColor(1);
  // Each number stands 15 pixels below the resolution it belongs to: slots 1 to 4 under the line
  // at 390, slots 5 to 7 under the line at 420.
  OutTextXY(370, 405, NumberText(Slot(1), 2));
  OutTextXY(440, 405, NumberText(Slot(2), 2));
  OutTextXY(510, 405, NumberText(Slot(3), 2));
  OutTextXY(580, 405, NumberText(Slot(4), 2));
  OutTextXY(370, 435, NumberText(Slot(5), 2));
  OutTextXY(450, 435, NumberText(Slot(6), 2));
  OutTextXY(530, 435, NumberText(Slot(7), 2));

  SetColor(8);
  OutTextXY(350, 120, "Gewählter Chipsatz =");
  SetColor(15);
  SetTextStyle(2, 0, 6);
  OutTextXY(510, 115, ChipsetName);
}

// The warning shows and vanishes in turn, colour 7 being the background: 16 blinks of 200 ms.
void Svga::BlinkParameterWarning() {
  // Counts 0, 10 and so on to 150, which makes 16 rounds. Each ends in colour 12, so the warning
  // stays visible while the menu waits for its key.
  for (int count = 0; count <= 150; count += 10) {
    SetColor(7);
    OutTextXY(350, 350, "Achtung Parameter... ??");
    WaitMs(100);
    SetColor(12);
    OutTextXY(350, 350, "Achtung Parameter... ??");
    WaitMs(100);
  }
}

// The closing line is written only after graphics are closed and text mode 3 is set, so that it
// appears on the text screen. The exit code is 0, whereas ExitAtOnce ends with 1.
void Svga::ExitToDos() {
  ClearDevice();
  RequestedMode = 4;
  OpenGraphics(4);
  CloseGraph();
  SetTextMode(3);
  WriteText(kClosingLine);
  EndLine();
  ExitProgram(0);
}

}  // namespace svga
