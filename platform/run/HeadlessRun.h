#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/console/Console.h"
#include "platform/host/Host.h"
#include "platform/host/Screen.h"
#include "platform/kernel/Kernel.h"

namespace launcher {

// A program's whole run: what main would do after the host options are read.
using ProgramBody = std::function<void(kernel::Kernel&, console::Console&)>;

// Makes the kernel a run draws with; tests pass one whose setup calls fail.
using KernelFactory = std::function<std::unique_ptr<kernel::Kernel>(host::Screen&, host::Host&)>;

struct RunResult {
  int exitCode = 0;
  host::Screen screen;     // the screen as the run ended
  std::string stdoutText;  // the text screen's echo, lines ending in '\n'
  std::string stderrText;  // the host's own messages
  std::int64_t endMicros = 0;
  int typedKeys = 0;
};

// Runs a program headless and in-process. `args` are the command line after the program name:
// host options (`--keys=...`, `--shots=...`, `--pace=...`, ...) and program words, exactly as a
// user would type them; `--headless` is implied. Malformed options give exit code 2.
RunResult RunHeadless(const std::vector<std::string>& args, const ProgramBody& body,
                      const KernelFactory& makeKernel = {});

}  // namespace launcher
