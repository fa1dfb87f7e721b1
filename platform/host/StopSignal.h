#pragma once

#include <memory>

namespace host {

// The signals that end a run (SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1,
// SIGUSR2 and the other catchable ones whose default is to end the process, faults aside; on
// Windows Ctrl+C, Ctrl+Break and a closed console) are noted by the handlers; the console ends
// the run at its next call, with exit code 128 + the signal (Ctrl+C 130, Ctrl+Break and a closed
// console 143), and no file is left half-written. A second signal makes the stop urgent: a file
// being written is abandoned (its temporary file removed) and nothing more is written, and a
// call blocked on a pipe or terminal returns. A third ends the process the default way.
void InstallStopSignalHandlers();

// Notes a stop with exit code `code` (the first stop's code counts); returns how many stops are
// noted now, this one included. For the handlers, and for a host that sees an end of its own
// (the system's end of session).
int NoteStop(int code);

// Tells a handler waiting for the run's end (a closed console on Windows) that the run has ended
// and the display has its mode back.
void NoteRunEnded();

// 128 + the first noted signal (130 after SIGINT, 143 after SIGTERM), else 0.
int PendingStopCode();

// Whether a second stop signal came: the run ends without writing anything more.
bool StopIsUrgent();

// Forgets noted signals, for the start of a new in-process run.
void ClearStopSignal();

// At the end of a process whose run a stop signal ended: SIGINT and SIGTERM end it with the exit
// codes 130 and 143, so this returns; any other signal is raised again with its default
// action, so that the process ends by the signal itself, as without the handlers.
void EndByPendingStopSignal();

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
