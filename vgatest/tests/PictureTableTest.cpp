// Every row of the picture table: its key typed headless draws its picture, in the row's mode,
// and the export lists it under the row's key and name. The key loop and the export dispatch
// from this same table, so "draws its picture" and "lists it" hold by construction: what this
// test adds is that the key's name gives the row's byte, and the screen and size against the
// driver's mode. Which keys the table must hold is the oracles' part: kKeyRows in KeyLoopTest
// and the export's key oracle in ProgramExportsTest.
#include <gtest/gtest.h>

#include <algorithm>

#include "graphics/GraphicsProgram.h"
#include "platform/host/KeyScript.h"
#include "vgatest/PictureCatalogue.h"
#include "vgatest/PictureTable.h"
#include "vgatest/tests/VgaTestRun.h"

namespace vgatest::testing {
namespace {

// The program start up to the start picture, then the row's picture called directly.
launcher::RunResult DrawDirectly(const PictureRow& row, Build build) {
  return launcher::RunHeadless({}, [&](kernel::Kernel& kernel, console::Console& console) {
    VgaTest program(kernel, console, TextsOf(build));
    program.RegisterFonts();
    program.OpenGraphics(4);
    program.StartPicture();
    (program.*row.picture)();
  });
}

TEST(PictureTable, EveryRowsKeyDrawsItsPictureAndTheExportListsIt) {
  const std::vector<exporter::CataloguePicture> catalogue = PictureCatalogue({});
  for (const Build build : {Build::English, Build::German}) {
    for (const PictureRow& row : kPictureTable) {
      SCOPED_TRACE(row.key);
      const std::optional<std::vector<std::uint8_t>> bytes = host::KeyTokenBytes(row.key);
      ASSERT_TRUE(bytes);
      EXPECT_EQ(bytes->back(), row.code) << "the key's name and its code byte differ";

      const launcher::RunResult typed = RunVgaTest(std::string(row.key), build);
      const launcher::RunResult drawn = DrawDirectly(row, build);
      EXPECT_EQ(typed.exitCode, drawn.exitCode);
      EXPECT_TRUE(SameScreen(typed.screen, drawn.screen)) << "the key draws another picture";
      if (row.shows == ScreenKind::Text) {
        EXPECT_EQ(typed.screen.mode, host::VideoMode::Text);
      } else {
        const kernel::ModeEntry& mode =
            graphics::Oak16DriverImage().modes[static_cast<std::size_t>(row.mode - 1)];
        EXPECT_EQ(typed.screen.mode, host::VideoMode::Graphics);
        EXPECT_EQ(typed.screen.graphics.width, mode.width);
        EXPECT_EQ(typed.screen.graphics.height, mode.height);
      }

      const auto listed = std::count_if(
          catalogue.begin(), catalogue.end(), [&](const exporter::CataloguePicture& picture) {
            return picture.name == row.name && picture.drawings.size() == 1 &&
                   picture.drawings.front().keys == row.key && picture.running == row.running;
          });
      EXPECT_EQ(listed, 1) << "the export does not list it once";
    }
  }
}

}  // namespace
}  // namespace vgatest::testing
