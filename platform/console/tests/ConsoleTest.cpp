/*
 * Checks Console against a fake host whose clock, speaker calls and echoed lines can be read back.
 * Each test builds its console with Make, usually from a key script, and then compares times,
 * bytes or screen rows. Where a run should end, ExitCodeOf turns the thrown ProgramExit into a
 * number.
 */
#include <gtest/gtest.h>

#include "platform/console/Console.h"
#include "platform/console/ProgramExit.h"
#include "platform/host/testing/FakeHost.h"

namespace console {
namespace {

// One step with a single key; the pause is in microseconds. Several bytes still count as one key.
host::ScriptStep Step(std::vector<std::uint8_t> bytes, std::int64_t pause = 1000) {
  return {pause, {{"key", std::move(bytes)}}};
}

class ConsoleFixture : public ::testing::Test {
 protected:
  Console& Make(host::KeyScript script = {}, std::vector<std::string> words = {}) {
    ConsoleSetup setup;
    setup.script = std::move(script);
    setup.words = std::move(words);
    console_.emplace(screen, host, std::move(setup));
    return *console_;
  }
  // Trailing blanks are cut off. For a blank row find_last_not_of gives npos, and npos + 1 is 0,
  // so the result is empty.
  std::string Row(int row) const {
    std::string text;
    for (int c = 0; c < host::kTextColumns; ++c)
      text += static_cast<char>(screen.text.At(c, row).character);
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
  int ExitCodeOf(const std::function<void()>& action) {
    try {
      action();
    } catch (const ProgramExit& exit) {
      return exit.code;
    }
    // No exit was thrown; -1 differs from the codes expected in these tests.
    return -1;
  }

  host::Screen screen;
  host::testing::FakeHost host;
  // Declared after screen and host, since the console refers to both and must be destroyed before
  // them.
  std::optional<Console> console_;
};

TEST_F(ConsoleFixture, ExtendedKeysGiveZeroThenTheScanCode) {
  Console& console = Make({{Step({0, 0x3B}), Step({'a'})}, 0});
  EXPECT_EQ(console.ReadKeyByte(), 0);
  EXPECT_EQ(console.ReadKeyByte(), 0x3B);
  EXPECT_EQ(console.ReadKeyByte(), 'a');
  EXPECT_EQ(console.TypedKeyCount(), 2);
  EXPECT_EQ(ExitCodeOf([&] { console.ReadKeyByte(); }), 0)
      << "a used-up script ends a headless run";
}

TEST_F(ConsoleFixture, AKeyIsTypedOnlyAfterThePreviousIsTakenAndItsPauseHasPassed) {
  Console& console = Make({{Step({'a'}), Step({'b'}), Step({'c'}, 500000)}, 0});
  EXPECT_EQ(console.ReadKeyByte(), 'a');
  EXPECT_EQ(host.now, 1000) << "the clock jumps to the moment the key is due";
  // The key b is due at 2000, 1000 µs after a was taken. The first check is not paced and still
  // runs at 1000; the second waits until 5167 and finds the key.
  EXPECT_FALSE(console.KeyWaiting()) << "a single check right after a key sees nothing";
  EXPECT_TRUE(console.KeyWaiting()) << "one pass later (1/240 s) the next key is due";
  EXPECT_TRUE(console.KeyWaiting()) << "a waiting key stays until it is taken";
  EXPECT_EQ(console.ReadKeyByte(), 'b');
  const std::int64_t taken = host.now;
  EXPECT_EQ(console.ReadKeyByte(), 'c');
  // The pause runs from the moment b was taken, not from when it was typed.
  EXPECT_EQ(host.now, taken + 500000);
}

TEST_F(ConsoleFixture, AGroupIsTypedAtOnceAndARunningPictureIsPaced) {
  host::KeyScript script;
  // Both keys belong to one step, so reading a already types F2, and the count is 2 before F2 is
  // read.
  script.steps.push_back({1000, {{"a", {'a'}}, {"F2", {0, 0x3C}}}});
  script.trailingPauseMicros = 100000;
  Console& console = Make(script);
  EXPECT_EQ(console.ReadKeyByte(), 'a');
  EXPECT_TRUE(console.KeyWaiting());
  EXPECT_EQ(console.TypedKeyCount(), 2);
  EXPECT_EQ(console.ReadKeyByte(), 0);
  EXPECT_EQ(console.ReadKeyByte(), 0x3C);
  const std::int64_t start = host.now;
  int passes = 0;
  EXPECT_EQ(ExitCodeOf([&] {
              for (;;) {
                console.KeyWaiting();
                ++passes;
              }
            }),
            0);
  // Checks come every 4167 µs: the 23rd is at 95841 µs, short of the trailing pause, and the 24th
  // at 100008 µs throws before passes is raised.
  EXPECT_EQ(passes, 23) << "the 24th check, 100 ms after the key was taken, ends the run";
  EXPECT_GE(host.now - start, 100000);
}

TEST_F(ConsoleFixture, TextWrapsAtColumn80AndScrollsAtTheBottom) {
  Console& console = Make();
  console.SetTextMode(3);
  console.WriteText(std::string(85, 'x'));
  EXPECT_EQ(Row(0), std::string(80, 'x'));
  EXPECT_EQ(Row(1), "xxxxx");
  for (int i = 0; i < 30; ++i) {
    console.WriteText("line " + std::to_string(i));
    console.EndLine();
  }
  EXPECT_EQ(Row(23), "line 29");
  EXPECT_EQ(Row(24), "");
  EXPECT_EQ(Row(0), "line 6");
  EXPECT_EQ(screen.text.cursorRow, 24);
  EXPECT_EQ(screen.text.cursorColumn, 0);
}

TEST_F(ConsoleFixture, PlaceCursorIgnoresPositionsOffTheScreen) {
  Console& console = Make();
  console.PlaceCursor(2, 22);
  console.PlaceCursor(81, 1);
  console.PlaceCursor(1, 26);
  console.PlaceCursor(0, 5);
  console.WriteText("ab");
  // Column 2 and row 22 count from 1, so the text starts at index 1 of row 21; the three later
  // calls change nothing.
  EXPECT_EQ(Row(21), " ab");
}

TEST_F(ConsoleFixture, EndLineEchoesTheTextWrittenSinceTheLastLineAsUtf8) {
  Console& console = Make();
  console.WriteText("lost");
  console.ClearTextScreen();
  console.WriteText("M\x94glich \x1F \xC4");
  console.EndLine();
  console.EndLine();
  ASSERT_EQ(host.echoed.size(), 2u);
  // Byte 0x1F echoes as its CP437 glyph, not as a control code, and "lost" is gone because
  // clearing the screen drops the unfinished line.
  EXPECT_EQ(host.echoed[0], "M\u00F6glich \u25BC \u2500");
  EXPECT_EQ(host.echoed[1], "");
}

TEST_F(ConsoleFixture, SpeakerIgnoresLowFrequenciesAndRepeats) {
  Console& console = Make();
  console.SpeakerOn(18);
  console.SpeakerOn(1000);
  console.SpeakerOn(1000);
  console.SpeakerOn(3000);
  console.SpeakerOff();
  console.SpeakerOff();
  // Going from 1000 to 3000 Hz needs no switching off in between, and the repeated calls do not
  // reach the host.
  EXPECT_EQ(host.speaker, (std::vector<int>{1000, 3000, 0}));
  console.WaitMs(1000);
  console.CountingLoop(10);
  EXPECT_EQ(host.now, 1000010);
}

TEST_F(ConsoleFixture, CommandWordsCountFromOne) {
  Console& console = Make({}, {"4", "51"});
  EXPECT_EQ(console.CommandWord(1), "4");
  EXPECT_EQ(console.CommandWord(2), "51");
  EXPECT_EQ(console.CommandWord(3), "");
  EXPECT_EQ(console.CommandWord(0), "");
  EXPECT_EQ(ExitCodeOf([&] { console.ExitProgram(1); }), 1);
}

}  // namespace
}  // namespace console
