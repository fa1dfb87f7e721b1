// The rising tone and the key loop with its table of picture keys.
#include <array>
#include <cstdint>

#include "platform/host/KeyCodes.h"
#include "vgatest/VgaTest.h"

namespace vgatest {
namespace {

namespace keys = host::keys;

struct KeyEntry {
  std::uint8_t code;
  void (VgaTest::*picture)();
};

// Code bytes in menu order. A plain character with the same byte as a scan code selects the
// same picture (";" like F1), since only the byte is compared.
constexpr std::array<KeyEntry, 32> kKeyTable{{
    {keys::kF1, &VgaTest::HelpPicture},
    {keys::kF2, &VgaTest::GreyScalePicture},
    {keys::kF3, &VgaTest::BrightnessPicture},
    {keys::kF4, &VgaTest::CrosshatchPicture},
    {keys::kF5, &VgaTest::JumpSignalPicture},
    {keys::kF6, &VgaTest::WhiteLevelsPicture},
    {keys::kF7, &VgaTest::DarkScreenPicture},
    {keys::kF8, &VgaTest::HighVoltagePicture},
    {keys::kF9, &VgaTest::CircleFramePicture},
    {keys::kF10, &VgaTest::GridCirclePicture},
    {keys::kAltF1, &VgaTest::GridPicture},
    {keys::kAltF2, &VgaTest::PixelPicture},
    {keys::kAltF3, &VgaTest::CombiPicture},
    {keys::kAltF4, &VgaTest::HorizontalColourBarsPicture},
    {keys::kAltF5, &VgaTest::VerticalColourBarsPicture},
    {keys::kAltF6, &VgaTest::GreenFieldPicture},
    {keys::kAltF7, &VgaTest::RedFieldPicture},
    {keys::kAltF8, &VgaTest::BlueFieldPicture},
    {keys::kAltF9, &VgaTest::StartPicture},
    {keys::kAltF10, &VgaTest::InfoPicture},
    {keys::kAlt1, &VgaTest::BurstPicture},
    {keys::kAlt2, &VgaTest::SixteenColourBarsPicture},
    {keys::kAlt3, &VgaTest::Resolution320x200Picture},
    {keys::kAlt4, &VgaTest::Resolution640x200Picture},
    {keys::kAlt5, &VgaTest::Resolution640x350Picture},
    {keys::kAlt6, &VgaTest::Resolution640x480Picture},
    {keys::kAltB, &VgaTest::RunningBarPicture},
    {keys::kAltE, &VgaTest::LetterEPicture},
    {keys::kAltH, &VgaTest::LetterHPicture},
    {keys::kAltM, &VgaTest::MultiburstPicture},
    {keys::kEsc, &VgaTest::ExitToDos},
    {keys::kSpace, &VgaTest::MenuPicture},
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
