/*
 * The POSIX side needs no stream setup, so its state is empty and argv is taken as it is.
 */
#include <unistd.h>

#include "platform/launcher/ProgramConsole.h"

namespace launcher {

struct ProgramConsole::State {};

ProgramConsole::ProgramConsole() = default;
ProgramConsole::~ProgramConsole() = default;

std::vector<std::string> ProgramConsole::Words(int argc, char** argv) const {
  // With argc 0 nothing is skipped, which keeps the range empty instead of reversed.
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

bool ProgramConsole::ErrorsOnTerminal() const { return isatty(STDERR_FILENO) == 1; }

}  // namespace launcher
