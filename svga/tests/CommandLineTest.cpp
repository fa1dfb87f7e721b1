// The command line into the resolution slots, and the usage screen.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/console/Console.h"
#include "platform/console/ProgramExit.h"
#include "platform/host/testing/FakeHost.h"
#include "platform/kernel/Kernel.h"
#include "svga/Svga.h"

namespace svga {
namespace {

using Slots = std::array<std::int16_t, 7>;

// The words after the program name, with the slots and the RequestedMode expected from them.
struct CommandLine {
  std::vector<std::string> words;
  Slots slots;
  std::int16_t requestedMode;
};
void PrintTo(const CommandLine& c, std::ostream* out) {
  *out << "svga";
  // The quotes keep empty words and word boundaries visible in the name of a failing case.
  for (const std::string& word : c.words) *out << " '" << word << "'";
}

class CommandLineTest : public ::testing::TestWithParam<CommandLine> {};

TEST_P(CommandLineTest, FillsTheSlotsAndTheRequestedMode) {
  host::Screen screen;
  host::testing::FakeHost host;
  kernel::Kernel kernel{screen, host};
  console::ConsoleSetup setup;
  // The words must be in the setup before the Console is constructed from it, because
  // ReadParameters gets them through that console.
  setup.words = GetParam().words;
  console::Console console{screen, host, setup};
  Svga program{kernel, console};

  // Returns normally only when the words are usable; the usage screen would leave by a ProgramExit
  // exception and fail the test.
  program.ReadParameters();
  EXPECT_EQ(program.ResolutionModes, GetParam().slots);
  EXPECT_EQ(program.RequestedMode, GetParam().requestedMode);
}

// Numbers are kept in 16 bits, so 70000 becomes 70000 - 65536 = 4464, and $10 is read as
// hexadecimal 16. Reading does no range check: 60 and -3 arrive unchanged. Words left out give 0,
// as in slots 6 and 7 of "4 51". A bad second word beside good later ones costs slots 1 to 5,
// while 6 and 7 are still stored.
INSTANTIATE_TEST_SUITE_P(
    Forms, CommandLineTest,
    ::testing::Values(
        // Four-number form: the standard modes for the first four slots
        CommandLine{{"4", "51", "53", "54"}, {1, 2, 3, 4, 51, 53, 54}, 4},
        CommandLine{{"4", "51"}, {1, 2, 3, 4, 51, 0, 0}, 4},
        CommandLine{{"0", "5", "6", "7"}, {1, 2, 3, 4, 5, 6, 7}, 0},
        CommandLine{{"-3", "5", "6", "7"}, {1, 2, 3, 4, 5, 6, 7}, -3},
        CommandLine{{"4", "51", "53", "54", "x", "99"}, {1, 2, 3, 4, 51, 53, 54}, 4},
        // One-number form: every slot the same mode; a second word that is no number is absent
        CommandLine{{"1"}, {1, 1, 1, 1, 1, 1, 1}, 1},
        CommandLine{{"4", "x"}, {4, 4, 4, 4, 4, 4, 4}, 4},
        CommandLine{{"60"}, {60, 60, 60, 60, 60, 60, 60}, 60},
        CommandLine{{"$10"}, {16, 16, 16, 16, 16, 16, 16}, 16},
        CommandLine{{"70000"}, {4464, 4464, 4464, 4464, 4464, 4464, 4464}, 4464},
        // Any other pair of error positions: slots 1 to 4 stay 0
        CommandLine{{"4x"}, {0, 0, 0, 0, 0, 0, 0}, 0},
        CommandLine{{"4", "5x", "6", "7"}, {0, 0, 0, 0, 0, 6, 7}, 4},
        CommandLine{{"x", "5", "6", "7"}, {0, 0, 0, 0, 5, 6, 7}, 0},
        CommandLine{{"+", "5"}, {0, 0, 0, 0, 5, 0, 0}, 0}));

class UsageScreenTest : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(UsageScreenTest, BeepsWritesTheDiagramAndEndsWithCodeOne) {
  host::Screen screen;
  host::testing::FakeHost host;
  kernel::Kernel kernel{screen, host};
  console::ConsoleSetup setup;
  setup.words = GetParam();
  console::Console console{screen, host, setup};
  Svga program{kernel, console};

  // Stays empty if ReadParameters returns without ending the program, and an empty optional does
  // not equal 1, so the check below fails in that case too.
  std::optional<int> exitCode;
  try {
    program.ReadParameters();
  } catch (const console::ProgramExit& exit) {
    exitCode = exit.code;
  }
  EXPECT_EQ(exitCode, 1);
  EXPECT_EQ(host.speaker, (std::vector<int>{1000, 0}));
  // The fake host's clock counts microseconds.
  EXPECT_EQ(host.now, 1'000'000) << "a one-second beep";
  EXPECT_EQ(screen.mode, host::VideoMode::Text);

  // Fatal on purpose: the checks below index up to echoed[22], which is out of bounds with fewer
  // lines.
  ASSERT_EQ(host.echoed.size(), 23u);
  EXPECT_EQ(host.echoed[0],
            "Folgende Viererkombinationen für die entsprechenden Chipsätze sind möglich:");
  EXPECT_EQ(host.echoed[18], "Parameter für eine Tsengkarte:  SVGA 4 51 53 54");
  EXPECT_EQ(host.echoed[21],
            "Bei falsch eingebenem MODI muß der Rechner evtl. neu gebootet werden.");
  // At counts columns and rows from 0, so (1, 21) is column 2 of row 22.
  EXPECT_EQ(screen.text.At(1, 21).character, 'B') << "row 22 starts in column 2";

  // The corner lines run down to triangles pointing at 4, 51 and 53, and up to one at 54.
  const auto cell = [&](int column, int row) {
    // Turns the 1-based screen positions used below into the 0-based ones of At.
    return screen.text.At(column - 1, row - 1).character;
  };
  EXPECT_EQ(cell(44, 13), 191);
  EXPECT_EQ(cell(41, 15), 191);
  EXPECT_EQ(cell(38, 17), 191);
  for (const int column : {38, 41, 44}) EXPECT_EQ(cell(column, 18), 31) << column;
  EXPECT_EQ(cell(47, 20), 30);
  EXPECT_EQ(cell(47, 21), 217);
  // Row 19 is the example line echoed[18]. The probes hit the last digit of its four numbers: 4 in
  // column 38, 51 ending in 41, 53 in 44 and 54 in 47, directly below or above the triangles.
  EXPECT_EQ(cell(38, 19), '4');
  EXPECT_EQ(cell(41, 19), '1');
  EXPECT_EQ(cell(44, 19), '3');
  EXPECT_EQ(cell(47, 19), '4');
  EXPECT_LE(host.echoed[22].size(), 80u) << "row 23 fits on one screen row";
}

// A bad first word leads here only if nothing usable follows: "x" alone ends the program, while "x
// 5 6 7" in the table above still fills slots 5 to 7.
INSTANTIATE_TEST_SUITE_P(NoUsableWords, UsageScreenTest,
                         ::testing::Values(std::vector<std::string>{},
                                           std::vector<std::string>{"x"},
                                           std::vector<std::string>{"", ""}));

}  // namespace
}  // namespace svga
