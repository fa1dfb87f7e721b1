// A small program for trying the host by hand: it draws, writes text, reads keys and beeps.
//   host_demo --headless --keys="F2 F3 t r wait=500 Esc" --shots=/tmp/demo
#include <cstdint>

#include "platform/console/Console.h"
#include "platform/kernel/Kernel.h"
#include "platform/launcher/RunProgram.h"

namespace {

void Fail(kernel::Kernel& kernel, console::Console& console, int code) {
  console.WriteText("host demo: no graphics: " + kernel.GraphErrorMsg(code));
  console.EndLine();
  console.ExitProgram(1);
}

void OpenGraphics(kernel::Kernel& kernel, console::Console& console,
                  const kernel::DriverImage& driver, std::int16_t mode) {
  // The demo opens two drivers, so it names the one it wants instead of detecting.
  auto driverNumber = static_cast<std::int16_t>(kernel.InstallUserDriver(driver.name, {}));
  kernel.RegisterBGIdriver(driver);
  std::int16_t modeNumber = mode;
  kernel.InitGraph(driverNumber, modeNumber, "");
  if (const int result = kernel.GraphResult(); result != 0) Fail(kernel, console, result);
}

// 640 x 480 in 16 colours: a frame, colour fields, a circle and diagonals.
void SixteenColours(kernel::Kernel& kernel, console::Console& console) {
  OpenGraphics(kernel, console, kernel::Oak16Driver(), 4);
  kernel.SetColor(15);
  kernel.Rectangle(0, 0, 639, 479);
  for (int colour = 1; colour < 16; ++colour) {
    const int x = 20 + (colour - 1) * 40;
    kernel.SetColor(colour);
    kernel.Rectangle(x, 20, x + 30, 100);
    kernel.SetFillStyle(kernel::kSolidFill, colour);
    kernel.FloodFill(x + 15, 60, colour);
  }
  kernel.SetColor(14);
  kernel.Circle(320, 290, 150);
  kernel.SetColor(7);
  kernel.Line(0, 120, 639, 479);
  kernel.Line(639, 120, 0, 479);
  kernel.SetRGBPalette(1, 63, 32, 0);  // colour 1 turns orange at once
}

// 320 x 200 in 256 colours: the default palette as 16 x 16 blocks.
void TwoHundredFiftySixColours(kernel::Kernel& kernel, console::Console& console) {
  OpenGraphics(kernel, console, kernel::Vga256Driver(), 1);
  for (int colour = 0; colour < 256; ++colour) {
    const int x = 32 + (colour % 16) * 16;
    const int y = 4 + (colour / 16) * 12;
    for (int dy = 0; dy < 11; ++dy) {
      for (int dx = 0; dx < 15; ++dx) kernel.PutPixel(x + dx, y + dy, colour);
    }
  }
}

void TextScreen(console::Console& console) {
  console.SetTextMode(3);
  console.WriteText("\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF");
  console.EndLine();
  console.WriteText(
      "\xB3 Gr\x81\xE1"
      "e \x01\x02 \xB3");
  console.EndLine();
  console.WriteText("\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xD9");
  console.EndLine();
}

// A bar running across the screen until a key waits.
void RunningBar(kernel::Kernel& kernel, console::Console& console) {
  OpenGraphics(kernel, console, kernel::Oak16Driver(), 4);
  int x = 0;
  while (!console.KeyWaiting()) {
    kernel.SetColor(0);
    kernel.Line(x, 200, x, 280);
    x = (x + 1) % 640;
    kernel.SetColor(15);
    kernel.Line(x, 200, x, 280);
  }
}

void Beep(console::Console& console) {
  console.SpeakerOn(880);
  console.WaitMs(50);
  console.SpeakerOff();
}

void Demo(kernel::Kernel& kernel, console::Console& console) {
  console.WriteText("host demo: F2 16 colours, F3 256 colours, t text, r running bar, Esc end");
  console.EndLine();
  for (;;) {
    std::uint8_t key = console.ReadKeyByte();
    if (key == 0) key = console.ReadKeyByte();
    Beep(console);
    switch (key) {
      case 60:
        SixteenColours(kernel, console);
        break;
      case 61:
        TwoHundredFiftySixColours(kernel, console);
        break;
      case 't':
        TextScreen(console);
        break;
      case 'r':
        RunningBar(kernel, console);
        break;
      case 27:
        kernel.CloseGraph();
        console.WriteText("host demo: bye");
        console.EndLine();
        console.ExitProgram(0);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  return launcher::RunProgram(
      argc, argv,
      {"host_demo",
       "Usage: host_demo [host options]\nTries the host: draws, writes text, reads keys.\n"},
      Demo);
}
