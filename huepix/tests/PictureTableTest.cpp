// Every key of the key table with a screen of its own: typed headless in the menu, the key draws
// that screen, and the export lists it. The key loop and the export dispatch from this same
// table, so the test holds by construction except for each key's name against its byte and the
// screen kind; which keys there must be is the export's key oracle's part (ProgramExportsTest).
#include <gtest/gtest.h>

#include <algorithm>

#include "huepix/PictureCatalogue.h"
#include "huepix/PictureTable.h"
#include "huepix/tests/HuePixRun.h"
#include "platform/host/KeyScript.h"
#include "platform/host/testing/SameScreen.h"

namespace huepix::testing {
namespace {

const std::vector<std::string> kWords = {"27", "33", "36", "17", "18", "43", "74"};

// The program start up to the font, then the row's slot and screen called directly.
launcher::RunResult DrawnDirectly(const KeyRow& row) {
  return launcher::RunHeadless(kWords, [&](kernel::Kernel& kernel, console::Console& console) {
    HuePix program(kernel, console);
    program.ReadModeParameters();
    kernel.RegisterBGIfont(graphics::SmallFontImage());
    if (row.slot != 0) program.RequestedMode = program.ModeSlots[row.slot - 1];
    (program.*row.screen)();
  });
}

TEST(PictureTable, EveryKeyWithAScreenDrawsItAndTheExportListsIt) {
  const std::vector<exporter::CataloguePicture> catalogue = PictureCatalogue(kWords);
  for (const KeyRow& row : kKeyTable) {
    SCOPED_TRACE(row.key);
    const std::optional<std::vector<std::uint8_t>> bytes = host::KeyTokenBytes(row.key);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->back(), row.code) << "the key's name and its code byte differ";
    if (row.name.empty()) continue;

    std::vector<std::string> args = kWords;
    args.insert(args.begin(), "--keys=" + std::string(row.key));
    const launcher::RunResult typed = RunHuePix(args);
    const launcher::RunResult drawn = DrawnDirectly(row);
    EXPECT_EQ(typed.exitCode, drawn.exitCode);
    EXPECT_TRUE(host::testing::SameScreen(typed.screen, drawn.screen))
        << "the key draws another screen";
    EXPECT_EQ(typed.screen.mode == host::VideoMode::Text, row.shows == ScreenKind::Text);

    const auto listed = std::count_if(
        catalogue.begin(), catalogue.end(), [&](const exporter::CataloguePicture& picture) {
          return picture.name == row.name && picture.drawings.size() == 1 &&
                 picture.drawings.front().keys == row.key;
        });
    EXPECT_EQ(listed, 1) << "the export does not list it once";
  }
}

}  // namespace
}  // namespace huepix::testing
