/*
 * Checks as a table which chipset name follows from the modes in slots 5 to 7. A case is written
 * straight into ResolutionModes, with no command line read, then FindChipsetName runs and the test
 * compares ChipsetName.
 */
#include <gtest/gtest.h>

#include "svga/tests/SvgaFixture.h"

namespace svga {
namespace {

struct ChipsetCase {
  std::int16_t slot5, slot6, slot7;
  std::string_view name;
};
// GoogleTest finds this by argument-dependent lookup and prints the three modes for a failing case
// instead of raw bytes.
void PrintTo(const ChipsetCase& c, std::ostream* out) {
  *out << c.slot5 << ' ' << c.slot6 << ' ' << c.slot7;
}

class ChipsetNameTest : public SvgaFixture, public ::testing::WithParamInterface<ChipsetCase> {};

TEST_P(ChipsetNameTest, NamesTheChipsetOfSlotsFiveToSeven) {
  const ChipsetCase& c = GetParam();
  // Slots 1 to 4 hold the same modes in every case, so only the last three can change the result.
  program.ResolutionModes = {1, 2, 3, 4, c.slot5, c.slot6, c.slot7};
  program.FindChipsetName();
  EXPECT_EQ(program.ChipsetName, c.name);
}

// Some names do not depend on slot 7: modes 8 and 9 give Ahead with 0 there as well as with 99.
// Tseng does depend on it: 51, 53, 54 gives the name, 51, 53, 0 does not.
INSTANTIATE_TEST_SUITE_P(
    Table, ChipsetNameTest,
    ::testing::Values(ChipsetCase{1, 1, 1, "VGA-Standard"}, ChipsetCase{0, -3, 4, "VGA-Standard"},
                      ChipsetCase{5, 6, 7, "Vesa o.komp."}, ChipsetCase{5, 19, 7, ""},
                      ChipsetCase{8, 9, 0, "Ahead (1024*)"}, ChipsetCase{8, 9, 99, "Ahead (1024*)"},
                      ChipsetCase{10, 11, 7, "ATI"}, ChipsetCase{14, 14, 0, "Chips"},
                      ChipsetCase{12, 15, 0, "Chips"}, ChipsetCase{15, 15, 0, ""},
                      ChipsetCase{17, 19, 0, "Cirrus"}, ChipsetCase{16, 18, 0, "Cirrus"},
                      ChipsetCase{22, 23, 0, "Eizo"}, ChipsetCase{20, 23, 0, ""},
                      ChipsetCase{24, 25, 0, "Everex"}, ChipsetCase{32, 35, 0, "Genoa"},
                      ChipsetCase{36, 37, 0, "NCR"}, ChipsetCase{38, 39, 40, "Oak"},
                      ChipsetCase{38, 39, 0, ""}, ChipsetCase{41, 42, 43, "Paradise"},
                      ChipsetCase{44, 45, 46, "S3 911 Chip"}, ChipsetCase{47, 48, 0, "Trident"},
                      ChipsetCase{51, 53, 54, "Tseng"}, ChipsetCase{51, 52, 54, "Tseng"},
                      ChipsetCase{51, 53, 0, ""}, ChipsetCase{58, 59, 0, "VideoSeven"},
                      ChipsetCase{56, 59, 0, ""}));

}  // namespace
}  // namespace svga
