/*
 * Checks how a picture's fit to a display mode is classified and how the report words it. The
 * first test calls FitOf on single cases; the others fill a DisplayModes by hand and compare the
 * report's text, so spacing and line order count too.
 */
#include <gtest/gtest.h>

#include "platform/host/DisplayModesReport.h"

namespace host {
namespace {

TEST(DisplayModesReport, NativeWholeFactorOrStretched) {
  struct Case {
    PictureSize picture;
    PictureShowing showing;
    ModeFit fit;
    int factor;
  };
  // The fit follows the shown area, not the mode: 640 x 480 in a 1920 x 1440 area is 3 times both
  // ways, though the mode is 2560 wide. In the last case the mode is exactly twice 640 x 350, but
  // the area is 960 high, about 2.74 times, so it is stretched.
  const std::vector<Case> cases = {
      {{640, 480}, {{640, 480, 60}, 640, 480}, ModeFit::Native, 1},
      {{1280, 1024}, {{1280, 1024, 60}, 1280, 1024}, ModeFit::Native, 1},
      {{640, 480}, {{1280, 960, 60}, 1280, 960}, ModeFit::WholeFactor, 2},
      {{640, 480}, {{1920, 1440, 60}, 1920, 1440}, ModeFit::WholeFactor, 3},
      {{640, 480}, {{2560, 1440, 60}, 1920, 1440}, ModeFit::WholeFactor, 3},  // 4:3 area, borders
      {{640, 480}, {{800, 600, 60}, 800, 600}, ModeFit::Stretched, 1},
      {{320, 200}, {{640, 480, 60}, 640, 480}, ModeFit::Stretched, 1},  // 2 across, 2.4 down
      {{640, 350}, {{1280, 700, 0}, 1280, 960}, ModeFit::Stretched, 1},
  };
  for (const Case& c : cases) {
    const ModeFitting fitting = FitOf(c.picture, c.showing);
    EXPECT_EQ(fitting.fit, c.fit) << c.picture.width << "x" << c.picture.height << " in "
                                  << c.showing.mode.width << "x" << c.showing.mode.height;
    EXPECT_EQ(fitting.factor, c.factor);
  }
}

TEST(DisplayModesReport, ListsTheOfferedModesAndEveryDriverMode) {
  const std::vector<PictureSize> driver = {{320, 200}, {640, 480}, {1280, 1024}};
  DisplayModes modes;
  modes.display = "0 (bench monitor)";
  // The rate 0 of the second mode is left out of the expected text.
  modes.offered = {{1280, 1024, 60}, {1280, 960, 0}, {640, 480, 60}};
  // One showing for each driver mode, in the same order.
  modes.showings = {
      {{640, 480, 60}, 640, 480}, {{640, 480, 60}, 640, 480}, {{1280, 1024, 60}, 1280, 1024}};
  EXPECT_EQ(DisplayModesReport("VGA256", driver, modes),
            "Display 0 (bench monitor) offers:\n"
            "  1280x1024 60 Hz, 1280x960, 640x480 60 Hz\n"
            "Modes of the driver VGA256 in full screen:\n"
            "   1   320 x 200   stretched to 640 x 480 in 640x480 60 Hz\n"
            "   2   640 x 480   native\n"
            "   3  1280 x 1024  native\n");
}

TEST(DisplayModesReport, FreeFormatModesShowTheDisplaysOwnSize) {
  // The free-format mode asks as 0 x 0; the display answers with its size.
  const std::vector<PictureSize> driver = {{640, 480}, {0, 0}};
  DisplayModes modes;
  modes.display = "0 (panel)";
  modes.offered = {{3840, 2160, 60}, {1920, 1080, 60}};
  // The report prints this size in place of the driver's 0 x 0.
  modes.freeFormat = {3840, 2160};
  modes.showings = {{{1920, 1080, 60}, 1440, 1080}, {{3840, 2160, 60}, 3840, 2160}};
  EXPECT_EQ(DisplayModesReport("VGA256", driver, modes),
            "Display 0 (panel) offers:\n"
            "  3840x2160 60 Hz, 1920x1080 60 Hz\n"
            "Modes of the driver VGA256 in full screen:\n"
            "   1   640 x 480   stretched to 1440 x 1080 in 1920x1080 60 Hz\n"
            "   2  3840 x 2160  native (free format: the display's size)\n");
  // A display beyond the bound shows the largest size centred.
  modes.freeFormat = {7680, 4320};
  // The area is narrower than the mode by 2560 pixels, so the picture is centred and not native.
  modes.showings[1] = {{10240, 4320, 30}, 7680, 4320};
  EXPECT_NE(DisplayModesReport("VGA256", driver, modes)
                .find("   2  7680 x 4320  1:1, centred in 10240x4320 30 Hz (free format"),
            std::string::npos);
}

}  // namespace
}  // namespace host
