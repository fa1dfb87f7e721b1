/*
 * Records speaker frequencies at given times and compares the finished log file with the expected
 * lines.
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
    // Times are in microseconds and are cut, not rounded, so 1999 is logged as 1 ms. A frequency
    // of 0 is written as "off".
    log.Record(1999, 880);
    log.Record(2000, 0);
    log.Record(2500, 0);  // no change
    log.Record(123456789, 1000);
    log.Finish();
  }
  EXPECT_EQ(testing::ReadTextFile(folder / "speaker.log"), "0 440\n1 880\n2 off\n123456 1000\n");
}

TEST(SpeakerLog, AnUnwritableFileIsReported) {
  testing::TempFolder folder;
  EXPECT_THROW(SpeakerLog(folder.Path()), HostError) << "a folder is not a log file";
}

}  // namespace
}  // namespace host
