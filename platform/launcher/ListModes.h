#pragma once

#include <ostream>

#include "platform/host/HostOptions.h"
#include "platform/launcher/RunProgram.h"

namespace launcher {

// --list-modes: the display's modes and how each mode of the program's driver is shown on it,
// on `out`, exit code 0. Without a display (also with --headless) one line on `err` and exit
// code 1. No window opens.
int ListModes(const host::HostOptions& options, const ProgramInfo& info, std::ostream& out,
              std::ostream& err);

}  // namespace launcher
