/*
 * Writes a line when the pitch differs from the last one, kept in current_, and sends all file
 * access through Guarded.
 */
#include "platform/host/SpeakerLog.h"

#include <string>

#include "platform/host/HostError.h"

namespace host {

SpeakerLog::SpeakerLog(const std::filesystem::path& file) {
  out_.emplace(file, ReplacingFile::Special::WriteInto);
}

// Drops the file on a HostError before rethrowing, so later calls return at once.
template <typename Action>
void SpeakerLog::Guarded(Action action) {
  if (!out_) return;
  try {
    action(*out_);
  } catch (const HostError&) {
    out_.reset();
    throw;
  }
}

void SpeakerLog::Record(std::int64_t micros, int hz) {
  if (hz < 0) hz = 0;
  if (hz == current_) return;
  current_ = hz;
  Guarded([&](ReplacingFile& out) {
    out.Write(std::to_string(micros / 1000) + ' ' + (hz == 0 ? "off" : std::to_string(hz)) + '\n');
  });
}

void SpeakerLog::Finish() {
  Guarded([](ReplacingFile& out) { out.Commit(); });
  out_.reset();
}

}  // namespace host
