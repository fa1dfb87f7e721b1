// Program start, graphics opening and the font failure line.
#include "huepix/HuePix.h"

namespace huepix {

void HuePix::Run() {
  // Goes first because some command lines end the program here with the usage screen, before the
  // font or the menu is touched.
  ReadModeParameters();
  if (RegisterBGIfont(graphics::SmallFontImage()) < 0) FontError("Small");
  MainMenu();
}

void HuePix::OpenGraphics(std::int16_t mode) {
  InstallUserDriver("VGA256", [this] { return DetectMode(); });
  if (GraphResult() != 0) {
    WriteText("Fehler beim Installieren des BGI-Treibers VGA256");
    EndLine();
    ExitProgram(1);
  }
  RegisterBGIdriver(graphics::Vga256DriverImage());
  // 0 asks BGI to detect the driver, so InitGraph goes through the callback installed above.
  // PictureMode is stored before that call, so the new mode is already in place when the callback
  // runs.
  GraphDriver = 0;
  PictureMode = mode;
  InitGraph(GraphDriver, GraphMode, "");
  if (GraphResult() != 0) {
    WriteText("Fehler bei der Initialisierung.:");
    WriteText(GraphErrorMsg(GraphDriver));
    EndLine();
    ExitProgram(1);
  }
}

void HuePix::FontError(std::string_view fontName) {
  WriteText(fontName);
  WriteText(GraphErrorMsg(GraphResult()));
  EndLine();
  ExitProgram(1);
}

}  // namespace huepix
