#pragma once

namespace host {

// SIGINT and SIGTERM end a run at once with exit codes 130 and 143. The handlers only note the
// signal; the console ends the run at its next call.
void InstallStopSignalHandlers();

// 130 after SIGINT, 143 after SIGTERM, else 0.
int PendingStopCode();

}  // namespace host
