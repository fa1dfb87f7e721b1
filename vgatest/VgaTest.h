#pragma once

#include <cstdint>
#include <string_view>

#include "graphics/GraphicsProgram.h"
#include "vgatest/BuildTexts.h"

namespace vgatest {

struct SmallResolutionLayout;

// The VGA test-picture program: the pictures and screens of its picture table in the 16-colour
// modes of the OAK16 driver, one key each. The program-wide variables are members; every
// picture is a member function without arguments that opens its mode afresh and draws.
class VgaTest : public graphics::GraphicsProgram {
 public:
  VgaTest(kernel::Kernel& kernel, console::Console& console, const BuildTexts& texts)
      : GraphicsProgram(kernel, console), Texts(texts) {}

  // Program start: fonts, graphics, start picture, key loop; ends through ExitProgram.
  [[noreturn]] void Run();

  // Start-up, graphics opening and key loop
  // Registers the program's three stroked fonts, as its start does (a failure ends the run).
  void RegisterFonts();
  void OpenGraphics(std::int16_t mode);
  std::int16_t DetectMode() const { return PictureMode; }
  [[noreturn]] void FontError(std::string_view name);
  void RisingTone();
  void KeyLoop();
  [[noreturn]] void ExitToDos();

  // Start picture
  void StartPicture();

  // Help, menu and info screens
  void HelpPicture();
  void MenuPicture();
  void InfoPicture();

  // Basic adjustment pictures
  void GreyScalePicture();
  void BrightnessPicture();
  void CrosshatchPicture();
  void JumpSignalPicture();
  void WhiteLevelsPicture();
  void DarkScreenPicture();
  void HighVoltagePicture();
  void GreenFieldPicture();
  void RedFieldPicture();
  void BlueFieldPicture();
  void RunningBarPicture();

  // Geometry pictures
  void CircleFramePicture();
  void GridCirclePicture();
  void GridPicture();
  void PixelPicture();
  void CombiPicture();

  // Colour bars and bursts
  void HorizontalColourBarsPicture();
  void VerticalColourBarsPicture();
  void SixteenColourBarsPicture();
  void BurstPicture();
  void MultiburstPicture();

  // Resolution pictures
  void Resolution320x200Picture();
  void Resolution640x200Picture();
  void Resolution640x350Picture();
  void Resolution640x480Picture();

  // Character pictures
  void LetterEPicture();
  void LetterHPicture();

 private:
  // The light grey/black/white line grid of the start picture, in the current colour.
  void StartPictureGrid();
  void StartPictureLogoAndTextBox();
  // A whole screen in one colour with its name, for the three colour fields.
  void ColourField(int colour, std::string_view word);
  // The layout the 320 x 200, 640 x 200 and 640 x 350 pictures share.
  void SmallResolutionPicture(const SmallResolutionLayout& layout);
  // Rows 1 to 25 of the text screen, each 79 times `letter`.
  void LetterPicture(char letter);

  const BuildTexts& Texts;

  std::int16_t PictureMode = 0;
  std::int16_t RequestedMode = 0;
  std::int16_t GraphDriver = 0;
  std::int16_t GraphMode = 0;
  std::uint8_t KeyCode = 0;
  std::int16_t StartPictureShown = 0;
  std::int16_t WhiteToggle = 0;
};

}  // namespace vgatest
