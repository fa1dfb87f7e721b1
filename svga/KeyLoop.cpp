// The key loop: one screen per key, the arrow keys stepping through the raster and colour
// pictures, and the picture tone. The menu and the card screen return here, so the stack stays
// flat however long the program runs.
#include "platform/host/KeyCodes.h"
#include "svga/Svga.h"

namespace svga {
namespace {

namespace keys = host::keys;

constexpr std::int16_t kRasterAxis = 5;
constexpr std::int16_t kColourAxis = 10;
constexpr std::int16_t kRasterPictureCount = 7;
constexpr std::int16_t kColourPictureCount = 10;

using Picture = void (Svga::*)();

constexpr Picture kRasterPictures[kRasterPictureCount] = {
    &Svga::Raster320x200Picture,  &Svga::Raster640x200Picture, &Svga::Raster640x350Picture,
    &Svga::Raster640x480Picture,  &Svga::Raster800x600Picture, &Svga::Raster1024x768Picture,
    &Svga::Raster1280x1024Picture};

constexpr Picture kColourPictures[kColourPictureCount] = {
    &Svga::CentreGridPicture, &Svga::RunningLinesPicture, &Svga::ColourBarsPicture,
    &Svga::LineGroupsPicture, &Svga::DotGridPicture,      &Svga::GreyStepsPicture,
    &Svga::RedFieldPicture,   &Svga::GreenFieldPicture,   &Svga::BlueFieldPicture,
    &Svga::WhiteFieldPicture};

}  // namespace

std::int16_t Svga::NextIndex(std::int16_t index, std::int16_t last) {
  return index + 1 > last ? std::int16_t{1} : static_cast<std::int16_t>(index + 1);
}

std::int16_t Svga::PreviousIndex(std::int16_t index, std::int16_t last) {
  return index - 1 < 1 ? last : static_cast<std::int16_t>(index - 1);
}

void Svga::KeyLoop() {
  for (;;) {
    KeyCode = ReadKeyByte();
    if (KeyCode == 0) KeyCode = ReadKeyByte();
    if (ActOnKeyCode()) DrawArrowChosenPicture();
  }
}

bool Svga::ActOnKeyCode() {
  switch (KeyCode) {
    case keys::kEsc:
    case keys::kSpace:
      MainMenu();
      return false;
    case keys::kF1:
      HelpScreen();
      break;
    case keys::kF2:
      CardInfoScreen();
      return false;
    case keys::kF3:
      Raster320x200Picture();
      break;
    case keys::kF4:
      Raster640x200Picture();
      break;
    case keys::kF5:
      Raster640x350Picture();
      break;
    case keys::kF6:
      Raster640x480Picture();
      break;
    case keys::kF7:
      Raster800x600Picture();
      break;
    case keys::kF8:
      Raster1024x768Picture();
      break;
    case keys::kF9:
      Raster1280x1024Picture();
      break;
    case keys::kF10:
      InfoScreen();
      break;
    case keys::kAltX:
      ExitProgram(1);
    case keys::kRight:
      LastAxis = kColourAxis;
      ColourIndex = NextIndex(ColourIndex, kColourPictureCount);
      break;
    case keys::kLeft:
      LastAxis = kColourAxis;
      ColourIndex = PreviousIndex(ColourIndex, kColourPictureCount);
      break;
    case keys::kUp:
      LastAxis = kRasterAxis;
      RasterIndex = NextIndex(RasterIndex, kRasterPictureCount);
      break;
    case keys::kDown:
      LastAxis = kRasterAxis;
      RasterIndex = PreviousIndex(RasterIndex, kRasterPictureCount);
      break;
    default:
      break;
  }
  return true;
}

// After every action but the menu and the card screen, the picture last chosen with the arrow
// keys is drawn (again), in the mode of RequestedMode at that moment.
void Svga::DrawArrowChosenPicture() {
  // The picture is taken into a local first: GCC 12's bounds sanitizer misreads the index of
  // a member-pointer call written in one expression.
  if (LastAxis == kRasterAxis) {
    const Picture picture = kRasterPictures[RasterIndex - 1];
    (this->*picture)();
  } else if (LastAxis == kColourAxis) {
    const Picture picture = kColourPictures[ColourIndex - 1];
    (this->*picture)();
  }
}

void Svga::PictureTone() {
  for (int f = 10; f <= 100; ++f) {
    SpeakerOn(f);
    WaitMs(2);
    SpeakerOn(3000);
  }
  SpeakerOff();
}

}  // namespace svga
