// The key loop: one screen per key, the arrow keys stepping through the raster and colour
// pictures, and the picture tone. The menu and the card screen return here, so the stack stays
// flat however long the program runs.
#include "svga/PictureTable.h"
#include "svga/Svga.h"

namespace svga {
namespace {

constexpr std::int16_t kRasterAxis = 5;
constexpr std::int16_t kColourAxis = 10;
constexpr auto kRasterPictureCount = static_cast<std::int16_t>(kRasterPictures.size());
constexpr auto kColourPictureCount = static_cast<std::int16_t>(kColourPictures.size());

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
  for (const KeyRow& row : kKeyTable) {
    if (row.code != KeyCode) continue;
    (this->*row.action)();
    return row.after == kDrawArrowChosen;
  }
  return true;  // any other key: nothing, then the arrow-chosen picture
}

void Svga::ExitAtOnce() { ExitProgram(1); }

void Svga::NextColourPicture() {
  LastAxis = kColourAxis;
  ColourIndex = NextIndex(ColourIndex, kColourPictureCount);
}

void Svga::PreviousColourPicture() {
  LastAxis = kColourAxis;
  ColourIndex = PreviousIndex(ColourIndex, kColourPictureCount);
}

void Svga::NextRasterPicture() {
  LastAxis = kRasterAxis;
  RasterIndex = NextIndex(RasterIndex, kRasterPictureCount);
}

void Svga::PreviousRasterPicture() {
  LastAxis = kRasterAxis;
  RasterIndex = PreviousIndex(RasterIndex, kRasterPictureCount);
}

// After every action but the menu and the card screen, the picture last chosen with the arrow
// keys is drawn (again), in the mode of RequestedMode at that moment.
void Svga::DrawArrowChosenPicture() {
  // The picture is taken into a local first: GCC 12's bounds sanitizer misreads the index of
  // a member-pointer call written in one expression.
  if (LastAxis == kRasterAxis) {
    const Picture picture = kRasterPictures[static_cast<std::size_t>(RasterIndex - 1)];
    (this->*picture)();
  } else if (LastAxis == kColourAxis) {
    const Picture picture = kColourPictures[static_cast<std::size_t>(ColourIndex - 1)].picture;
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
