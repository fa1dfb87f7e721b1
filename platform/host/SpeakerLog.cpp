#include "platform/host/SpeakerLog.h"

#include "platform/host/HostError.h"

namespace host {

SpeakerLog::SpeakerLog(const std::filesystem::path& file)
    : file_(file), out_(file, std::ios::trunc) {
  if (!out_) throw HostError("cannot write the speaker log " + file_.string());
}

void SpeakerLog::Record(std::int64_t micros, int hz) {
  if (hz < 0) hz = 0;
  if (hz == current_) return;
  current_ = hz;
  out_ << micros / 1000 << ' ';
  if (hz == 0) {
    out_ << "off\n";
  } else {
    out_ << hz << '\n';
  }
  if (!out_) throw HostError("cannot write the speaker log " + file_.string());
}

void SpeakerLog::Finish() {
  out_.flush();
  if (!out_) throw HostError("cannot write the speaker log " + file_.string());
}

}  // namespace host
