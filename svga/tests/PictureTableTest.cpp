// Every key of the key table with a screen of its own, and every raster and colour picture the
// arrow keys step through: typed headless, the key draws that picture, and the export lists it.
// The key loop and the export dispatch from these same tables, so the test holds by
// construction except for each key's name against its byte and the arrows' order; which keys
// and pictures there must be is the export's key oracle's part (ProgramExportsTest).
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/host/KeyScript.h"
#include "platform/host/testing/SameScreen.h"
#include "svga/PictureCatalogue.h"
#include "svga/PictureTable.h"
#include "svga/tests/RunSupport.h"

namespace svga {
namespace {

// Checks that two routes to one picture end alike: keys typed into a whole headless run, and the
// picture's member function called directly once graphics are open. Both routes return a run
// result, and ExpectSameRun compares the exit code and the screen. The first test walks the key
// table, the second the two lists behind the arrow keys. Table keys and colour pictures must also
// be found in the export catalogue exactly once. These words serve both kinds of run and the
// catalogue, so a difference cannot come from the parameters.
const std::vector<std::string> kWords = {"4", "51", "53", "54"};

launcher::RunResult Typed(const std::string& keys) {
  std::vector<std::string> args = kWords;
  // The option goes in front of the parameters: "F3" gives --keys=F3, 4, 51, 53, 54.
  args.insert(args.begin(), "--keys=" + keys);
  return RunSvga(args);
}

// The program start up to graphics, then the menu's mode and `picture` called directly.
launcher::RunResult DrawnDirectly(Picture picture) {
  return launcher::RunHeadless(kWords, [&](kernel::Kernel& kernel, console::Console& console) {
    Svga program(kernel, console);
    program.ReadParameters();
    kernel.RegisterBGIfont(graphics::TriplexFontImage());
    kernel.RegisterBGIfont(graphics::SmallFontImage());
    kernel.RegisterBGIfont(graphics::EuroFontImage());
    program.RequestedMode = 4;
    program.OpenGraphics(program.RequestedMode);
    (program.*picture)();
  });
}

void ExpectSameRun(const launcher::RunResult& typed, const launcher::RunResult& drawn) {
  EXPECT_EQ(typed.exitCode, drawn.exitCode);
  EXPECT_TRUE(host::testing::SameScreen(typed.screen, drawn.screen))
      << "the key draws another picture";
}

// The blank goes in only once there is text before it, so Up three times gives "Up Up Up" and zero
// times gives an empty script.
std::string Repeated(const std::string& key, std::size_t times) {
  std::string keys;
  for (std::size_t i = 0; i < times; ++i) keys += (keys.empty() ? "" : " ") + key;
  return keys;
}

TEST(PictureTable, EveryKeyWithAScreenDrawsItAndTheExportListsIt) {
  const std::vector<exporter::CataloguePicture> catalogue = PictureCatalogue(kWords);
  for (const KeyRow& row : kKeyTable) {
    SCOPED_TRACE(row.key);
    const std::optional<std::vector<std::uint8_t>> bytes = host::KeyTokenBytes(row.key);
    ASSERT_TRUE(bytes);
    // Only the last byte is compared, so a key that yields several bytes is judged by its final
    // one. The assertion before it ends the test if the token is unknown, because an empty
    // optional must not be read.
    EXPECT_EQ(bytes->back(), row.code) << "the key's name and its code byte differ";
    // A row without a name still has its code checked above, but has no picture to compare.
    if (row.name.empty()) continue;

    ExpectSameRun(Typed(std::string(row.key)), DrawnDirectly(row.action));
    const auto listed = std::count_if(
        catalogue.begin(), catalogue.end(), [&](const exporter::CataloguePicture& picture) {
          // The size test must stand before front(), which is undefined on an empty list.
          return picture.name == row.name && picture.drawings.size() == 1 &&
                 picture.drawings.front().keys == row.key;
        });
    EXPECT_EQ(listed, 1) << "the export does not list it once";
  }
}

TEST(PictureTable, TheArrowKeysStepThroughTheRasterAndColourLists) {
  const std::vector<exporter::CataloguePicture> catalogue = PictureCatalogue(kWords);
  // The index counts key presses, so it starts at 1 while the list starts at 0: three presses of
  // Up must draw kRasterPictures[2].
  for (std::size_t index = 1; index <= kRasterPictures.size(); ++index) {
    SCOPED_TRACE("raster picture " + std::to_string(index));
    ExpectSameRun(Typed(Repeated("Up", index)), DrawnDirectly(kRasterPictures[index - 1]));
  }
  for (std::size_t index = 1; index <= kColourPictures.size(); ++index) {
    const ColourRow& row = kColourPictures[index - 1];
    SCOPED_TRACE(row.name);
    const std::string keys = Repeated("Right", index);
    ExpectSameRun(Typed(keys), DrawnDirectly(row.picture));
    const auto listed = std::count_if(
        catalogue.begin(), catalogue.end(), [&](const exporter::CataloguePicture& picture) {
          return picture.name == row.name && picture.running == row.running &&
                 std::any_of(picture.drawings.begin(), picture.drawings.end(),
                             [&](const exporter::PictureDrawing& drawing) {
                               // An entry may be reached by other keys first, so a matching ending
                               // is enough. The blank in front keeps the match at the start of a
                               // key name. "Right Right" also ends in " Right", which is why the
                               // name and the running flag are compared too.
                               return drawing.keys == keys || drawing.keys.ends_with(" " + keys);
                             });
        });
    EXPECT_EQ(listed, 1) << "the export does not list it once";
  }
}

}  // namespace
}  // namespace svga
