// The sizes and file names the export plans, and how it spreads pixels.
#include <gtest/gtest.h>

#include "platform/export/ExportPlan.h"
#include "platform/export/PictureForm.h"

namespace exporter {
namespace {

// The written size is the smallest whole multiple of the aspect ratio that covers the scaled
// picture, so neither side ever shrinks. 1280x1024 at 4:3 needs 320 units across but 342 down
// (1024 / 3 rounded up), which gives 1368x1026. Without an aspect ratio only the scale counts.
TEST(ExportForm, WrittenSizes) {
  struct Case {
    ImageSize picture;
    PictureForm form;
    ImageSize written;
  };
  const std::vector<Case> cases = {
      {{640, 480}, {}, {640, 480}},
      {{320, 200}, {false, 2, {}}, {640, 400}},
      {{640, 350}, {false, 1, host::AspectRatio{4, 3}}, {640, 480}},
      {{320, 200}, {false, 3, host::AspectRatio{4, 3}}, {960, 720}},
      {{720, 400}, {true, 1, host::AspectRatio{4, 3}}, {720, 540}},
      {{1280, 1024}, {false, 1, host::AspectRatio{4, 3}}, {1368, 1026}},  // a taller shape
      {{640, 480}, {false, 1, host::AspectRatio{16, 9}}, {864, 486}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WrittenSize(c.picture, c.form), c.written)
        << c.picture.width << "x" << c.picture.height;
  }
}

TEST(ExportForm, WholeScalesRepeatEveryPixelAlike) {
  for (const int scale : {1, 2, 3, 16}) {
    // At a whole scale the source index is plain division: at scale 3, written pixels 0 to 2 all
    // show source pixel 0.
    for (int d = 0; d < 200 * scale; ++d) EXPECT_EQ(SourcePixel(d, 200 * scale, 200), d / scale);
  }
  // Stretching 350 rows to 480 shows every row once or twice, the first and last at the edges.
  int twice = 0;
  for (int d = 1; d < 480; ++d) {
    const int step = SourcePixel(d, 480, 350) - SourcePixel(d - 1, 480, 350);
    // A step of 2 would drop a source row and a negative one would run backwards.
    ASSERT_TRUE(step == 0 || step == 1);
    twice += step == 0;
  }
  // Of the 479 steps, 349 must advance to get from row 0 to row 349, which leaves 130 repeats.
  // With the last row checked below, this count also pins the first row to 0.
  EXPECT_EQ(twice, 130);
  EXPECT_EQ(SourcePixel(479, 480, 350), 349);
}

TEST(ExportForm, PlanNumbersFilesInCatalogueOrderAndSplitsRunningPicturesIntoStills) {
  // The 0x0 screen is there for the stem that ends without a size.
  std::vector<CataloguePicture> catalogue = {
      {"start", "menu", ScreenKind::Graphics, {{"", 320, 200}}},
      {"right-2",
       "running-lines",
       ScreenKind::Graphics,
       {{"F3 Right Right", 320, 200, 5}, {"F9 Right Right", 1280, 1024, 0}},
       true},
      {"f5", "colour-chart", ScreenKind::Graphics, {{"F5", 0, 0}}},
  };
  const std::vector<PlannedPicture> plan = PlanExport(catalogue, 240);
  std::vector<std::string> stems;
  // The stem's number is the catalogue entry's index, so all six stills of the second entry share
  // 01.
  for (const PlannedPicture& planned : plan) stems.push_back(FileStem(planned, catalogue.size()));
  EXPECT_EQ(stems, (std::vector<std::string>{
                       "00-start-menu-320x200",
                       "01-right-2-running-lines-after-0-passes-320x200",
                       "01-right-2-running-lines-after-120-passes-320x200",
                       "01-right-2-running-lines-after-240-passes-320x200",
                       "01-right-2-running-lines-after-0-passes-1280x1024",
                       "01-right-2-running-lines-after-120-passes-1280x1024",
                       "01-right-2-running-lines-after-240-passes-1280x1024",
                       "02-f5-colour-chart",
                   }));
  EXPECT_EQ(plan[1].keys, "F3 Right Right wait=0");
  // 120 passes of 5 ms after a first key test at 5 ms: end between the tests at 600 and 605 ms.
  EXPECT_EQ(plan[2].keys, "F3 Right Right wait=602");
  // The highest index sets the digits, with at least two: 100 entries end at 99, 101 at 100.
  EXPECT_EQ(FileStem(plan[0], 100), "00-start-menu-320x200");  // 00 to 99
  EXPECT_EQ(FileStem(plan[0], 101), "000-start-menu-320x200");
  EXPECT_EQ(PictureName(plan[1]), "right-2-running-lines-after-0-passes-320x200");  // no index
}

}  // namespace
}  // namespace exporter
