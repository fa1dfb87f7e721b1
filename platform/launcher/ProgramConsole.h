#pragma once

#include <memory>
#include <string>
#include <vector>

namespace launcher {

// The program's side of the system around it, for its main: the words of its command line in
// UTF-8, and stdout and stderr set up for its text. On Windows the words come from the wide
// command line (main's argv is in the ANSI code page), text for a console goes through
// WriteConsoleW (umlauts and box lines whatever the console's code page), text for a file or a
// pipe is UTF-8 as it stands; and a console that is the program's own (started by double-click)
// waits for a key at the end when text was left on it. Elsewhere it changes nothing.
class ProgramConsole {
 public:
  ProgramConsole();
  ~ProgramConsole();  // the wait for a key, where there is one
  ProgramConsole(const ProgramConsole&) = delete;
  ProgramConsole& operator=(const ProgramConsole&) = delete;

  // The words after the program's name.
  std::vector<std::string> Words(int argc, char** argv) const;
  // Whether stderr is a terminal or console, so that a progress line can be rewritten in place.
  bool ErrorsOnTerminal() const;

 private:
  struct State;  // the system's own: on Windows the streams set up for the console
  std::unique_ptr<State> state_;
};

}  // namespace launcher
