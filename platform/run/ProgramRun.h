#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/Host.h"
#include "platform/host/HostOptions.h"
#include "platform/host/Screen.h"
#include "platform/run/HeadlessRun.h"

namespace launcher {

inline constexpr int kExitBadCommandLine = 2;
inline constexpr int kExitHostFailure = 3;  // a shot, the speaker log or an exported file

struct RunRecord {
  int exitCode = 0;
  std::int64_t endMicros = 0;
  int typedKeys = 0;
};

// One run of a program on `host`, whatever the host: opens the shot folder and the speaker log,
// builds the console and the kernel, runs the body to its end (a normal return is exit code 0,
// ExitProgram its code, a stop signal 130 or 143), then silences the speaker and writes the end
// shot. Problems of the host's own files go to `errors` as one line each, after `program`'s
// name, each problem once; a file left unwritten because of a stop signal is no problem.
RunRecord RunProgramOn(const host::HostOptions& options, const std::vector<std::string>& words,
                       host::Screen& screen, host::Host& host, const ProgramBody& body,
                       const KernelFactory& makeKernel, std::ostream& errors,
                       std::string_view program);

}  // namespace launcher
