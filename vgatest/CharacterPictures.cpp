// The two letter screens on the 80 x 25 text screen.
#include <array>
#include <string_view>

#include "vgatest/VgaTest.h"

namespace vgatest {

void VgaTest::LetterPicture(char letter) {
  RequestedMode = 4;
  OpenGraphics(RequestedMode);
  SetTextMode(3);
  std::array<char, 79> row{};
  row.fill(letter);
  for (int line = 1; line <= 25; ++line) {
    PlaceCursor(1, line);
    WriteText(std::string_view(row.data(), row.size()));
    EndLine();
  }
}

void VgaTest::LetterEPicture() { LetterPicture('E'); }
void VgaTest::LetterHPicture() { LetterPicture('H'); }

}  // namespace vgatest
