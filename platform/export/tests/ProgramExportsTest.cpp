// Whole exports of the three programs: what they write, the contact sheet, the stills of the
// running pictures, pictures the command line rules out, and exporting again.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "platform/export/tests/ProgramExports.h"
#include "platform/host/testing/PngFile.h"
#include "platform/host/testing/TempFolder.h"

namespace exporter::testing {
namespace {

using host::testing::PngFile;
using host::testing::ReadPngFile;
using host::testing::ReadTextFile;
using host::testing::TempFolder;

std::set<std::string> FilesIn(const std::filesystem::path& folder) {
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    files.insert(entry.path().filename().string());
  }
  return files;
}

TEST(ProgramExports, EveryCataloguedPictureIsWrittenAndOnTheContactSheet) {
  struct Case {
    const Program& (*program)();
    std::vector<std::string> words;
    std::size_t pictures;
  };
  // vgatest: 34 pictures, two of them running (3 stills); svga: 24, the ten colour pictures in
  // 7 resolutions, the running lines as stills; huepix: 16.
  const std::vector<Case> cases = {{Vgatest, {}, 34 + 2 * 2},
                                   {Svga, {"4", "5", "6", "7"}, 14 + 10 * 7 + 2 * 7},
                                   {Huepix, {"1", "2", "3", "4", "5", "6", "6"}, 16}};
  const TempFolder folder;
  const std::regex name(R"(\d\d-[a-z0-9]+(-[a-z0-9]+)*-\d+x\d+\.png)");
  for (const Case& c : cases) {
    const std::string program(c.program().info.name);
    const ProgramExport exported = ExportInto(c.program(), folder.Path(), c.words);
    ASSERT_EQ(exported.pictures.size(), c.pictures) << program;
    std::set<std::string> expected = {"pictures.tsv"};
    for (const ExportedPicture& picture : exported.pictures) {
      ASSERT_FALSE(picture.file.empty()) << program << ": " << picture.failure;
      EXPECT_TRUE(std::regex_match(picture.file, name)) << picture.file;
      EXPECT_TRUE(expected.insert(picture.file).second) << "twice: " << picture.file;
      const std::optional<PngFile> png = ReadPngFile(folder / program / picture.file);
      ASSERT_TRUE(png) << picture.file;
      EXPECT_EQ(png->width, picture.planned.width) << picture.file;
      EXPECT_EQ(png->height, picture.planned.height) << picture.file;
      EXPECT_EQ(png->colourType, 3) << picture.file;  // indexed
      if (picture.planned.kind == ScreenKind::Text) {
        std::string txt = picture.file;
        txt.replace(txt.size() - 4, 4, ".txt");
        expected.insert(txt);
      }
    }
    EXPECT_EQ(FilesIn(folder / program), expected) << program;
  }

  const std::string sheet = ReadTextFile(folder / "index.html");
  for (const std::string program : {"vgatest", "svga", "huepix"}) {
    const ProgramExport exported = *ReadManifest(folder / program);
    for (const ExportedPicture& picture : exported.pictures) {
      EXPECT_NE(sheet.find("<img src=\"" + program + "/" + picture.file + "\""), sheet.npos)
          << picture.file;
    }
  }
  EXPECT_NE(sheet.find("<h2>svga 4 5 6 7</h2>"), sheet.npos);
  EXPECT_NE(sheet.find("keys <code>F2 Up Up</code>"), sheet.npos);
  EXPECT_NE(sheet.find("<a href=\"vgatest/28-alt-e-letters-e-720x400.txt\">text</a>"), sheet.npos);
  for (const std::string banned : {"<script", "http:", "https:", "src=\"/", "url("}) {
    EXPECT_EQ(sheet.find(banned), sheet.npos) << banned;
  }
}

// --size gives the free-format modes their size: the files drawn in them are named with it.
TEST(ProgramExports, FreeFormatPicturesTakeTheSizeOfSizeAndAreNamedWithIt) {
  const TempFolder folder;
  struct Case {
    const Program& (*program)();
    std::vector<std::string> words;
    std::size_t freeFormatFiles;  // pictures drawn in mode 20 or 26
  };
  // svga 20 20 20 20: F7, F8 and F9 in mode 20, and the ten colour pictures there once (the
  // running lines as three stills); huepix: F3 to F9 all in mode 26.
  const Case cases[] = {{Svga, {"20", "20", "20", "20"}, 3 + 9 + 3},
                        {Huepix, {"26", "26", "26", "26", "26", "26", "26"}, 7}};
  for (const Case& c : cases) {
    const std::string program(c.program().info.name);
    std::vector<std::string> args = {"--size=1920x1080"};
    args.insert(args.end(), c.words.begin(), c.words.end());
    const ProgramExport exported = ExportInto(c.program(), folder.Path(), args);
    ASSERT_FALSE(exported.pictures.empty()) << program;
    std::size_t panelFiles = 0;
    for (const ExportedPicture& picture : exported.pictures) {
      ASSERT_FALSE(picture.file.empty()) << program << ": " << picture.failure;
      if (picture.file.find("-1920x1080.png") == std::string::npos) continue;
      ++panelFiles;
      const std::optional<PngFile> png = ReadPngFile(folder / program / picture.file);
      ASSERT_TRUE(png) << picture.file;
      EXPECT_EQ(png->width, 1920) << picture.file;
      EXPECT_EQ(png->height, 1080) << picture.file;
    }
    EXPECT_EQ(panelFiles, c.freeFormatFiles) << program;
  }
}

int WhiteRowCount(const PngFile& png, int x, int firstRow, int lastRow, int& lowest) {
  int count = 0;
  for (int y = firstRow; y <= lastRow; ++y) {
    if (png.At(x, y) == 15) {
      ++count;
      lowest = y;
    }
  }
  return count;
}

// The stills show the running pictures after 0, 120 and 240 passes of their loops.
TEST(ProgramExports, StillsOfRunningPicturesAreCountedInPasses) {
  const TempFolder folder;
  const ProgramExport vgatest = ExportInto(Vgatest(), folder.Path(), {});
  const ProgramExport svga = ExportInto(Svga(), folder.Path(), {"4", "5", "6", "7"});
  const auto read = [&](const ProgramExport& exported, const std::string& name) {
    const ExportedPicture* picture = FindPicture(exported, name);
    return picture ? ReadPngFile(folder / exported.program / picture->file) : std::nullopt;
  };
  for (const int passes : {0, 120, 240}) {
    const std::string after = "-after-" + std::to_string(passes) + "-passes-";
    // The running bar's lead row starts at 90 and moves one row per pass; the tail 82 behind.
    const std::optional<PngFile> bar = read(vgatest, "alt-b-running-bar" + after + "640x480");
    ASSERT_TRUE(bar);
    int lowest = 0;
    EXPECT_EQ(WhiteRowCount(*bar, 320, 8, 473, lowest), std::min(passes + 1, 82)) << passes;
    EXPECT_EQ(lowest, 90 + passes);

    // The brightness picture sets colour 1 to the next of 64 grey levels in every pass.
    const std::optional<PngFile> brightness = read(vgatest, "f3-brightness" + after + "320x200");
    ASSERT_TRUE(brightness);
    const int level = passes % 64;
    EXPECT_EQ(brightness->palette[3], static_cast<std::uint8_t>((level * 255 + 31) / 63)) << passes;

    // The running lines lead at X / 5 (with a 5 ms wait per pass below 800 across, none above).
    for (const auto& [size, maxX] : {std::pair{"640x480", 639}, std::pair{"1024x768", 1023}}) {
      const std::optional<PngFile> lines =
          read(svga, "right-2-running-lines" + after + std::string(size));
      ASSERT_TRUE(lines) << size;
      int lead = 0;
      WhiteRowCount(*lines, maxX / 2, 8, lines->height - 9, lead);
      EXPECT_EQ(lead, maxX / 5 + passes) << size << " after " << passes;
    }
  }
}

// A slot the driver has no mode for is not drawn: the contact sheet shows its failure line.
TEST(ProgramExports, PicturesTheCommandLineRulesOutAreShownWithTheirFailureLine) {
  const TempFolder folder;
  const LauncherRun run =
      Launch(Huepix(), {"--export=" + folder.Path().string(), "--quiet", "1", "66"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  const ProgramExport exported = *ReadManifest(folder / "huepix");
  int ruledOut = 0;
  for (const ExportedPicture& picture : exported.pictures) {
    if (!picture.file.empty()) continue;
    ++ruledOut;
    EXPECT_TRUE(picture.expected);
    EXPECT_EQ(picture.failure,
              "Fehler bei der Initialisierung.:Invalid graphics mode for selected driver");
    EXPECT_EQ(picture.planned.width, 0);
  }
  EXPECT_EQ(ruledOut, 5);  // F5 to F9: slots 3 to 7 are 0
  const std::set<std::string> files = FilesIn(folder / "huepix");
  EXPECT_TRUE(files.contains("04-f4-colour-chart-640x350.png"));
  EXPECT_FALSE(files.contains("05-f5-colour-chart.png"));
  const std::string sheet = ReadTextFile(folder / "index.html");
  EXPECT_NE(sheet.find("<div class=\"failure\">Fehler bei der Initialisierung.:Invalid graphics "
                       "mode for selected driver</div><figcaption><b>09 colour-chart</b>"),
            sheet.npos);

  // Without mode numbers the programs show only their usage screen.
  for (const Program& (*program)() : {Svga, Huepix}) {
    const TempFolder usage;
    const ProgramExport alone = ExportInto(program(), usage.Path(), {});
    ASSERT_EQ(alone.pictures.size(), 1u);
    EXPECT_EQ(alone.pictures[0].file, "00-start-usage-720x400.png");
    EXPECT_NE(
        ReadTextFile(usage.Path() / std::string(program().info.name) / "00-start-usage-720x400.txt")
            .find("Weitere Angaben unter F2 im Programm"),
        std::string::npos);
  }
}

// A second export into the same folder replaces the files of the first and leaves other files
// and other programs' exports alone; the contact sheet shows every program in the folder.
TEST(ProgramExports, ExportingAgainReplacesTheFormerPictures) {
  const TempFolder folder;
  ExportInto(Huepix(), folder.Path(), {"1", "2", "3", "4", "5", "6", "6"});
  ExportInto(Svga(), folder.Path(), {"1"});
  std::ofstream(folder / "huepix" / "notes.txt") << "bench 3\n";
  ExportInto(Huepix(), folder.Path(), {"1", "66"});

  const std::set<std::string> files = FilesIn(folder / "huepix");
  EXPECT_FALSE(files.contains("08-f8-colour-chart-1280x1024.png"));
  EXPECT_TRUE(files.contains("04-f4-colour-chart-640x350.png"));
  EXPECT_TRUE(files.contains("notes.txt"));
  EXPECT_TRUE(files.contains("15-esc-closing-text-720x400.txt"));
  EXPECT_TRUE(std::filesystem::exists(folder / "svga" / "03-f3-raster-320x200.png"));
  const std::string sheet = ReadTextFile(folder / "index.html");
  EXPECT_NE(sheet.find("<h2>huepix 1 66</h2>"), sheet.npos);
  EXPECT_NE(sheet.find("<h2>svga 1</h2>"), sheet.npos);
  EXPECT_EQ(sheet.find("1280x1024"), sheet.npos);
}

}  // namespace
}  // namespace exporter::testing
