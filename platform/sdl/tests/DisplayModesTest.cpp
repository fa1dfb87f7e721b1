// --list-modes through SDL, on the dummy video driver (one display with one mode, 1024 x 768).
#include <gtest/gtest.h>

#include <vector>

#include "platform/host/DisplayModes.h"
#include "platform/host/DisplayModesReport.h"
#include "platform/sdl/tests/DummyDisplay.h"

namespace sdl {
namespace {

TEST(DisplayModes, OfferedModesAndHowEachPictureSizeIsShown) {
  testing::UseDummyDrivers();
  const std::vector<host::PictureSize> pictures = {{1024, 768}, {512, 384}, {640, 480}};
  // With only one mode to offer, both settings must give the same answer, so one set of
  // expectations serves both passes.
  for (const bool noModeset : {false, true}) {
    host::HostOptions options;
    options.noModeset = noModeset;
    std::string whyNot;
    const std::optional<host::DisplayModes> modes =
        host::QueryDisplayModes(options, "sdl_tests", pictures, whyNot);
    ASSERT_TRUE(modes) << whyNot;
    EXPECT_EQ(modes->offered, (std::vector<host::DisplayMode>{{1024, 768, 0}}));
    // The loop below indexes showings by picture, so a size mismatch has to stop the test here.
    ASSERT_EQ(modes->showings.size(), pictures.size());
    // In picture order: 1024 x 768 is the mode itself, 512 x 384 doubles exactly to it (factor 2),
    // and 640 x 480 would need 1.6, which is no whole number.
    const std::vector<host::ModeFit> fits = {host::ModeFit::Native, host::ModeFit::WholeFactor,
                                             host::ModeFit::Stretched};
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      EXPECT_EQ(modes->showings[i].mode, (host::DisplayMode{1024, 768, 0}));
      EXPECT_EQ(host::FitOf(pictures[i], modes->showings[i]).fit, fits[i]) << i;
    }
    EXPECT_EQ(host::FitOf(pictures[1], modes->showings[1]).factor, 2);
  }
}

TEST(DisplayModes, ADisplayThatIsNotThereIsNoDisplay) {
  testing::UseDummyDrivers();
  host::HostOptions options;
  options.display = 3;
  std::string whyNot;
  EXPECT_FALSE(host::QueryDisplayModes(options, "sdl_tests", {}, whyNot));
  // The first 0 is the number to pass to --display, the quoted one the monitor's name.
  EXPECT_EQ(whyNot, "--display=3 is not there: the only monitor is --display=0 \"0\"");
}

}  // namespace
}  // namespace sdl
