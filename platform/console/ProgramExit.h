#pragma once

namespace console {

// Thrown by ExitProgram and caught by the launcher: ends the run with `code`, unwinding to main.
struct ProgramExit {
  int code = 0;
};

}  // namespace console
