#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "graphics/GraphicsProgram.h"
#include "huepix/ModeList.h"

namespace huepix {

// The 256-colour test-picture program: a chart of all 256 colours in up to seven driver modes,
// chosen on the command line, with a menu and three text screens, all drawn through the VGA256
// driver.
//
// The menu and the screens hand over to each other without end: every screen ends by showing
// the menu again. MainMenu is therefore a loop, and KeyLoop, BackToMenu, ModeCycle and
// ModeListScreen return to it where the menu comes next, so the stack stays flat however long
// the program runs.
class HuePix : public graphics::GraphicsProgram {
 public:
  using GraphicsProgram::GraphicsProgram;

  // The program start: command line, font, then the menu, which never returns.
  [[noreturn]] void Run();

  // Command line and graphics opening
  void ReadModeParameters();
  [[noreturn]] void UsageScreen();
  void OpenGraphics(std::int16_t mode);
  std::int16_t DetectMode() const { return PictureMode; }
  [[noreturn]] void FontError(std::string_view fontName);

  // Menu and keys
  [[noreturn]] void MainMenu();
  void KeyLoop();
  void BackToMenu();
  void ModeCycle();
  [[noreturn]] void ExitToDos();
  // Alt+X: exit code 1 at once, the graphics mode left on the screen.
  [[noreturn]] void ExitAtOnce();
  void RisingTone();

  // The colour chart
  void ColourChartPicture();
  void ChartCaption();

  // Text screens
  void HelpScreen();
  void ModeListScreen();
  void ModeListPage(int page);
  void BlinkingHint();
  void InfoScreen();

  // The mode for F3 (slot 1) to F9 (slot 7); 0 where the command line gave none.
  std::array<std::int16_t, 7> ModeSlots{};
  std::int16_t RequestedMode = 0;
  std::int16_t PictureMode = 0;
  std::int16_t GraphDriver = 0;
  std::int16_t GraphMode = 0;
  std::uint8_t KeyCode = 0;

  // Chart state, set afresh by every ColourChartPicture
  std::int16_t CircleRadius = 0;
  std::string WidthText;
  std::string HeightText;
  std::int16_t CellWidth = 0;
  std::int16_t CellHeight = 0;

 private:
  std::int16_t& Slot(int n) { return ModeSlots[static_cast<std::size_t>(n - 1)]; }

  // Waits until a key is waiting, then reads it into KeyCode: the scan code of an extended key.
  void ReadKey();
  // The texts' layout on a panel (a free-format screen wider than 1280 pixels).
  graphics::PanelLayout Panel() const;
  // A text in colour 0 at (x - 2, y + 2), then in `colour` at (x, y).
  void ShadowedText(int x, int y, int colour, std::string_view text);
  // The whole screen filled with `colour` from the seed, and the screen's outline in `colour`.
  void FillWith(int colour, int seedX, int seedY);
  void FrameWith(int colour);

  std::array<char, kModeListRowTextSize> rowBuffer_{};
};

}  // namespace huepix
