#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace host {

// Logs every real change of the speaker's sound: "<ms> <hz>" when it starts or changes pitch,
// "<ms> off" when it stops, with whole milliseconds of program time. Throws HostError when the
// file cannot be written.
class SpeakerLog {
 public:
  explicit SpeakerLog(const std::filesystem::path& file);
  // `hz` 0 means off. Calls that change nothing write nothing.
  void Record(std::int64_t micros, int hz);
  // Writes out what is buffered; throws HostError if any of the log was lost.
  void Finish();

 private:
  std::filesystem::path file_;
  std::ofstream out_;
  int current_ = 0;
};

}  // namespace host
