#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "platform/export/Catalogue.h"
#include "platform/kernel/DriverImage.h"
#include "platform/run/HeadlessRun.h"

namespace launcher {

struct ProgramInfo {
  std::string_view name;                             // "vgatest"
  std::string_view synopsis;                         // the beginning of --help: usage, words
  exporter::CatalogueFunction catalogue = nullptr;   // its pictures, for --export
  const kernel::DriverImage& (*driver)() = nullptr;  // its display driver, for --list-modes
};

// The whole main of a program: reads the host options, picks the host (headless, or SDL on a
// display), runs the body and returns the exit code (130/143 after SIGINT/SIGTERM, 2 for bad
// options).
int RunProgram(int argc, char** argv, const ProgramInfo& info, const ProgramBody& body);

// The same on the words after the program name, with stdout and stderr given; every message of
// the launcher and the hosts goes to `err`. `errOnTerminal`: `err` is a terminal, so the
// export's progress line is rewritten in place.
int RunProgram(std::span<const std::string> args, const ProgramInfo& info, const ProgramBody& body,
               std::ostream& out, std::ostream& err, bool errOnTerminal = false);

}  // namespace launcher
