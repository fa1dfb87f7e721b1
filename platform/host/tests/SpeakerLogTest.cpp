/*
 * Checks the text a SpeakerLog leaves on disk for a series of frequency changes. The first two
 * tests pass Record times in microseconds, in ascending order, with a frequency in Hz, call
 * Finish, then compare the whole file, so a stray or missing line fails too. The last one needs
 * only the constructor.
 */
#include <gtest/gtest.h>

#include "platform/host/HostError.h"
#include "platform/host/SpeakerLog.h"
#include "platform/host/testing/TempFolder.h"

namespace host {
namespace {

TEST(SpeakerLog, OneLineForEveryRealChangeInWholeMilliseconds) {
  testing::TempFolder folder;
  {
    SpeakerLog log(folder / "speaker.log");
    log.Record(0, 440);
    log.Record(999, 440);  // no change
    // Times are cut to whole milliseconds, not rounded: 1999 us gives 1.
    log.Record(1999, 880);
    log.Record(2000, 0);
    log.Record(2500, 0);  // no change
    log.Record(123456789, 1000);
    log.Finish();
  }
  EXPECT_EQ(testing::ReadTextFile(folder / "speaker.log"), "0 440\n1 880\n2 off\n123456 1000\n");
}

// Three or more changes in equal steps of Hz and microseconds are one line; anything else is a
// line per change.
TEST(SpeakerLog, ARunOfEqualStepsIsOneLine) {
  using Changes = std::vector<std::pair<std::int64_t, int>>;
  Changes risingTone;
  for (int f = 1; f <= 5000; ++f) risingTone.emplace_back((f - 1) * 10, f);
  risingTone.emplace_back(50000, 0);
  // Steps alternate between 2000 us and 0 us, so no three changes in a row are evenly spaced.
  Changes pictureTone;  // f, then 3000 Hz 2 ms later, then f + 1 at once
  for (int f = 19; f <= 21; ++f) {
    pictureTone.emplace_back((f - 19) * 2000, f);
    pictureTone.emplace_back((f - 18) * 2000, 3000);
  }
  // A run takes as many changes as fit and shares none with the next line: after 100..400, the 450
  // and 500 left over are too few for a run. Where the first gap differs (10 us, then 15), 100
  // stands alone and the run starts at 200. Equal steps of 0 us make no run.
  const std::pair<Changes, std::string> cases[] = {
      {risingTone, "0 1..5000 step 1 every 10us\n50 off\n"},
      {{{0, 100}, {10, 200}}, "0 100\n0 200\n"},
      {{{0, 100}, {10, 200}, {20, 300}}, "0 100..300 step 100 every 10us\n"},
      {{{0, 900}, {2000, 800}, {4000, 700}, {6000, 0}},
       "0 900..700 step -100 every 2000us\n6 off\n"},
      {{{0, 100}, {10, 200}, {20, 300}, {30, 400}, {40, 450}, {50, 500}, {1000, 0}},
       "0 100..400 step 100 every 10us\n0 450\n0 500\n1 off\n"},
      {{{0, 100}, {10, 200}, {25, 300}, {40, 400}, {55, 500}},
       "0 100\n0 200..500 step 100 every 15us\n"},
      {pictureTone, "0 19\n2 3000\n2 20\n4 3000\n4 21\n6 3000\n"},
      {{{0, 100}, {0, 200}, {0, 300}}, "0 100\n0 200\n0 300\n"},
  };
  for (const auto& [changes, text] : cases) {
    testing::TempFolder folder;
    SpeakerLog log(folder / "speaker.log");
    for (const auto& [micros, hz] : changes) log.Record(micros, hz);
    // The log is still alive when the file is read, so Finish itself must put the last open run in
    // place.
    log.Finish();
    EXPECT_EQ(testing::ReadTextFile(folder / "speaker.log"), text);
  }
}

TEST(SpeakerLog, AnUnwritableFileIsReported) {
  testing::TempFolder folder;
  // The constructor must throw, before any Record.
  EXPECT_THROW(SpeakerLog(folder.Path()), HostError) << "a folder is not a log file";
}

}  // namespace
}  // namespace host
