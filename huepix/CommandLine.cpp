// The mode numbers of the command line and the usage screen.
#include "huepix/HuePix.h"
#include "huepix/UsageTable.h"

namespace huepix {
namespace {

constexpr int kNumberRead = 0;
constexpr int kNoNumber = 1;  // the word is missing or does not begin like a number

}  // namespace

void HuePix::ReadModeParameters() {
  int firstCode = 0;
  int secondCode = 0;
  for (int n = 1; n <= 7; ++n) {
    const graphics::ParsedNumber number = ParseNumber(CommandWord(n));
    Slot(n) = number.value;
    if (n == 1) firstCode = number.code;
    if (n == 2) secondCode = number.code;
  }
  if (firstCode == kNumberRead && secondCode == kNoNumber) {
    ModeSlots.fill(1);
  } else if (firstCode == kNoNumber && secondCode == kNoNumber) {
    UsageScreen();
  }
}

void HuePix::UsageScreen() {
  PlaceCursor(1, 1);
  SpeakerOn(1000);
  WaitMs(1000);
  SpeakerOff();
  ClearTextScreen();
  for (const std::string_view line : UsageLines()) {
    WriteText(line);
    EndLine();
  }
  ExitProgram(1);
}

}  // namespace huepix
