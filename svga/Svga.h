#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "graphics/GraphicsProgram.h"

namespace svga {

// The SVGA test-picture program: seven raster test cards, one per resolution slot, and ten
// colour pictures in the resolution last chosen, with a menu, help, card and info screens.
// Its program-wide variables are the members below; each procedure is one member function.
class Svga : public graphics::GraphicsProgram {
 public:
  using GraphicsProgram::GraphicsProgram;

  // Program start and graphics opening
  [[noreturn]] void Run();
  void ReadParameters();
  [[noreturn]] void UsageScreen();
  void OpenGraphics(std::int16_t mode);
  std::int16_t DetectMode() const { return PictureMode; }
  [[noreturn]] void FontError(std::string_view name);

  // Menu and key loop
  void MainMenu();
  void FindChipsetName();
  [[noreturn]] void KeyLoop();
  void PictureTone();
  [[noreturn]] void ExitToDos();
  // Alt+X: exit code 1 at once, the graphics mode left on the screen.
  [[noreturn]] void ExitAtOnce();
  // The arrow keys: the next or previous colour picture (Right, Left) or raster picture (Up,
  // Down), chosen for the key loop to draw.
  void NextColourPicture();
  void PreviousColourPicture();
  void NextRasterPicture();
  void PreviousRasterPicture();

  // Raster pictures, one per resolution slot
  void Raster320x200Picture();
  void Raster640x200Picture();
  void Raster640x350Picture();
  void Raster640x480Picture();
  void Raster800x600Picture();
  void Raster1024x768Picture();
  void Raster1280x1024Picture();
  void ResolutionCaption();

  // Text screens
  void HelpScreen();
  void CardInfoScreen();
  void InfoScreen();

  // Colour pictures, in the mode of RequestedMode
  void CentreGridPicture();
  void RunningLinesPicture();
  void ColourBarsPicture();
  void LineGroupsPicture();
  void DotGridPicture();
  void GreyStepsPicture();
  void RedFieldPicture();
  void GreenFieldPicture();
  void BlueFieldPicture();
  void WhiteFieldPicture();

  // Mode numbers of the seven resolution slots; slot k (1 to 7) is ResolutionModes[k - 1].
  std::array<std::int16_t, 7> ResolutionModes{};
  std::int16_t RequestedMode = 0;
  std::int16_t PictureMode = 0;
  std::int16_t DriverVariable = 0;
  std::int16_t ModeVariable = 0;
  std::uint8_t KeyCode = 0;
  std::int16_t RasterIndex = 0;
  std::int16_t ColourIndex = 0;
  std::int16_t LastAxis = 0;
  std::string_view ChipsetName;

  // Index stepping of the arrow keys: 1 follows `last`, and `last` comes before 1.
  static std::int16_t NextIndex(std::int16_t index, std::int16_t last);
  static std::int16_t PreviousIndex(std::int16_t index, std::int16_t last);

  // One box of a row of boxes that share their top, bottom and seed row.
  struct RowBox {
    int colour;
    int x1;
    int x2;
    int seedX;
    int seedY = 0;  // 0: the row's seed row
  };

 private:
  std::int16_t& Slot(int k) { return ResolutionModes[static_cast<std::size_t>(k - 1)]; }

  // Key loop: acts on KeyCode; false when the action was the menu or the card screen.
  bool ActOnKeyCode();
  void DrawArrowChosenPicture();

  // Menu parts, drawn in this order
  void DrawMenuFrame();
  void DrawMenuKeyList();
  void DrawCursorKeys();
  void DrawLogoPanel();
  void DrawChosenParameters();
  void BlinkParameterWarning();

  // Card screen pages
  void ShowCardPage(int page);
  void CardPage1();
  void CardPage2();
  void CardPage3();
  void ModeRows(int firstMode, int lastMode, int x, int firstY);

  // Raster picture steps
  void StartRasterPicture(int slot);
  void EndRasterPicture(int cardWidth, int titleY, std::string_view title);
  void CutAtCardEdges(int cardWidth, int cardHeight);
  void Box(int colour, int x1, int y1, int x2, int y2, int seedX, int seedY);
  void Frame(int width, int height);
  void Verticals(int from, int to, int step, int y, int height);
  void Verticals(std::initializer_list<int> xs, int y, int height);
  void Horizontals(int from, int to, int step, int x, int width);
  void Burst(int firstX, int width, int groups, int y, int height);
  void BoxRow(int y1, int y2, int seedY, std::span<const RowBox> boxes);

  // Captions; the texts' layout on a panel (a free-format screen wider than 1280 pixels)
  graphics::PanelLayout Panel() const;
  void Caption(int layoutMaxX, const graphics::PanelLayout& layout);
  void CardCaption(int cardWidth);

  // Colour picture steps
  void FullColourField(int colour, int captionColour, std::string_view word);
  // The caption text of the mode in use, in a buffer of this object.
  std::string_view CaptionText();

  std::array<char, 64> captionBuffer_{};
};

}  // namespace svga
