// Whole exports of the three programs: what they write, the contact sheet, the stills of the
// running pictures, pictures the command line rules out, and exporting again.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>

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

// The catalogue keys an export holds and how many files each gives, written as "key" (one file)
// or "key*n": an oracle written by hand, so that a picture added to or removed from a program's
// table fails here, by its key, until the oracle says so too.
std::map<std::string, std::size_t> OracleFiles(std::string_view oracle) {
  std::map<std::string, std::size_t> files;
  std::istringstream words{std::string(oracle)};
  for (std::string word; words >> word;) {
    const std::size_t star = word.find('*');
    files[word.substr(0, star)] = star == std::string::npos ? 1 : std::stoul(word.substr(star + 1));
  }
  return files;
}

void ExpectKeysOfOracle(const ProgramExport& exported, std::string_view oracle) {
  std::map<std::string, std::size_t> files;
  for (const ExportedPicture& picture : exported.pictures) ++files[picture.planned.key];
  const std::map<std::string, std::size_t> expected = OracleFiles(oracle);
  for (const auto& [key, count] : expected) {
    if (!files.contains(key)) ADD_FAILURE() << exported.program << ": no picture of key " << key;
  }
  for (const auto& [key, count] : files) {
    const auto oracled = expected.find(key);
    if (oracled == expected.end()) {
      ADD_FAILURE() << exported.program << ": key " << key << " is not in the oracle";
    } else {
      EXPECT_EQ(count, oracled->second) << exported.program << ": files of key " << key;
    }
  }
}

TEST(ProgramExports, EveryCataloguedPictureIsWrittenAndOnTheContactSheet) {
  struct Case {
    const Program& (*program)();
    std::vector<std::string> words;
    std::string_view oracle;
  };
  // vgatest: the start picture with its logo, every key of the table, the second F6; the two
  // running pictures as three stills. svga: the menu, the keys with a screen, the card pages,
  // the ten colour pictures in 7 resolutions, the running lines as stills. huepix: the menu,
  // the keys with a screen and the mode-list pages.
  const std::vector<Case> cases = {
      {Vgatest,
       {},
       "start f1 f2 f3*3 f4 f5 f6 f7 f8 f9 f10 alt-f1 alt-f2 alt-f3 alt-f4 alt-f5 alt-f6 alt-f7 "
       "alt-f8 alt-f9 alt-f10 alt-1 alt-2 alt-3 alt-4 alt-5 alt-6 alt-b*3 alt-e alt-h alt-m esc "
       "space f6-2"},
      {Svga,
       {"4", "5", "6", "7"},
       "start f1 f2 f3 f4 f5 f6 f7 f8 f9 f10 f2-up f2-up-2 right-1*7 right-2*21 right-3*7 "
       "right-4*7 right-5*7 right-6*7 right-7*7 right-8*7 right-9*7 right-10*7 esc"},
      {Huepix,
       {"1", "2", "3", "4", "5", "6", "6"},
       "start f1 f2 f3 f4 f5 f6 f7 f8 f9 f10 f2-up f2-up-2 f2-up-3 f2-up-4 esc"}};
  const TempFolder folder;
  const std::regex name(R"(\d\d-[a-z0-9]+(-[a-z0-9]+)*-\d+x\d+\.png)");
  for (const Case& c : cases) {
    const std::string program(c.program().info.name);
    const ProgramExport exported = ExportInto(c.program(), folder.Path(), c.words);
    ASSERT_FALSE(exported.pictures.empty()) << program;
    ExpectKeysOfOracle(exported, c.oracle);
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
  // A text screen links its .txt beside the image.
  const ProgramExport vgatest = *ReadManifest(folder / "vgatest");
  const ExportedPicture* letters = FindPicture(vgatest, "alt-e-letters-e-720x400");
  ASSERT_TRUE(letters);
  std::string txt = letters->file;
  txt.replace(txt.size() - 4, 4, ".txt");
  EXPECT_NE(sheet.find("<a href=\"vgatest/" + txt + "\">text</a>"), sheet.npos);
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
  const ExportedPicture* f4 = FindPicture(exported, "f4-colour-chart-640x350");
  ASSERT_TRUE(f4);
  EXPECT_TRUE(files.contains(f4->file));
  for (const std::string& file : files) EXPECT_EQ(file.find("-f5-"), file.npos) << file;
  const ExportedPicture* f9 = FindPicture(exported, "f9-colour-chart");
  ASSERT_TRUE(f9);
  const std::string number = FileStem(f9->planned, exported.pictures.size()).substr(0, 2);
  const std::string sheet = ReadTextFile(folder / "index.html");
  EXPECT_NE(sheet.find("<div class=\"failure\">Fehler bei der Initialisierung.:Invalid graphics "
                       "mode for selected driver</div><figcaption><b>" +
                       number + " colour-chart</b>"),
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
  const ProgramExport first =
      ExportInto(Huepix(), folder.Path(), {"1", "2", "3", "4", "5", "6", "6"});
  const ProgramExport svga = ExportInto(Svga(), folder.Path(), {"1"});
  std::ofstream(folder / "huepix" / "notes.txt") << "bench 3\n";
  const ProgramExport again = ExportInto(Huepix(), folder.Path(), {"1", "66"});
  const auto file = [](const ProgramExport& exported, std::string_view name) {
    const ExportedPicture* picture = FindPicture(exported, name);
    return picture ? picture->file : "(no " + std::string(name) + ")";
  };

  const std::set<std::string> files = FilesIn(folder / "huepix");
  EXPECT_FALSE(files.contains(file(first, "f8-colour-chart-1280x1024")));
  EXPECT_TRUE(files.contains(file(again, "f4-colour-chart-640x350")));
  EXPECT_TRUE(files.contains("notes.txt"));
  std::string closing = file(again, "esc-closing-text-720x400");
  closing.replace(closing.size() - 4, 4, ".txt");
  EXPECT_TRUE(files.contains(closing)) << closing;
  EXPECT_TRUE(std::filesystem::exists(folder / "svga" / file(svga, "f3-raster-320x200")));
  const std::string sheet = ReadTextFile(folder / "index.html");
  EXPECT_NE(sheet.find("<h2>huepix 1 66</h2>"), sheet.npos);
  EXPECT_NE(sheet.find("<h2>svga 1</h2>"), sheet.npos);
  EXPECT_EQ(sheet.find("1280x1024"), sheet.npos);
}

}  // namespace
}  // namespace exporter::testing
