// The rising tone and the key loop with its table of picture keys.
#include <array>
#include <cstdint>

#include "vgatest/VgaTest.h"

namespace vgatest {
namespace {

struct KeyEntry {
  std::uint8_t code;
  void (VgaTest::*picture)();
};

// Code bytes in menu order. A plain character with the same byte as a scan code selects the
// same picture (";" like F1), since only the byte is compared.
constexpr std::array<KeyEntry, 32> kKeyTable{{
    {0x3B, &VgaTest::HelpPicture},
    {0x3C, &VgaTest::GreyScalePicture},
    {0x3D, &VgaTest::BrightnessPicture},
    {0x3E, &VgaTest::CrosshatchPicture},
    {0x3F, &VgaTest::JumpSignalPicture},
    {0x40, &VgaTest::WhiteLevelsPicture},
    {0x41, &VgaTest::DarkScreenPicture},
    {0x42, &VgaTest::HighVoltagePicture},
    {0x43, &VgaTest::CircleFramePicture},
    {0x44, &VgaTest::GridCirclePicture},
    {0x68, &VgaTest::GridPicture},
    {0x69, &VgaTest::PixelPicture},
    {0x6A, &VgaTest::CombiPicture},
    {0x6B, &VgaTest::HorizontalColourBarsPicture},
    {0x6C, &VgaTest::VerticalColourBarsPicture},
    {0x6D, &VgaTest::GreenFieldPicture},
    {0x6E, &VgaTest::RedFieldPicture},
    {0x6F, &VgaTest::BlueFieldPicture},
    {0x70, &VgaTest::StartPicture},
    {0x71, &VgaTest::InfoPicture},
    {0x78, &VgaTest::BurstPicture},
    {0x79, &VgaTest::SixteenColourBarsPicture},
    {0x7A, &VgaTest::Resolution320x200Picture},
    {0x7B, &VgaTest::Resolution640x200Picture},
    {0x7C, &VgaTest::Resolution640x350Picture},
    {0x7D, &VgaTest::Resolution640x480Picture},
    {0x30, &VgaTest::RunningBarPicture},
    {0x12, &VgaTest::LetterEPicture},
    {0x23, &VgaTest::LetterHPicture},
    {0x32, &VgaTest::MultiburstPicture},
    {0x1B, &VgaTest::ExitToDos},
    {0x20, &VgaTest::MenuPicture},
}};

const KeyEntry* FindKey(std::uint8_t code) {
  for (const KeyEntry& entry : kKeyTable) {
    if (entry.code == code) return &entry;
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
    if (const KeyEntry* entry = FindKey(KeyCode)) {
      (this->*entry->picture)();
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
