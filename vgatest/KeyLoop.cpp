// The rising tone and the key loop over the picture table.
#include "vgatest/PictureTable.h"
#include "vgatest/VgaTest.h"

namespace vgatest {
namespace {

const PictureRow* FindPicture(std::uint8_t code) {
  for (const PictureRow& row : kPictureTable) {
    if (row.code == code) return &row;
  }
  return nullptr;
}

}  // namespace

void VgaTest::RisingTone() {
  for (int f = 1; f <= 5000; ++f) {
    SpeakerOn(f);
    CountingLoop(10);
  }
  SpeakerOff();
}

void VgaTest::KeyLoop() {
  // Each pass either draws a picture and sounds the tone again, or reads the next key; a
  // picture returns here, so the stack stays flat however many keys come.
  bool toneDue = true;
  for (;;) {
    if (toneDue) RisingTone();
    KeyCode = ReadKeyByte();
    if (KeyCode == 0) KeyCode = ReadKeyByte();
    if (const PictureRow* row = FindPicture(KeyCode)) {
      (this->*row->picture)();
      toneDue = true;
      continue;
    }
    if (KeyWaiting()) {
      ClearDevice();
      return;
    }
    toneDue = false;
  }
}

}  // namespace vgatest
