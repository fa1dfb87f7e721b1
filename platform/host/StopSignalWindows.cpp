#include <windows.h>

#include <atomic>

#include "platform/host/StopSignal.h"

// Ctrl+C, Ctrl+Break and the console's end, through the console's control handler. Windows runs
// the handler on a thread of its own; it notes the stop and touches nothing else.
namespace host {
namespace {

// How long a closed console waits for the run to give the display its mode back; Windows ends
// the process about 5 s after the console closed in any case.
constexpr DWORD kEndWaitMs = 4000;

std::atomic<HANDLE> runEnded{nullptr};

BOOL WINAPI NoteConsoleEvent(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT: {
      const int code = event == CTRL_C_EVENT ? 130 : 143;
      // A run that answers neither of two presses is ended by the third.
      if (NoteStop(code) >= 3) ::ExitProcess(static_cast<UINT>(code));
      return TRUE;
    }
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      // The process ends when this returns: the run stops at once, and the handler waits for it
      // to give the mode back (its main returns and the process ends first).
      NoteStop(143);
      NoteStop(143);
      if (const HANDLE ended = runEnded.load(); ended != nullptr) {
        ::WaitForSingleObject(ended, kEndWaitMs);
      }
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

void InstallStopSignalHandlers() {
  if (runEnded.load() == nullptr) runEnded.store(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
  ::SetConsoleCtrlHandler(NoteConsoleEvent, TRUE);
}

void NoteRunEnded() {
  if (const HANDLE ended = runEnded.load(); ended != nullptr) ::SetEvent(ended);
}

// Windows' console events end the run with the exit codes 130 and 143 themselves.
void EndByPendingStopSignal() {}

struct ScopedStopSignalHandlers::Saved {};

ScopedStopSignalHandlers::ScopedStopSignalHandlers() : saved_(std::make_unique<Saved>()) {
  ::SetConsoleCtrlHandler(NoteConsoleEvent, TRUE);
}

ScopedStopSignalHandlers::~ScopedStopSignalHandlers() {
  ::SetConsoleCtrlHandler(NoteConsoleEvent, FALSE);
}

}  // namespace host
