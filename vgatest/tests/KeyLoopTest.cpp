// The key table and the key loop: which code byte draws what, when the tone sounds, and how
// the loop ends.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "vgatest/PictureTable.h"
#include "vgatest/tests/VgaTestRun.h"

namespace vgatest::testing {
namespace {

// The loop looks at one code byte and does not tell an extended key from a character. F1 has the
// extended code 59, which is also the character ';', and Alt+D has 32, which is also Space, so
// both columns must lead to the same picture.
struct KeyRow {
  const char* key;
  const char* sameByte;  // a plain character (or another key) with the same code byte
  int width;             // 0: the picture ends on the text screen
  int height;
};

// Esc has no row because it draws no picture but ends the program. A new picture key needs a row
// here and both its forms in PictureKeyTokens.
constexpr KeyRow kKeyRows[] = {
    {"F1", ";", 640, 480},        {"F2", "<", 640, 480},      {"F3", "=", 320, 200},
    {"F4", ">", 640, 480},        {"F5", "?", 640, 480},      {"F6", "@", 640, 480},
    {"F7", "A", 640, 480},        {"F8", "B", 640, 480},      {"F9", "C", 640, 480},
    {"F10", "D", 640, 480},       {"Alt+F1", "h", 640, 480},  {"Alt+F2", "i", 640, 480},
    {"Alt+F3", "j", 640, 480},    {"Alt+F4", "k", 640, 480},  {"Alt+F5", "l", 640, 480},
    {"Alt+F6", "m", 640, 480},    {"Alt+F7", "n", 640, 480},  {"Alt+F8", "o", 640, 480},
    {"Alt+F9", "p", 640, 480},    {"Alt+F10", "q", 640, 480}, {"Alt+1", "x", 640, 480},
    {"Alt+2", "y", 640, 480},     {"Alt+3", "z", 320, 200},   {"Alt+4", "{", 640, 200},
    {"Alt+5", "|", 640, 350},     {"Alt+6", "}", 640, 480},   {"Alt+B", "0", 640, 480},
    {"Alt+E", "Ctrl+R", 0, 0},    {"Alt+H", "#", 0, 0},       {"Alt+M", "2", 640, 480},
    {"Space", "Alt+D", 640, 480},
};

// kKeyRows is an oracle, written by hand: a key added to or removed from the picture table fails
// here, by its name, until the oracle says so too. Esc ends the program and is tested apart.
TEST(KeyTable, HoldsTheKeysOfTheOracle) {
  std::set<std::string_view> oracle = {"Esc"};
  for (const KeyRow& row : kKeyRows) oracle.insert(row.key);
  std::set<std::string_view> table;
  for (const PictureRow& row : kPictureTable) table.insert(row.key);
  for (const std::string_view key : table) {
    EXPECT_TRUE(oracle.contains(key)) << key << " is in the picture table, not in kKeyRows";
  }
  for (const std::string_view key : oracle) {
    EXPECT_TRUE(table.contains(key)) << key << " is in kKeyRows, not in the picture table";
  }
}

// Turns a screen into a string that can be compared in a set. A text screen is reduced to its
// characters, without their attributes. A graphics screen also takes in a hash of the palette, so
// that two pictures with equal pixels but different colours still count as different.
std::string ScreenKey(const host::Screen& screen) {
  if (screen.mode == host::VideoMode::Text) {
    std::string text;
    for (const host::TextCell& cell : screen.text.cells) text += static_cast<char>(cell.character);
    return "text:" + text;
  }
  return std::string(screen.graphics.pixels.begin(), screen.graphics.pixels.end()) +
         std::to_string(std::hash<std::string_view>{}(
             std::string_view(reinterpret_cast<const char*>(screen.graphics.palette.data()),
                              sizeof(screen.graphics.palette))));
}

// Every row starts the program twice from the beginning, so no state such as the white level
// toggle passes from one picture to the next.
TEST(KeyTable, EveryCodeByteSelectsItsOwnPictureWhicheverKeyGivesIt) {
  std::set<std::string> distinctScreens;
  for (const KeyRow& row : kKeyRows) {
    SCOPED_TRACE(row.key);
    const launcher::RunResult viaKey = RunVgaTest(row.key);
    const launcher::RunResult viaSameByte = RunVgaTest(row.sameByte);
    EXPECT_EQ(viaKey.exitCode, 0);
    EXPECT_TRUE(SameScreen(viaKey.screen, viaSameByte.screen)) << row.sameByte;
    if (row.width == 0) {
      EXPECT_EQ(viaKey.screen.mode, host::VideoMode::Text);
    } else {
      EXPECT_EQ(viaKey.screen.mode, host::VideoMode::Graphics);
      EXPECT_EQ(viaKey.screen.graphics.width, row.width);
      EXPECT_EQ(viaKey.screen.graphics.height, row.height);
    }
    distinctScreens.insert(ScreenKey(viaKey.screen));
  }
  EXPECT_EQ(distinctScreens.size(), std::size(kKeyRows)) << "two keys drew the same screen";
}

// Counts tones through the speaker log. A tone sounds after the start picture too, so every count
// is one higher than the number of pictures chosen by key.
class KeyLoopTones : public ::testing::Test {
 protected:
  launcher::RunResult Run(const std::string& keys) {
    return RunVgaTest(keys, Build::English, {"--speaker-log=" + log_});
  }
  int Tones() const { return TonesInSpeakerLog(log_); }

