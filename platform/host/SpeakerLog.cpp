/*
 * Turns pitch changes into log lines, folding evenly spaced ones into a single line. Record drops
 * calls that change nothing, Add extends the run held in run_ or ends it, and WriteRun puts it
 * out. Lines go through Guarded, which handles a failed write. A held run reaches the file only
 * when a later change ends it or Finish is called.
 */
#include "platform/host/SpeakerLog.h"

#include <string>

#include "platform/host/HostError.h"

namespace host {
namespace {

constexpr int kShortestRun = 3;  // changes; fewer are written one line each

std::string Milliseconds(std::int64_t micros) { return std::to_string(micros / 1000); }

}  // namespace

SpeakerLog::SpeakerLog(const std::filesystem::path& file) {
  out_.emplace(file, ReplacingFile::Special::WriteInto);
}

template <typename Action>
void SpeakerLog::Guarded(Action action) {
  if (!out_) return;
  try {
    action(*out_);
  } catch (const HostError&) {
    // Empties out_ before the error goes on, so later calls return at the check above and the
    // failure is thrown once.
    out_.reset();
    throw;
  }
}

void SpeakerLog::WriteLine(const std::string& line) {
  Guarded([&](ReplacingFile& out) { out.Write(line + '\n'); });
}

void SpeakerLog::WriteRun() {
  if (run_.changes >= kShortestRun) {
    WriteLine(Milliseconds(run_.first.micros) + ' ' + std::to_string(run_.first.hz) + ".." +
              std::to_string(run_.last.hz) + " step " + std::to_string(run_.stepHz) + " every " +
              std::to_string(run_.stepMicros) + "us");
  } else if (run_.changes > 0) {
    WriteLine(Milliseconds(run_.first.micros) + ' ' + std::to_string(run_.first.hz));
    if (run_.changes == 2) {
      WriteLine(Milliseconds(run_.last.micros) + ' ' + std::to_string(run_.last.hz));
    }
  }
  run_ = {};
}

void SpeakerLog::Add(Change change) {
  if (change.hz == 0) {
    // The held run is older than the stop, so it goes out first.
    WriteRun();
    WriteLine(Milliseconds(change.micros) + " off");
    return;
  }
  const int stepHz = change.hz - run_.last.hz;
  const std::int64_t stepMicros = change.micros - run_.last.micros;
  // The second change sets the step that later ones must match: 100 Hz at 0 us, 101 at 10 and 102
  // at 20 give "0 100..102 step 1 every 10us".
  if (run_.changes == 1 && stepMicros > 0) {
    run_.stepHz = stepHz;
    run_.stepMicros = stepMicros;
  } else if (run_.changes >= 2 && (stepHz != run_.stepHz || stepMicros != run_.stepMicros)) {
    if (run_.changes == 2) {
      // Two changes are no run: the first goes out alone, the second may begin one.
      const Change second = run_.last;
      run_.changes = 1;
      WriteRun();
      run_ = {second, second, 0, 0, 1};
      Add(change);  // one level deep: the run now holds a single change
      return;
    }
    WriteRun();
  } else if (run_.changes == 1) {
    WriteRun();  // a step of no time: no run
  }
  if (run_.changes == 0) run_.first = change;
  run_.last = change;
  ++run_.changes;
}

void SpeakerLog::Record(std::int64_t micros, int hz) {
  if (hz < 0) hz = 0;
  if (hz == current_) return;
  current_ = hz;
  Add({micros, hz});
}

void SpeakerLog::Finish() {
  WriteRun();
  Guarded([](ReplacingFile& out) { out.Commit(); });
  out_.reset();
}

}  // namespace host
