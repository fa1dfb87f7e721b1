/*
 * Runs the whole program headless for each case and judges it by its exit code, final screen,
 * printed text, speaker log or menu pixels. A script that runs out ends the run with code 0 and
 * leaves the last picture up for ScreenShown to name. Charts are told apart by size alone, so the
 * slots need seven different sizes: with a repeated one, a wrong slot could pass.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "huepix/MakerTexts.h"
#include "huepix/tests/HuePixRun.h"

namespace huepix::testing {
namespace {

// Slots 1 to 7 in modes of seven different sizes.
const std::vector<std::string> kSevenSizes = {"1", "2", "3", "4", "5", "6", "33"};

// The script travels as one argument, spaces included. The words are taken by value, so the
// insertion leaves kSevenSizes unchanged for the next case.
launcher::RunResult RunKeys(const std::string& keys, std::vector<std::string> words = kSevenSizes) {
  words.insert(words.begin(), "--keys=" + keys);
  return RunHuePix(words);
}

// The last code byte decides: F1 sends 0 and then 59, and the semicolon is character 59, so both
// open the help. Alt+F1 ends in 104, which no table row has.
TEST(Menu, KeyTableAndThePlainCharactersOfTheSameCode) {
  struct Case {
    std::string keys;
    std::string screen;
  };
  const Case cases[] = {
      {"F1", "help"},
      {";", "help"},
      {"F2", "mode list page 1"},
      {"<", "mode list page 1"},
      {"F3", "chart 320x200"},
      {"=", "chart 320x200"},
      {"F4", "chart 640x400"},
      {">", "chart 640x400"},
      {"F5", "chart 640x480"},
      {"?", "chart 640x480"},
      {"F6", "chart 800x600"},
      {"@", "chart 800x600"},
      {"F7", "chart 1024x768"},
      {"A", "chart 1024x768"},
      {"F8", "chart 1280x1024"},
      {"B", "chart 1280x1024"},
      {"F9", "chart 512x480"},
      {"C", "chart 512x480"},
      {"F10", "info"},
      {"D", "info"},
      {"Up", "chart 320x200"},
      {"H", "chart 320x200"},
      {"Down", "chart 320x200"},
      {"P", "chart 320x200"},
      // Keys not in the table leave the menu as it is.
      {"a", "menu"},
      {"Enter", "menu"},
      {"Left", "menu"},
      {"Alt+F1", "menu"},
      {"a Left F1", "help"},
      // Help, info and chart go back to the menu on any key, Esc included.
      {"F1 x", "menu"},
      {"F10 Esc", "menu"},
      {"F3 Esc", "menu"},
      {"F9 F1", "menu"},
      {"F10 F1 F1", "help"},
  };
  for (const Case& c : cases) {
    const launcher::RunResult run = RunKeys(c.keys);
    EXPECT_EQ(run.exitCode, 0) << c.keys;
    EXPECT_EQ(ScreenShown(run.screen), c.screen) << c.keys;
  }
}

TEST(Menu, EscEndsWithTheClosingLineAndAltXAtOnceInGraphics) {
  // The x leaves the help first, because Esc there would only return to the menu.
  const launcher::RunResult esc = RunKeys("F1 x Esc");
  EXPECT_EQ(esc.exitCode, 0);
  EXPECT_EQ(ScreenShown(esc.screen), "text");
  EXPECT_EQ(esc.stdoutText, std::string(kClosingLine) + "\n");

  // The minus sign is character 45, the code byte of Alt+X. Exit code 1 tells this way out from a
  // script that ran out in the menu, which gives 0 and the same picture.
  for (const std::string keys : {"Alt+X", "-", "F3 x Alt+X"}) {
    const launcher::RunResult altX = RunKeys(keys);
    EXPECT_EQ(altX.exitCode, 1) << keys;
    EXPECT_EQ(ScreenShown(altX.screen), "menu") << keys;
    EXPECT_EQ(altX.stdoutText, "") << keys;
  }
}

TEST(Menu, OnlyKeysOutsideTheTablePlayTheRisingTone) {
  const auto log = std::filesystem::temp_directory_path() / "huepix-menu-tone.log";
  const launcher::RunResult run =
      RunHuePix({"--speaker-log=" + log.string(),
                 "--keys=a Enter F3 x F1 Esc Left F2 Esc Up Esc Alt+F1", "1"});
  EXPECT_EQ(run.exitCode, 0);
  std::ifstream in(log);
  int tones = 0;
  // A tone may log several pitches as it rises but falls silent once, so the off records count
  // whole tones.
  for (std::string line; std::getline(in, line);) tones += line.ends_with(" off") ? 1 : 0;
  EXPECT_EQ(tones, 4);  // a, Enter, Left, Alt+F1
  std::filesystem::remove(log);
}

TEST(Menu, BracketsShowTheFirstTwoCharactersOfEachSlot) {
  const auto menu = [](const std::vector<std::string>& words) {
    return RunHuePix(words).screen.graphics.pixels;
  };
  EXPECT_EQ(menu({"1", "100", "100", "100", "100", "100", "100"}),
            menu({"1", "10", "10", "10", "10", "10", "10"}));
  // 1234 is cut to 12 and -56 to -5; $7F is hexadecimal for 127 and so shows 12 as well.
  EXPECT_EQ(menu({"1", "1234", "-56", "99", "$7F", "7", "81"}),
            menu({"1", "12", "-5", "99", "12", "7", "81"}));
  // Slot 1 has no brackets on the menu, so $10 leaves no trace there; the six slots without a word
  // look like mode 1.
  EXPECT_EQ(menu({"$10"}), menu({"1", "1", "1", "1", "1", "1", "1"}));

  // A slot of 0 shows "0": each bracket holds light green text.
  const launcher::RunResult zeroRun = RunHuePix({"1", "0", "0", "0", "0", "0", "0"});
  ASSERT_EQ(ScreenShown(zeroRun.screen), "menu");
  const host::FrameBuffer& zero = zeroRun.screen.graphics;
  const int places[][2] = {{75, 98}, {169, 98}, {75, 118}, {169, 118}, {75, 138}, {75, 158}};
  for (const auto& place : places) {
    int green = 0;
    for (int y = place[1]; y < place[1] + 10; ++y) {
      for (int x = place[0]; x < place[0] + 8; ++x) green += zero.At(x, y) == 10 ? 1 : 0;
    }
    EXPECT_GT(green, 3) << place[0] << ", " << place[1];
  }
}

TEST(ModeCycle, ArrowsStepThroughTheSevenSlotsAndWrap) {
  struct Case {
    std::string keys;
    std::string screen;
  };
  // The first arrow only opens the cycle, later ones step: H P P opens slot 1, then goes down to 7
  // and 6, whose mode 6 is 1280x1024.
  const Case cases[] = {
      {"Up", "chart 320x200"},
      {"Down", "chart 320x200"},  // whichever arrow starts it, the cycle begins with slot 1
      {"Up Up", "chart 640x400"},
      {"Down Up", "chart 640x400"},
      {"Up Down", "chart 512x480"},  // Down from slot 1 gives slot 7
      {"Up Up Up Up Up Up Up", "chart 512x480"},
      {"Up Up Up Up Up Up Up Up", "chart 320x200"},  // Up from slot 7 gives slot 1
      {"H P P", "chart 1280x1024"},
      {"Up Up F3 F1 a Enter Left", "chart 640x400"},  // other keys do nothing
      {"Up Up Esc", "menu"},
      {"Up Esc F4", "chart 640x400"},
  };
  for (const Case& c : cases) {
    const launcher::RunResult run = RunKeys(c.keys);
    EXPECT_EQ(run.exitCode, 0) << c.keys;
    EXPECT_EQ(ScreenShown(run.screen), c.screen) << c.keys;
  }
}

}  // namespace
}  // namespace huepix::testing
