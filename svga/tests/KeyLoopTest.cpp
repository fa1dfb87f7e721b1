// Whole runs on key scripts: the menu's first key, the key table, the arrow keys and the
// redraw of the arrow-chosen picture, the card screen's pages and the ways the program ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "svga/tests/RunSupport.h"

namespace svga {
namespace {

const std::vector<std::string> kTseng = {"4", "51", "53", "54"};

std::vector<std::string> Args(const std::string& keys, std::vector<std::string> words = kTseng) {
  words.insert(words.begin(), "--keys=" + keys);
  return words;
}

// What the screen shows at the end of a run, told apart by a few pixels.
enum class Shown {
  Menu,
  Help,
  CardPage1,
  CardPage2,
  CardPage3,
  Info,
  Raster,
  CentreGrid,
  RunningLines,
  WhiteField,
  Other
};

Shown ShownAtEnd(const launcher::RunResult& run) {
  const int corner = PixelAt(run, 0, 0);
  const int inside = PixelAt(run, 1, 1);
  if (corner == 7 && inside == 7) return Shown::Menu;
  if (corner == 14) return Shown::CardPage1;
  if (corner == 8 && inside == 8) return Shown::Info;
  if (corner == 15 && inside == 7) return Shown::Raster;
  if (corner == 15 && inside == 0 && PixelAt(run, 5, 5) == 15) return Shown::RunningLines;
  if (corner == 15 && inside == 15) return Shown::WhiteField;
  if (corner == 0 && PixelAt(run, run.screen.graphics.width / 2 - 1, 100) == 15) {
    return Shown::CentreGrid;
  }
  if (corner == 10) {
    // Help and the card pages 2 and 3 share the green border; page 2 lists rows down to y 445.
    if (PixelAt(run, 1, 1) == 0 && PixelAt(run, 639, 479) == 10) {
      bool textLow = false;
      bool textAtHelpTitle = false;
      for (int x = 20; x < 300; ++x) {
        for (int y = 300; y < 440; ++y) textLow = textLow || PixelAt(run, x, y) != 0;
        for (int y = 35; y < 45; ++y) textAtHelpTitle = textAtHelpTitle || PixelAt(run, x, y) == 7;
      }
      if (textAtHelpTitle) return Shown::Help;
      return textLow ? Shown::CardPage2 : Shown::CardPage3;
    }
  }
  return Shown::Other;
}

struct EndCase {
  std::string keys;
  Shown shown;
  int width;
};
void PrintTo(const EndCase& c, std::ostream* out) { *out << '"' << c.keys << '"'; }

class FinalScreenTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(FinalScreenTest, ShowsThePictureOfTheKeys) {
  const launcher::RunResult run = RunSvga(Args(GetParam().keys));
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(ShownAtEnd(run), GetParam().shown);
  EXPECT_EQ(run.screen.graphics.width, GetParam().width);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, FinalScreenTest,
    ::testing::Values(
        // The menu's first key: an extended key acts, a plain key is used up
        EndCase{"F3", Shown::Raster, 320}, EndCase{";", Shown::Menu, 640},
        EndCase{"a F3", Shown::Raster, 320}, EndCase{"F1", Shown::Help, 640},
        // Plain characters of the same code act like the key
        EndCase{"a ;", Shown::Help, 640}, EndCase{"a A", Shown::Raster, 800},
        EndCase{"a D", Shown::Info, 640}, EndCase{"F3 Space", Shown::Menu, 640},
        EndCase{"F3 Alt+D", Shown::Menu, 640}, EndCase{"F3 Esc", Shown::Menu, 640},
        EndCase{"F9 F8", Shown::Raster, 1024},
        // Up and Down start at either end and wrap
        EndCase{"Up", Shown::Raster, 320}, EndCase{"Down", Shown::Raster, 1280},
        EndCase{"Down Down", Shown::Raster, 1024}, EndCase{"Up Down", Shown::Raster, 1280},
        EndCase{"Down Up", Shown::Raster, 320}, EndCase{"a H a P", Shown::Raster, 1280},
        // Left and Right step through the colour pictures in the last raster's mode
        EndCase{"Right", Shown::CentreGrid, 640}, EndCase{"Left", Shown::WhiteField, 640},
        EndCase{"Right Left", Shown::WhiteField, 640},
        EndCase{"Left Right", Shown::CentreGrid, 640}, EndCase{"F7 Right", Shown::CentreGrid, 800},
        EndCase{"F8 Right", Shown::CentreGrid, 1024}, EndCase{"a M a K", Shown::WhiteField, 640},
        // After any other action the arrow-chosen picture is drawn again on top
        EndCase{"Right Right F5", Shown::RunningLines, 640},
        EndCase{"Right F1", Shown::CentreGrid, 640}, EndCase{"Up F1", Shown::Raster, 320},
        EndCase{"Right F9 F10", Shown::CentreGrid, 640}, EndCase{"Right Space", Shown::Menu, 640},
        EndCase{"Right F2", Shown::CardPage1, 640},
        // The card screen: Up and Down (H and P) page, Esc leads to the menu, all else waits
        EndCase{"F2 Down", Shown::CardPage3, 640}, EndCase{"F2 Up", Shown::CardPage2, 640},
        EndCase{"F2 Up Up Up", Shown::CardPage1, 640},
        EndCase{"F2 Down Down", Shown::CardPage2, 640}, EndCase{"F2 P", Shown::CardPage3, 640},
        EndCase{"F2 H", Shown::CardPage2, 640},
        EndCase{"F2 F1 Space Alt+X Right", Shown::CardPage1, 640},
        EndCase{"F2 Esc", Shown::Menu, 640}, EndCase{"Right F2 Esc a", Shown::Menu, 640},
        EndCase{"Right F2 Esc a F4", Shown::CentreGrid, 640}));

struct ExitCase {
  std::vector<std::string> args;
  int exitCode;
  host::VideoMode mode;
  int width;
};
void PrintTo(const ExitCase& c, std::ostream* out) {
  for (const std::string& arg : c.args) *out << arg << ' ';
}

class ExitTest : public ::testing::TestWithParam<ExitCase> {};

TEST_P(ExitTest, EndsWithItsCodeAndScreen) {
  const launcher::RunResult run = RunSvga(GetParam().args);
  EXPECT_EQ(run.exitCode, GetParam().exitCode);
  EXPECT_EQ(run.screen.mode, GetParam().mode);
  if (GetParam().mode == host::VideoMode::Graphics) {
    EXPECT_EQ(run.screen.graphics.width, GetParam().width);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, ExitTest,
    ::testing::Values(ExitCase{Args("Esc"), 0, host::VideoMode::Text, 0},
                      ExitCase{Args("F3 Esc Esc"), 0, host::VideoMode::Text, 0},
                      ExitCase{Args("F2 Esc Esc"), 0, host::VideoMode::Text, 0},
                      ExitCase{Args("Alt+X"), 1, host::VideoMode::Graphics, 640},
                      ExitCase{Args("a -"), 1, host::VideoMode::Graphics, 640},
                      ExitCase{Args("F9 Alt+X"), 1, host::VideoMode::Graphics, 1280},
                      ExitCase{Args("Right Right Alt+X"), 1, host::VideoMode::Graphics, 640},
                      ExitCase{{}, 1, host::VideoMode::Text, 0},
                      ExitCase{{"x", "y"}, 1, host::VideoMode::Text, 0}));

TEST(ExitToDosTest, EscInTheMenuWritesTheClosingLineInTextMode) {
  const launcher::RunResult run = RunSvga(Args("Esc"));
  EXPECT_EQ(run.exitCode, 0);
  ASSERT_FALSE(run.stdoutText.empty());
  EXPECT_NE(run.stdoutText.find("Tarvo ELECTRONIC"), std::string::npos);
  EXPECT_EQ(run.screen.text.At(0, 0).character, 'S') << "the closing line at the top left";
}

// Each toned screen plays the picture tone first; the colour pictures and the info screen
// do not. The speaker log ends each tone with "off".
int TonesOf(const std::string& keys) {
  const std::filesystem::path log =
      std::filesystem::temp_directory_path() / ("svga_tones_" + std::to_string(::getpid()));
  std::vector<std::string> args = Args(keys);
  args.push_back("--speaker-log=" + log.string());
  RunSvga(args);
  std::ifstream in(log);
  int tones = 0;
  for (std::string line; std::getline(in, line);) tones += line.ends_with(" off") ? 1 : 0;
  in.close();  // Windows removes no file that is open
  std::filesystem::remove(log);
  return tones;
}

TEST(PictureToneTest, SoundsBeforeTheMenuTheRasterPicturesHelpAndCardScreen) {
  EXPECT_EQ(TonesOf(""), 1) << "the menu";
  EXPECT_EQ(TonesOf("a"), 1);
  EXPECT_EQ(TonesOf("F1"), 2);
  EXPECT_EQ(TonesOf("F2"), 2);
  EXPECT_EQ(TonesOf("F3"), 2);
  EXPECT_EQ(TonesOf("F10"), 1) << "the info screen has no tone";
  EXPECT_EQ(TonesOf("Right Right Right Left Left Left"), 1) << "nor have the colour pictures";
  EXPECT_EQ(TonesOf("Up a"), 3) << "an unlisted key draws the arrow-chosen picture again";
  EXPECT_EQ(TonesOf("F2 Esc"), 3) << "Esc on the card screen shows the menu";
}

bool WarningShown(const launcher::RunResult& run) {
  for (int y = 350; y < 366; ++y) {
    for (int x = 350; x < 500; ++x) {
      if (PixelAt(run, x, y) == 12) return true;
    }
  }
  return false;
}

TEST(MainMenuTest, BlinksTheWarningWhenTheModesNameNoChipset) {
  const launcher::RunResult named = RunSvga({"4", "51", "53", "54"});
  const launcher::RunResult unnamed = RunSvga({"4", "5", "19", "7"});
  EXPECT_FALSE(WarningShown(named));
  EXPECT_TRUE(WarningShown(unnamed)) << "the blinking ends with the warning shown";
  EXPECT_EQ(unnamed.endMicros - named.endMicros, 3'200'000) << "16 blinks of 200 ms";
}

}  // namespace
}  // namespace svga
