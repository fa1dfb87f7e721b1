#pragma once

#include <stdexcept>

namespace host {

// A file the host was asked to write (a shot, the speaker log) could not be written. The run
// ends with a message on stderr rather than carrying on with missing records.
class HostError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace host
