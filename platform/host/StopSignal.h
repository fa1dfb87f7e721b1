#pragma once

#include <memory>

namespace host {

// SIGINT and SIGTERM end a run at once with exit codes 130 and 143. The handlers only note the
// signal; the console ends the run at its next call. A second signal of the same kind, while
// the first is still unanswered, ends the process the default way.
void InstallStopSignalHandlers();

// 130 after SIGINT, 143 after SIGTERM, else 0.
int PendingStopCode();

// Forgets a noted signal, for the start of a new in-process run.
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
