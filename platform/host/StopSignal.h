#pragma once

#include <memory>

namespace host {

// SIGINT and SIGTERM end a run with exit codes 130 and 143 (on Windows Ctrl+C 130, Ctrl+Break
// and a closed console 143). The handlers only note the signal; the console ends the run at its
// next call. A second signal makes the stop urgent: a file being written is abandoned (its
// temporary file removed) and nothing more is written, and a call blocked on a pipe or terminal
// returns. A third ends the process the default way.
void InstallStopSignalHandlers();

// Notes a stop with exit code `code` (the first stop's code counts); returns how many stops are
// noted now, this one included. For the handlers, and for a host that sees an end of its own
// (the system's end of session).
int NoteStop(int code);

// Tells a handler waiting for the run's end (a closed console on Windows) that the run has ended
// and the display has its mode back.
void NoteRunEnded();

// 130 after SIGINT, 143 after SIGTERM (the first signal's), else 0.
int PendingStopCode();

// Whether a second stop signal came: the run ends without writing anything more.
bool StopIsUrgent();

// Forgets noted signals, for the start of a new in-process run.
void ClearStopSignal();

// Installs the handlers for the life of an in-process run and puts back the previous ones after.
class ScopedStopSignalHandlers {
 public:
  ScopedStopSignalHandlers();
  ~ScopedStopSignalHandlers();
  ScopedStopSignalHandlers(const ScopedStopSignalHandlers&) = delete;
  ScopedStopSignalHandlers& operator=(const ScopedStopSignalHandlers&) = delete;

 private:
  struct Saved;
  std::unique_ptr<Saved> saved_;
};

}  // namespace host