  // One file per test: CTest runs the tests of this suite side by side.
  std::string log_ = ::testing::TempDir() + "vgatest_tones_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".log";
};

TEST_F(KeyLoopTones, AKeyNotInTheTableLeavesThePictureAndPlaysNoTone) {
  const launcher::RunResult greyScale = Run("F2");
  ASSERT_EQ(Tones(), 2) << "after the start picture and after the grey scale";
  // Typed 10 ms apart: the loop's check for a waiting key comes before the next one.
  const launcher::RunResult withStrayKeys = Run("F2 a wait=10 Enter wait=10 Up wait=10 Alt+A");
  EXPECT_EQ(withStrayKeys.exitCode, 0);
  // The second run writes to the same file, so 2 means that the log starts anew with each run and
  // that the four stray keys added nothing.
  EXPECT_EQ(Tones(), 2);
  EXPECT_TRUE(SameScreen(withStrayKeys.screen, greyScale.screen));
}

TEST_F(KeyLoopTones, KeysTypedAheadAreTakenOneAfterTheOtherEachAfterItsTone) {
  const launcher::RunResult typedAhead = Run("F2&F4");
  // One tone each for the start picture, F2 and F4: the waiting F4 does not cut short the tone of
  // F2.
  EXPECT_EQ(Tones(), 3);
  EXPECT_TRUE(SameScreen(typedAhead.screen, RunVgaTest("F4").screen));
}

TEST_F(KeyLoopTones, EscStopsTheRunningBarThenTheToneSoundsAndTheClosingTextFollows) {
  const launcher::RunResult run = Run("Alt+B wait=50 Esc");
  EXPECT_EQ(run.exitCode, 0);
  // The start picture and the stopped bar give the two tones; the Esc that stops the bar is also
  // the key that ends the program.
  EXPECT_EQ(Tones(), 2);
  EXPECT_EQ(run.screen.mode, host::VideoMode::Text);
  EXPECT_EQ(Lines(run.stdoutText).size(), 6u);
}

// The counterpart of the stray keys typed with pauses: here F2 already waits when the loop has
// dealt with 'a'. The loop then returns to Run, which exits without ExitToDos, and F2 is never
// drawn.
TEST(KeyLoop, AnUnlistedKeyWithAnotherWaitingClearsTheScreenAndEndsInGraphicsMode) {
  const launcher::RunResult run = RunVgaTest("a&F2");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.screen.mode, host::VideoMode::Graphics);
  // Checked before the pixels, as the loop below would pass on an empty frame.
  EXPECT_EQ(run.screen.graphics.width, 640);
  for (const std::uint8_t pixel : run.screen.graphics.pixels) ASSERT_EQ(pixel, 0);
  EXPECT_TRUE(run.stdoutText.empty()) << "no closing text";
}

}  // namespace
}  // namespace vgatest::testing
