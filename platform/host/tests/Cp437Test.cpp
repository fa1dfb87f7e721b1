#include <gtest/gtest.h>

#include <array>
#include <string>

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

}  // namespace
}  // namespace host
