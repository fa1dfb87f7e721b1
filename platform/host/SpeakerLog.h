#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/host/ReplacingFile.h"

namespace host {

// Logs every real change of the speaker's sound with whole milliseconds of program time:
// "<ms> <hz>" when it starts or changes pitch, "<ms> off" when it stops. A run of three or more
// changes with equal steps, each the same number of Hz after the same number of microseconds
// (the rising tone: 19 Hz to 5000 Hz, 1 Hz every 10 µs), is one line,
// "<ms> <first>..<last> step <hz> every <us>us", <ms> that of its first change. The log is
// written under a temporary name and gets its own at Finish, so a run that fails keeps the
// previous log (a FIFO or device is written directly). Throws HostError when the file cannot
// be opened or written; after a failure the log writes and reports nothing more.
class SpeakerLog {
 public:
  explicit SpeakerLog(const std::filesystem::path& file);
  // `hz` 0 means off. Calls that change nothing write nothing.
  void Record(std::int64_t micros, int hz);
  // Completes the log and gives it its name; throws HostError if any of the log was lost.
  void Finish();

 private:
  struct Change {
    std::int64_t micros;
    int hz;
  };
  // The changes not yet written: the first of them, and how many follow it in equal steps.
  struct Run {
    Change first{};
    Change last{};
    int stepHz = 0;
    std::int64_t stepMicros = 0;
    int changes = 0;  // 0: none held
  };
  void Add(Change change);
  void WriteRun();
  void WriteLine(const std::string& line);
  template <typename Action>
  void Guarded(Action action);
  std::optional<ReplacingFile> out_;  // empty after a failure or Finish
  int current_ = 0;
  Run run_;
};

}  // namespace host
