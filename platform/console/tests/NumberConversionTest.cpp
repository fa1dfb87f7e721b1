/*
 * Pins down the edge cases of both conversions by tables of input and expected result: signs,
 * hexadecimal, overflow, error positions, padding and cutting.
 */
#include <gtest/gtest.h>

#include "platform/console/NumberConversion.h"

namespace console {
namespace {

TEST(ParseNumber, ReadsSignsDecimalAndHexAndReportsTheFirstBadPosition) {
  struct Case {
    const char* text;
    int value;
    int code;
  };
  // A value of 0 does not by itself mean failure: "65536" wraps to 0 with code 0, while "x" gives
  // 0 with code 1. "$7fffff" keeps its low bits ffff, which is -1, and the blank after "12 "
  // counts as a bad character.
  const Case cases[] = {
      {"", 0, 1},      {" 12", 12, 0},       {"+5", 5, 0},     {"-3", -3, 0}, {"$10", 16, 0},
      {"$ff", 255, 0}, {"$FF", 255, 0},      {"-$10", -16, 0}, {"+", 0, 2},   {"$", 0, 2},
      {"-$", 0, 3},    {"   ", 0, 4},        {"4x", 0, 2},     {"x", 0, 1},   {"99999", -31073, 0},
      {"65536", 0, 0}, {"32768", -32768, 0}, {"12 ", 0, 3},    {"$1g", 0, 3}, {"1e3", 0, 2},
      {"--1", 0, 2},   {"$7fffff", -1, 0},   {"0", 0, 0},      {"-0", 0, 0},  {"5x", 0, 2},
  };
  for (const Case& c : cases) {
    const ParsedNumber parsed = ParseNumber(c.text);
    EXPECT_EQ(parsed.value, c.value) << '"' << c.text << '"';
    EXPECT_EQ(parsed.code, c.code) << '"' << c.text << '"';
  }
}

TEST(NumberText, PadsToTheWidthAndCutsToTheMaximumLength) {
  EXPECT_EQ(NumberText(4), "4");
  EXPECT_EQ(NumberText(-17), "-17");
  EXPECT_EQ(NumberText(4, 2), " 4");
  EXPECT_EQ(NumberText(51, 2), "51");
  EXPECT_EQ(NumberText(1234, 2), "1234");
  EXPECT_EQ(NumberText(100, 0, 2), "10");
  EXPECT_EQ(NumberText(0, 0, 2), "0");
  // Padding gives two blanks and the 7; cutting to two characters then loses the digit.
  EXPECT_EQ(NumberText(7, 3, 2), "  ");
}

}  // namespace
}  // namespace console
