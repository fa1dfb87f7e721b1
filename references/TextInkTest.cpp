// Every text that every program's catalogue draws, judged at the moment it is drawn: its ink
// stays on the screen, the same character at the same size and direction draws the same pixels
// everywhere in one picture, and from size 4 up no two letters of a word touch.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "references/ReferencePrograms.h"
#include "references/TextInkChecker.h"

namespace references {
namespace {

class TextInk : public ::testing::TestWithParam<ReferenceProgram> {};

TEST_P(TextInk, EveryDrawnTextStaysOnTheScreenKeepsItsPixelsAndItsLettersApart) {
  TextInkChecker checker(StrokedAtSizeFourAndUp);
  kernel::SetTextProbe(&checker);
  DrawReferencePictures(GetParam(), [&](const DrawnPicture& picture) {
    checker.PictureDrawn(GetParam().folder + "/" + picture.name);
  });
  kernel::SetTextProbe(nullptr);
  EXPECT_GT(checker.GlyphsSeen(), 100) << "the probe saw the texts";
  std::string report;
  for (const std::string& fault : checker.Faults()) report += fault + "\n";
  EXPECT_TRUE(checker.Faults().empty()) << checker.Faults().size() << " faults:\n" << report;
}

INSTANTIATE_TEST_SUITE_P(Programs, TextInk, ::testing::ValuesIn(ReferencePrograms()),
                         [](const auto& test) {
                           // GoogleTest accepts only letters, digits and underscores in parameter
                           // names, so the hyphens of folder names are replaced.
                           std::string name = test.param.folder;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace references
