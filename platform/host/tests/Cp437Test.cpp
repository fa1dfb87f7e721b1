#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/host/Cp437.h"

namespace host {
namespace {

TEST(Cp437, EveryCodeComesBackFromItsCharacter) {
  for (int code = 1; code < 256; ++code) {
    const std::string utf8 = Cp437ToUtf8(std::string(1, static_cast<char>(code)));
    EXPECT_EQ(Utf8ToCp437(utf8), std::string(1, static_cast<char>(code))) << code;
  }
  EXPECT_EQ(Utf8ToCp437(Cp437ToUtf8(std::string(1, '\0'))), " ");  // shown as a blank
}

TEST(Cp437, CharactersOutsideTheCodePageAndMalformedBytesBecomeQuestionMarks) {
  const struct {
    const char* utf8;
    const char* cp437;
  } cases[] = {
      {"Gr\u00FC\u00DFe\t\u2554\u2550",
       "Gr\x81\xE1"
       "e\t\xC9\xCD"},
      {"\u20AC 5", "? 5"},    // euro sign: not in the code page
      {"\U0001F600!", "?!"},  // four bytes
      {"a\xC3", "a?"},        // cut short
      {"\xFF\x80z", "??z"},   // no lead byte, lone continuation
      {"\xE2\x95"
       "A",
       "?A"},  // continuation missing
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToCp437(c.utf8), c.cp437) << c.utf8;
}

TEST(Cp437, TheBufferFormCutsAtTheBufferSize) {
  std::array<char, 3> buffer{};
  EXPECT_EQ(Utf8ToCp437("Gr\u00FC\u00DFe", buffer), "Gr\x81");
  std::array<char, 16> large{};
  EXPECT_EQ(Utf8ToCp437("Gr\u00FC\u00DFe", large),
            "Gr\x81\xE1"
            "e");
}

// ASCII is copied eight bytes at a time: a character beyond ASCII at every place of a longer
// text, cut at every buffer size, is what the string form gives, cut there.
TEST(Cp437, TheBufferFormOfLongerTextsAtEveryCut) {
  const std::string ascii = "Mode 1024x768 VESA 0x105";
  for (std::size_t at = 0; at <= ascii.size(); ++at) {
    const std::string utf8 = ascii.substr(0, at) + "\u00FC" + ascii.substr(at);
    const std::string whole = Utf8ToCp437(utf8);
    for (std::size_t size = 0; size <= whole.size() + 1; ++size) {
      std::vector<char> buffer(size);
      EXPECT_EQ(Utf8ToCp437(utf8, buffer), whole.substr(0, size)) << at << " " << size;
    }
  }
}

}  // namespace
}  // namespace host
