#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/host/Host.h"
#include "platform/host/HostOptions.h"
#include "platform/host/Screen.h"
#include "platform/launcher/run/HeadlessRun.h"

namespace launcher {

inline constexpr int kExitBadCommandLine = 2;
inline constexpr int kExitHostFailure = 3;  // a shot or the speaker log could not be written

struct RunRecord {
  int exitCode = 0;
  std::int64_t endMicros = 0;
  int typedKeys = 0;
};

// One run of a program on `host`, whatever the host: opens the shot folder and the speaker log,
// builds the console and the kernel, runs the body to its end (a normal return is exit code 0,
// ExitProgram its code, a stop signal 130 or 143), then silences the speaker and writes the end
// shot. Problems of the host's own files go to `errors` as one line each.
RunRecord RunProgramOn(const host::HostOptions& options, const std::vector<std::string>& words,
                       host::Screen& screen, host::Host& host, const ProgramBody& body,
                       const KernelFactory& makeKernel, std::ostream& errors);

}  // namespace launcher
