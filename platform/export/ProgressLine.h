#pragma once

#include <ostream>
#include <string>

namespace exporter {

// "<program>: picture 12 of 98" on one line of stderr, rewritten in place as pictures get done,
// and ended with a newline. Silent when quiet.
class ProgressLine {
 public:
  ProgressLine(std::ostream& out, std::string program, int total, bool quiet)
      : out_(out), program_(std::move(program)), total_(total), quiet_(quiet) {}

  void Show(int done) {
    if (quiet_) return;
    out_ << '\r' << program_ << ": picture " << done << " of " << total_ << std::flush;
    shown_ = true;
  }

  void End() {
    if (shown_) out_ << '\n' << std::flush;
    shown_ = false;
  }

 private:
  std::ostream& out_;
  std::string program_;
  int total_;
  bool quiet_;
  bool shown_ = false;
};

}  // namespace exporter
