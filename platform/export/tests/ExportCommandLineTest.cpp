// --export through the launcher: options that do not go with it, the progress line, and the
// exit codes of an export that goes wrong.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/export/tests/ProgramExports.h"
#include "platform/host/testing/TempFolder.h"

namespace exporter::testing {
namespace {

using host::testing::ReadTextFile;
using host::testing::TempFolder;

TEST(ExportCommandLine, OptionsThatDoNotGoWithTheExportGiveExitCode2) {
  const TempFolder folder;
  const std::string exportTo = "--export=" + folder.Path().string();
  // Each case pairs the arguments with the expected message, without the help hint that ends them
  // all. The first five clash with --export; the last three need it and lack it.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{exportTo, "--keys=F1"}, "vgatest: --export types its own keys; leave out --keys"},
      {{exportTo, "--keys-file=-"}, "vgatest: --export types its own keys; leave out --keys-file"},
      {{exportTo, "--window"},
       "vgatest: --export and --window do not go together: --export shows nothing on the "
       "display"},
      {{exportTo, "--shots=/tmp/x"},
       "vgatest: --export writes its own pictures; leave out --shots"},
      {{exportTo, "--list-modes"}, "vgatest: --export and --list-modes do not go together"},
      {{"--scale=2"}, "vgatest: --scale goes with --export"},
      {{"--export-rgb", "--headless"}, "vgatest: --export-rgb goes with --export"},
      {{"--aspect=4:3"}, "vgatest: --aspect goes with --export"},
  };
  for (const auto& [args, line] : cases) {
    const LauncherRun run = Launch(Vgatest(), args);
    EXPECT_EQ(run.exitCode, 2) << line;
    // Compared whole, so a second line or a progress line on stderr would fail as well.
    EXPECT_EQ(run.err, line + " (see --help)\n");
    EXPECT_EQ(run.out, "");
  }
  // The refusal has to come before the export puts anything into its folder.
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST(ExportCommandLine, ProgressLineOnStderrUnlessQuiet) {
  const TempFolder folder;
  const std::string exportTo = "--export=" + folder.Path().string();
  // These words give a catalogue of 16 pictures. done * 4 / 16 first changes at 4, so the line
  // after picture 0 is picture 4, and those for 1 to 3 stay out.
  const LauncherRun loud = Launch(Huepix(), {exportTo, "1", "2", "3", "4", "5", "6", "6"});
  EXPECT_EQ(loud.exitCode, 0);
  EXPECT_EQ(loud.out, "");  // the program's text screens are not echoed
  // Not a terminal: a line at each quarter and no carriage returns.
  EXPECT_EQ(loud.err.find("huepix: picture 0 of 16\nhuepix: picture 4 of 16\n"), 0u);
  // The summary follows straight after the last picture line. The check stops at "in ", leaving
  // the rest of that line open.
  EXPECT_NE(loud.err.find("huepix: picture 16 of 16\nhuepix: 16 pictures in "), loud.err.npos);
  EXPECT_EQ(loud.err.find('\r'), loud.err.npos);
  EXPECT_EQ(loud.err.back(), '\n');

  // Runs into the folder of the export above, so --quiet must also hold where files are already
  // there.
  const LauncherRun quiet = Launch(Huepix(), {exportTo, "--quiet", "1", "66"});
  EXPECT_EQ(quiet.exitCode, 0);
  EXPECT_EQ(quiet.err, "");
}

TEST(ExportCommandLine, AFolderThatCannotBeMadeGivesExitCode2) {
  const TempFolder folder;
  // A plain file stands where the folder should go, so creating the folder fails whatever the
  // user's rights.
  std::ofstream(folder / "file") << "x";
  const LauncherRun run = Launch(Huepix(), {"--export=" + (folder / "file").string(), "1"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err.rfind("huepix: cannot create the export folder ", 0), 0u) << run.err;
}

TEST(ExportCommandLine, APictureTooLargeToWriteIsRefusedBeforeAnythingIsDrawn) {
  const TempFolder folder;
  // Scale 16 turns 640 into 10240, and 1:100 makes the height a hundred times the width, 1024000,
  // which is over the limit of 1000000.
  const LauncherRun run = Launch(
      Svga(), {"--export=" + folder.Path().string(), "--scale=16", "--aspect=1:100", "4", "5"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(
      run.err.rfind("svga: 640x480 would be written as 10240x1024000, over 1000000 pixels", 0), 0U)
      << run.err;
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

// A catalogue that says something else than the program draws: the export names the picture
// on stderr, shows it on the contact sheet and ends with exit code 1.
TEST(ExportCommandLine, PicturesNotDrawnAsCataloguedGiveExitCode1) {
  // Ignores the words and the size it is handed and returns the same five entries each time: the
  // first matches what the program draws, the other four do not.
  const auto catalogue = [](std::span<const std::string>, host::PictureSize) {
    return std::vector<CataloguePicture>{
        {"start", "menu", ScreenKind::Graphics, {{"", 320, 200}}},         // right
        {"f1", "help", ScreenKind::Graphics, {{"F1", 640, 480}}},          // 320 x 200
        {"f3", "colour-chart", ScreenKind::Graphics, {{"F3", 0, 0}}},      // slot 1 is mode 1
        {"f2", "mode-list-1", ScreenKind::Text, {{"F2", 720, 400}}},       // graphics
        {"f4", "colour-chart", ScreenKind::Graphics, {{"F4", 640, 400}}},  // slot 2 is 0
    };
  };
  // The real program body under its usual name, so folder and message prefix stay the same and
  // only the catalogue is wrong.
  const Program program{{"huepix", "", catalogue}, Huepix().body};
  const TempFolder folder;
  const LauncherRun run =
      Launch(program, {"--export=" + folder.Path().string(), "--quiet", "1", "0"});
  EXPECT_EQ(run.exitCode, 1);
  // All four lines come from one run, in catalogue order, so a mismatch does not stop the export.
  // Numbers count from 00, and an entry of size 0x0 gets no size in its name. The last line
  // carries the program's own failure text in place of a size.
  EXPECT_EQ(run.err,
            "huepix: 01-f1-help-640x480: drawn as picture 320x200, not as catalogued (640x480)\n"
            "huepix: 02-f3-colour-chart: drawn as picture 320x200, not as catalogued (0x0)\n"
            "huepix: 03-f2-mode-list-1-720x400: drawn as picture 320x200, not as catalogued "
            "(720x400)\n"
            "huepix: 04-f4-colour-chart-640x400: Fehler bei der Initialisierung.:Invalid graphics "
            "mode for selected driver\n");
  // The picture that matches its entry is kept although the export ends with exit code 1.
  EXPECT_TRUE(std::filesystem::exists(folder / "huepix" / "00-start-menu-320x200.png"));
  EXPECT_NE(ReadTextFile(folder / "index.html").find("not as catalogued (640x480)"),
            std::string::npos);
}

}  // namespace
}  // namespace exporter::testing
