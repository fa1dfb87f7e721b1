#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/host/ReplacingFile.h"

namespace host {

// Logs every real change of the speaker's sound: "<ms> <hz>" when it starts or changes pitch,
// "<ms> off" when it stops, with whole milliseconds of program time. The log is written under
// a temporary name and gets its own at Finish, so a run that fails keeps the previous log (a
// FIFO or device is written directly). Throws HostError when the file cannot be opened or
// written; after a failure the log writes and reports nothing more.
class SpeakerLog {
 public:
  explicit SpeakerLog(const std::filesystem::path& file);
  // `hz` 0 means off. Calls that change nothing write nothing.
  void Record(std::int64_t micros, int hz);
  // Completes the log and gives it its name; throws HostError if any of the log was lost.
  void Finish();

 private:
  template <typename Action>
  void Guarded(Action action);
  std::optional<ReplacingFile> out_;  // empty after a failure or Finish
  int current_ = 0;
};

}  // namespace host
