// Exported pictures held pixel for pixel against the shots of the same keys.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string_view>

#include "platform/export/PictureForm.h"
#include "platform/export/tests/ProgramExports.h"
#include "platform/host/KeyScript.h"
#include "platform/host/testing/PngFile.h"
#include "platform/host/testing/TempFolder.h"

namespace exporter::testing {
namespace {

using host::testing::PngFile;
using host::testing::ReadPngFile;
using host::testing::ReadTextFile;
using host::testing::TempFolder;

// Sums the keys over the steps, since one step can hold several. `keys` must be a script that
// parses: the result is read without a check.
int KeyCount(const std::string& keys) {
  std::string error;
  const std::optional<host::KeyScript> script = host::ParseKeyScript(keys, error);
  int count = 0;
  for (const host::ScriptStep& step : script->steps) {
    count += static_cast<int>(step.keys.size());
  }
  return count;
}

// A headless run of the program with these keys and shots into `shots`.
void Shoot(const Program& program, const std::vector<std::string>& words, const std::string& keys,
           const std::filesystem::path& shots) {
  // The `--` ends the options, so the words after it reach the program as its own command words.
  std::vector<std::string> args = {"--keys=" + keys, "--shots=" + shots.string(), "--"};
  args.insert(args.end(), words.begin(), words.end());
  launcher::RunHeadless(args, program.body);
}

// An ASSERT here leaves only this function; the calling test goes on with its next check. The
// pixels are compared inside EXPECT_TRUE so that a mismatch prints the two paths and not both
// pixel arrays.
void ExpectSamePng(const std::filesystem::path& exported, const std::filesystem::path& shot) {
  const std::optional<PngFile> a = ReadPngFile(exported);
  const std::optional<PngFile> b = ReadPngFile(shot);
  ASSERT_TRUE(a && b) << exported << " / " << shot;
  EXPECT_EQ(a->width, b->width);
  EXPECT_EQ(a->height, b->height);
  EXPECT_EQ(a->colourType, b->colourType);
  EXPECT_EQ(a->palette, b->palette) << exported;
  EXPECT_TRUE(a->pixels == b->pixels) << exported << " differs from " << shot;
}

struct ShotCase {
  const Program& (*program)();
  std::vector<std::string> words;
  std::string name;    // PictureName
  bool programGoesOn;  // whether a key after the script still finds the picture
};

TEST(ExportAgainstShots, EachPictureIsTheShotOfItsKeys) {
  // Cases of one program must carry the same words. The export is made once a program, with the
  // words of its first case, while each shot run uses the words of its own case.
  const std::vector<ShotCase> cases = {
      {Vgatest, {}, "start-start-picture-with-logo-640x480", true},
      {Vgatest, {}, "alt-f3-combi-640x480", true},
      {Vgatest, {}, "f3-brightness-after-120-passes-320x200", true},
      {Vgatest, {}, "alt-b-running-bar-after-0-passes-640x480", true},
      {Vgatest, {}, "alt-b-running-bar-after-240-passes-640x480", true},
      {Vgatest, {}, "alt-e-letters-e-720x400", true},
      {Vgatest, {}, "f6-2-white-80-640x480", true},
      {Svga, {"4", "5", "6", "7"}, "f7-raster-800x600", true},
      {Svga, {"4", "5", "6", "7"}, "right-3-colour-bars-1024x768", true},
      {Svga, {"4", "5", "6", "7"}, "right-2-running-lines-after-120-passes-640x350", true},
      {Svga, {"4", "5", "6", "7"}, "right-2-running-lines-after-240-passes-1280x1024", true},
      {Svga, {"4", "5", "6", "7"}, "esc-closing-text-720x400", false},
      {Huepix, {"1", "2", "3", "4", "5", "6", "6"}, "f8-colour-chart-1280x1024", true},
      {Huepix, {"1", "2", "3", "4", "5", "6", "6"}, "f2-up-4-mode-list-5-320x200", true},
  };
  const TempFolder folder;
  std::map<std::string, ProgramExport> exports;
  // Numbers the shot folders across all cases, so no run finds the end.png or numbered shots of an
  // earlier one.
  int shotRun = 0;
  for (const ShotCase& c : cases) {
    const Program& program = c.program();
    const std::string name(program.info.name);
    // Exporting draws the whole catalogue, so the result is kept by program name and later cases
    // only look up their picture in it.
    if (!exports.contains(name)) exports[name] = ExportInto(program, folder.Path(), c.words);
    const ExportedPicture* picture = FindPicture(exports[name], c.name);
    ASSERT_NE(picture, nullptr) << c.name;
    const std::filesystem::path exported = folder.Path() / name / picture->file;
    const std::filesystem::path txt = std::filesystem::path(exported).replace_extension(".txt");

    const std::filesystem::path same = folder / ("shots" + std::to_string(++shotRun));
    // The keys come from the exported picture's own plan, not from the case, so the shot run types
    // just what the export says leads to this picture.
    Shoot(program, c.words, picture->planned.keys, same);
    ExpectSamePng(exported, same / "end.png");
    if (picture->planned.kind == ScreenKind::Text) {
      EXPECT_EQ(ReadTextFile(txt), ReadTextFile(same / "end.txt")) << c.name;
    }
    // A program that has ended reads no further key, so there is no later shot to compare; the
    // closing text is such a case.
    if (!c.programGoesOn) continue;
    // The key after the script is typed at the moment the export's run ended.
    const std::filesystem::path next = folder / ("shots" + std::to_string(++shotRun));
    // The extra Home gives the run one more key, whose shot shows the screen that key found. This
    // catches a picture that is right only because the run was ending.
    Shoot(program, c.words, picture->planned.keys + " Home", next);
    char shot[16];
    std::snprintf(shot, sizeof shot, "%04d.png", KeyCount(picture->planned.keys) + 1);
    // Shots are numbered by key from 1, so the extra key's shot is the key count plus one: a
    // script of two keys gives 0003.png, one without keys 0001.png.
    ExpectSamePng(exported, next / shot);
  }
}

// The export's RGB, scaled and stretched forms hold the same pixels as the indexed picture.
TEST(ExportAgainstShots, RgbScaledAndStretchedFormsSpreadTheIndexedPixels) {
  // Three exports of the same program, each in its own folder because the file names are the same
  // in all of them. The plain one is the reference for the other two.
  const TempFolder plain;
  const TempFolder rgbScaled;
  const TempFolder stretched;
  const ProgramExport exported = ExportInto(Vgatest(), plain.Path(), {});
  ExportInto(Vgatest(), rgbScaled.Path(), {"--export-rgb", "--scale=2"});
  ExportInto(Vgatest(), stretched.Path(), {"--aspect=4:3"});

  for (const std::string_view name :
       {"alt-5-test-card-640x350", "alt-3-test-card-320x200", "alt-h-letters-h-720x400"}) {
    const ExportedPicture* picture = FindPicture(exported, name);
    ASSERT_NE(picture, nullptr) << name;
    // The name from the plain export opens the file in all three folders, so this also fails if a
    // form option changes the file names.
    const std::string& file = picture->file;
    const std::optional<PngFile> source = ReadPngFile(plain / "vgatest" / file);
    const std::optional<PngFile> rgb = ReadPngFile(rgbScaled / "vgatest" / file);
    const std::optional<PngFile> wide = ReadPngFile(stretched / "vgatest" / file);
    ASSERT_TRUE(source && rgb && wide) << file;

    EXPECT_EQ(rgb->colourType, 2) << file;  // RGB, no palette
    ASSERT_EQ(rgb->width, source->width * 2);
    ASSERT_EQ(rgb->height, source->height * 2);
    // One flag for the whole picture keeps a wrong picture to a single failure; the outer loop
    // stops after the first row that differs.
    bool sameColours = true;
    for (int y = 0; y < rgb->height && sameColours; ++y) {
      for (int x = 0; x < rgb->width; ++x) {
        // At scale 2 each source pixel covers a 2 x 2 block, so output pixel (5, 3) must show
        // source pixel (2, 1). The indexed source gives a palette entry of three bytes, compared
        // with the three bytes of the RGB pixel.
        const std::size_t colour = source->At(x / 2, y / 2);
        const std::size_t at = (static_cast<std::size_t>(y) * rgb->width + x) * 3;
        for (std::size_t k = 0; k < 3; ++k) {
          sameColours = sameColours && rgb->pixels[at + k] == source->palette[colour * 3 + k];
        }
      }
    }
    EXPECT_TRUE(sameColours) << file;

    // 4:3 at the same width: every source row shown, in order, by one or two output rows.
    EXPECT_EQ(wide->colourType, 3) << file;
    EXPECT_EQ(wide->palette, source->palette);
    ASSERT_EQ(wide->width, source->width);
    // The width stays and the height follows from it: 640x350 becomes 640x480, 320x200 becomes
    // 320x240 and 720x400 becomes 720x540.
    ASSERT_EQ(wide->height, source->width * 3 / 4);
    const auto row = [](const PngFile& png, int r) {
      return std::vector<std::uint8_t>(
          png.pixels.begin() + static_cast<std::ptrdiff_t>(r) * png.width,
          png.pixels.begin() + static_cast<std::ptrdiff_t>(r + 1) * png.width);
    };
    // Starting at -1 makes the first output row show source row 0. Each later row may repeat the
    // last source row or move on by one, so none is skipped or shown out of order.
    int sourceRow = -1;
    for (int y = 0; y < wide->height; ++y) {
      const int shown = SourcePixel(y, wide->height, source->height);
      ASSERT_TRUE(shown == sourceRow || shown == sourceRow + 1) << file << " row " << y;
      sourceRow = shown;
      ASSERT_EQ(row(*wide, y), row(*source, shown)) << file << " row " << y;
    }
    // Steps of at most one could still stop short, so the last source row must have been reached.
    EXPECT_EQ(sourceRow, source->height - 1);
  }
}

// The free-format mode's pixels are square: --aspect stretches the 320 x 200 chart of slot 1 and
// leaves the 1920 x 1080 one of slot 2 (mode 26) as it is, in the file and in the manifest.
TEST(ExportAgainstShots, AspectLeavesTheFreeFormatPicturesAsTheyAre) {
  const TempFolder folder;
  const ProgramExport exported =
      ExportInto(Huepix(), folder.Path(), {"--size=1920x1080", "--aspect=4:3", "1", "26"});
  std::map<std::string, ImageSize> written;
  for (const ExportedPicture& picture : exported.pictures) written[picture.file] = picture.written;
  // 320 wide at 4:3 gives 320 * 3 / 4 = 240 rows. The 1920 wide chart would have 1440 rows if it
  // were stretched too.
  EXPECT_EQ(written["03-f3-colour-chart-320x200.png"], (ImageSize{320, 240}));
  EXPECT_EQ(written["04-f4-colour-chart-1920x1080.png"], (ImageSize{1920, 1080}));
  const std::optional<PngFile> chart =
      ReadPngFile(folder / "huepix" / "04-f4-colour-chart-1920x1080.png");
  ASSERT_TRUE(chart);
  EXPECT_EQ(chart->width, 1920);
  EXPECT_EQ(chart->height, 1080);
}

}  // namespace
}  // namespace exporter::testing
