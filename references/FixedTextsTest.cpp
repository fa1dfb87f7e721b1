// The texts at fixed places that the font's widths must fit: the logo letters evenly spaced in
// both programs, and the lines that must end before a frame or a field.

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "platform/export/PictureRun.h"
#include "platform/host/HostOptions.h"
#include "references/ReferencePrograms.h"

namespace references {
namespace {

// The reference points into the list that `ReferencePrograms` keeps for the whole run, so callers
// may hold it. An unknown folder throws, which ends the calling test as failed instead of letting
// it check a wrong picture.
const ReferenceProgram& ProgramNamed(const std::string& folder) {
  for (const ReferenceProgram& program : ReferencePrograms()) {
    if (program.folder == folder) return program;
  }
  throw std::runtime_error("no program " + folder);
}

// Runs the program with these keys at the default pace and returns its graphics frame by value, so
// the frame outlives the run's result.
host::FrameBuffer ScreenAfter(const std::string& folder, const std::string& keys) {
  const ReferenceProgram& program = ProgramNamed(folder);
  return exporter::RunToPicture(program.body, program.words, keys, host::kDefaultPace)
      .screen.graphics;
}

// Runs of columns between x1 and x2 that hold `colour` somewhere in rows y1 to y2.
std::vector<std::pair<int, int>> InkRuns(const host::FrameBuffer& frame, int x1, int x2, int y1,
                                         int y2, int colour) {
  std::vector<std::pair<int, int>> runs;
  for (int x = x1; x <= x2; ++x) {
    bool lit = false;
    // One pixel of the colour is enough, so the scan down the column stops at the first hit.
    for (int y = y1; y <= y2 && !lit; ++y) lit = frame.At(x, y) == colour;
    if (!lit) continue;
    // A lit column next to the last run lengthens it, any other opens a new one: lit columns 5, 6
    // and 9 give {5, 6} and {9, 9}.
    if (!runs.empty() && runs.back().second == x - 1) {
      runs.back().second = x;
    } else {
      runs.push_back({x, x});
    }
  }
  return runs;
}

// The bounds are inclusive. Both bands measure 297 by 17 pixels and differ in their place alone.
struct LogoCase {
  const char* folder;
  int left, right, top, bottom;  // the yellow band
};

TEST(FixedTexts, TheLogoLettersOfElectronicAreEvenlySpaced) {
  for (const LogoCase& logo :
       {LogoCase{"vgatest", 171, 467, 176, 192}, LogoCase{"svga-4-51-53-54", 321, 617, 76, 92}}) {
    const host::FrameBuffer frame = ScreenAfter(logo.folder, "");
    const auto letters = InkRuns(frame, logo.left, logo.right, logo.top, logo.bottom, 0);
    // Letters that touch would merge into one run and a broken letter would split into two, so the
    // count is settled before gaps are measured. It also guarantees nine gaps for the mean.
    ASSERT_EQ(letters.size(), 10U) << logo.folder << ": E L E C T R O N I C";
    std::vector<int> gaps;
    // Counts the empty columns between two letters: one ending at 180 and the next starting at 184
    // leave a gap of 3.
    for (std::size_t i = 1; i < letters.size(); ++i)
      gaps.push_back(letters[i].first - letters[i - 1].second - 1);
    const double mean =
        std::accumulate(gaps.begin(), gaps.end(), 0.0) / static_cast<double>(gaps.size());
    for (std::size_t i = 0; i < gaps.size(); ++i) {
      EXPECT_LE(std::abs(gaps[i] - mean), 2.0)
          << logo.folder << ": gap " << i << " is " << gaps[i] << ", the mean " << mean;
    }
    // The last letter must leave two columns of the band free: in vgatest it may end at 465 at the
    // latest, with the band ending at 467.
    EXPECT_LE(letters.back().second, logo.right - 2) << logo.folder << ": the C inside the band";
  }
}

// In the cases below `x2` lies beyond `before`, since ink that runs too far can be found only if
// the search reaches past the limit: the author line is searched up to 500 and must end before
// 488.
struct LineEnd {
  const char* folder;
  const char* keys;
  int x1, y1, x2, y2;  // where the line's ink lies
  int colour;
  int before;  // the first column it must not reach
  const char* what;
};

TEST(FixedTexts, LinesEndBeforeTheirFramesAndFields) {
  const LineEnd cases[] = {
      {"vgatest", "Alt+F10", 120, 252, 500, 266, 1, 488, "author line, inside the double frame"},
      {"vgatest-de", "Alt+F10", 120, 252, 500, 266, 1, 488, "author line, inside the double frame"},
      {"svga-4-51-53-54", "", 115, 84, 300, 96, 10, 288, "copyright line, inside the thick frame"},
      {"vgatest", "Alt+3", 40, 153, 230, 164, 1, 199, "label, before the black field"},
      {"vgatest-de", "Alt+3", 40, 153, 230, 164, 1, 199, "label, before the black field"},
  };
  for (const LineEnd& line : cases) {
    const host::FrameBuffer frame = ScreenAfter(line.folder, line.keys);
    const auto runs = InkRuns(frame, line.x1, line.x2, line.y1, line.y2, line.colour);
    // Stops here when the line was not found, as `back()` needs at least one run.
    ASSERT_FALSE(runs.empty()) << line.folder << " " << line.what;
    EXPECT_LT(runs.back().second, line.before) << line.folder << " " << line.what;
  }
}

TEST(FixedTexts, TheHuepixMenuNumbersStandBetweenTheirBrackets) {
  // "F4 Modi 1 (  )  F8 Modi 5 (  )": two-digit mode numbers drawn at x = 75 and 169.
  const host::FrameBuffer frame = ScreenAfter("huepix-27-33-36-17-18-43-74", "");
  const int white = 15;
  const int green = 10;
  for (int slot : {75, 169}) {
    const auto digits = InkRuns(frame, slot, slot + 20, 100, 110, green);
    ASSERT_EQ(digits.size(), 2U) << slot;
    // The window opens 8 columns before the slot and closes 8 after the last digit, so it follows
    // the width of the number. White keeps the green digits out of the runs.
    const auto brackets = InkRuns(frame, slot - 8, digits.back().second + 8, 100, 110, white);
    ASSERT_EQ(brackets.size(), 2U) << slot << ": ( and )";
    // Demands an empty column between bracket and digit: with the first digit at 75 the bracket
    // must end at 73 or earlier. The check on the right side mirrors this.
    EXPECT_LT(brackets.front().second, digits.front().first - 1) << slot << ": ( before";
    EXPECT_GT(brackets.back().first, digits.back().second + 1) << slot << ": ) after";
  }
}

}  // namespace
}  // namespace references
