// Program start, graphics opening, failure lines and the way back to DOS.
#include <cstdint>

#include "vgatest/VgaTest.h"

namespace vgatest {

// Fonts are registered before graphics is opened, so a rejected font ends the run while the text
// screen is still up.
void VgaTest::Run() {
  RequestedMode = 4;
  StartPictureShown = 0;
  RegisterFonts();
  OpenGraphics(RequestedMode);
  StartPicture();
  KeyLoop();
  // Reached when KeyLoop returns by itself. Graphics is not closed and no closing lines are
  // written, unlike in ExitToDos.
  ExitProgram(0);
}

void VgaTest::RegisterFonts() {
  if (RegisterBGIfont(graphics::SansSerifFontImage()) < 0) FontError("SansSerif");
  if (RegisterBGIfont(graphics::SmallFontImage()) < 0) FontError("Small");
  if (RegisterBGIfont(graphics::EuroFontImage()) < 0) FontError("Euro");
}

void VgaTest::OpenGraphics(std::int16_t mode) {
  InstallUserDriver("OAK16", [this] { return DetectMode(); });
  RegisterBGIdriver(graphics::Oak16DriverImage());
  GraphDriver = 0;
  // DetectMode returns this value during detection, so it must be set before InitGraph.
  PictureMode = mode;
  InitGraph(GraphDriver, GraphMode, "");
  if (GraphResult() != 0) {
    WriteText("Fehler bei der Initialisierung.:");
    // After a failure InitGraph leaves the error code in GraphDriver; reading GraphResult above
    // has already reset it.
    WriteText(GraphErrorMsg(GraphDriver));
    EndLine();
    ExitProgram(1);
  }
}

void VgaTest::FontError(std::string_view name) {
  WriteText(name);
  WriteText(GraphErrorMsg(GraphResult()));
  EndLine();
  ExitProgram(1);
}

void VgaTest::ExitToDos() {
  ClearDevice();
  CloseGraph();
  ClearTextScreen();
  SetTextMode(3);
  for (const std::string_view line : Texts.closingLines) {
    WriteText(line);
    EndLine();
  }
  ExitProgram(0);
}

}  // namespace vgatest
