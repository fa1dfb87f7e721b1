#pragma once

#include <ostream>
#include <string>

namespace exporter {

// "<program>: picture 12 of 98" on stderr. On a terminal one line, rewritten in place as
// pictures get done and ended with a newline; into a file or pipe a line at each quarter, so
// a log holds no carriage returns. Silent when quiet.
class ProgressLine {
 public:
  ProgressLine(std::ostream& out, std::string program, int total, bool quiet, bool inPlace)
      : out_(out), program_(std::move(program)), total_(total), quiet_(quiet), inPlace_(inPlace) {}

  void Show(int done) {
    if (quiet_) return;
    if (inPlace_) {
      out_ << '\r' << program_ << ": picture " << done << " of " << total_ << std::flush;
      shown_ = true;
      return;
    }
    const int quarter = total_ > 0 ? done * 4 / total_ : 4;
    if (quarter == lastQuarter_) return;
    lastQuarter_ = quarter;
    out_ << program_ << ": picture " << done << " of " << total_ << '\n' << std::flush;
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
  bool inPlace_;
  bool shown_ = false;
  int lastQuarter_ = -1;
};

}  // namespace exporter
