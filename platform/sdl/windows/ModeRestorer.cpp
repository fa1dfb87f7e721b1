/*
 * Makes sure that a monitor mode switched for full screen is given back even if the run dies.
 * Start launches this same program again as a restorer and hands it two handles: one to the
 * running process, one to an event that is set while the monitor has its own mode. The two Note
 * functions keep the event up to date. Run, in the restorer, waits for the process to end and
 * resets the mode only if the event is not set.
 */
#include "platform/sdl/windows/ModeRestorer.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/host/DisplayHost.h"
#include "platform/host/StopSignal.h"
#include "platform/sdl/display/ModeNotes.h"
#include "platform/sdl/windows/MonitorDevice.h"

namespace sdl {
namespace {

// Signalled while the monitor has its own mode; reset while SDL has it switched. The restorer
// holds a copy of the handle.
HANDLE modeOwn = nullptr;

// One UTF-8 byte yields at most one UTF-16 unit, so a buffer of the text's byte length is enough.
// Empty or failed input gives an empty string.
std::wstring Wide(const std::string& text) {
  std::wstring wide(text.size(), L'\0');
  const int size = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         wide.data(), static_cast<int>(wide.size()));
  wide.resize(static_cast<std::size_t>(size > 0 ? size : 0));
  return wide;
}

bool Logging() {
  const char* log = std::getenv("TARVO_SDL_LOG");
  return log != nullptr && *log != '\0';
}

void SDLCALL NoteSessionEnd(void*, void*, unsigned int message, Uint64 ending, Sint64) {
  // WM_ENDSESSION also comes with 0 when the end of the session was called off; then nothing is
  // done.
  if (message == WM_ENDSESSION && ending != 0) {
    // The process ends when this message is answered: the mode goes back now, the run stops.
    ::ChangeDisplaySettingsExW(nullptr, nullptr, nullptr, 0, nullptr);
    host::NoteStop(143);
    host::NoteStop(143);
  }
}

}  // namespace

// From here until NoteModeGivenBack, an end of the process makes the restorer act. Without a
// restorer event both do nothing.
void NoteModeSwitching(int) {
  if (modeOwn != nullptr) ::ResetEvent(modeOwn);
}

void NoteModeGivenBack(int) {
  if (modeOwn != nullptr) ::SetEvent(modeOwn);
}

bool CoverSwitchedDisplay(SDL_Window* window, int display) {
  SDL_SysWMinfo info;
  // SDL reads the version to know the layout of the structure, so it has to be filled in before
  // the query.
  SDL_VERSION(&info.version);
  SDL_Rect bounds{};
  if (SDL_GetWindowWMInfo(window, &info) == SDL_FALSE ||
      SDL_GetDisplayBounds(display, &bounds) != 0) {
    return false;
  }
  // SDL learns the new size from the window's own messages, as when it placed it itself.
  ::SetWindowPos(info.info.win.window, HWND_TOP, bounds.x, bounds.y, bounds.w, bounds.h,
                 SWP_NOACTIVATE | SWP_NOCOPYBITS);
  return true;
}

void ModeRestorer::Start(int display) {
  // One restorer serves the whole process; later calls change nothing, not even the display.
  if (modeOwn != nullptr) return;
  SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  // Manual reset, so that looking at the event does not clear it, and set from the start, so that
  // a run which never switches leaves nothing to restore.
  modeOwn = ::CreateEventW(&inherited, TRUE, TRUE, nullptr);
  HANDLE run = nullptr;
  if (modeOwn == nullptr ||
      ::DuplicateHandle(::GetCurrentProcess(), ::GetCurrentProcess(), ::GetCurrentProcess(), &run,
                        SYNCHRONIZE, TRUE, 0) == 0) {
    return;
  }
  wchar_t program[MAX_PATH * 4] = {};
  ::GetModuleFileNameW(nullptr, program, static_cast<DWORD>(std::size(program)));
  // The restorer receives the handles as decimal numbers, which works because an inherited handle
  // keeps its value in the child. After the helper word come the four words that Run checks:
  // restore-mode, process, event and device name.
  std::wstring line = L"\"" + std::wstring(program) + L"\" " +
                      Wide(std::string(host::kDisplayHelperWord)) + L" restore-mode " +
                      std::to_wstring(reinterpret_cast<std::uintptr_t>(run)) + L" " +
                      std::to_wstring(reinterpret_cast<std::uintptr_t>(modeOwn)) + L" \"" +
                      MonitorDeviceName(display) + L"\"";

  // Only the two handles go to the restorer.
  HANDLE handed[] = {run, modeOwn};
  // The first call is expected to fail; it only reports how many bytes the list needs.
  SIZE_T size = 0;
  ::InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
  std::vector<unsigned char> list(size);
  auto* attributes = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(list.data());
  STARTUPINFOEXW start{};
  start.StartupInfo.cb = sizeof start;
  if (::InitializeProcThreadAttributeList(attributes, 1, 0, &size) != 0 &&
      ::UpdateProcThreadAttribute(attributes, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, handed,
                                  sizeof handed, nullptr, nullptr) != 0) {
    start.lpAttributeList = attributes;
  }
  PROCESS_INFORMATION started{};
  // The restorer has to outlive the run: it leaves the job, which may end its processes together,
  // and has neither the run's console nor its process group, so a Ctrl+C there does not reach it.
  const DWORD flags = DETACHED_PROCESS | CREATE_NEW_PROCESS_GROUP | CREATE_BREAKAWAY_FROM_JOB |
                      (start.lpAttributeList != nullptr ? EXTENDED_STARTUPINFO_PRESENT : 0);
  BOOL made = ::CreateProcessW(program, line.data(), nullptr, nullptr, TRUE, flags, nullptr,
                               nullptr, &start.StartupInfo, &started);
  if (made == 0 && ::GetLastError() == ERROR_ACCESS_DENIED) {
    // A job that may not be left (some service managers): the restorer stays in it.
    made = ::CreateProcessW(program, line.data(), nullptr, nullptr, TRUE,
                            flags & ~static_cast<DWORD>(CREATE_BREAKAWAY_FROM_JOB), nullptr,
                            nullptr, &start.StartupInfo, &started);
  }
  // The list refers to `handed` and lives in the vector's memory, so it is released while both
  // still exist.
  if (start.lpAttributeList != nullptr) ::DeleteProcThreadAttributeList(attributes);
  ::CloseHandle(run);
  if (made != 0) {
    ::CloseHandle(started.hThread);
    ::CloseHandle(started.hProcess);
  }
  if (Logging()) {
    SDL_Log("mode restorer %s for %ls", made != 0 ? "started" : "not started",
            MonitorDeviceName(display).c_str());
  }
  ::SDL_SetWindowsMessageHook(NoteSessionEnd, nullptr);
}

// Exit codes: 2 for wrong words, 0 if the mode was already back or has been restored, 1 if Windows
// refused the change.
int ModeRestorer::Run(std::span<const std::string> words) {
  if (words.size() != 4 || words[0] != "restore-mode") return 2;
  const auto run = reinterpret_cast<HANDLE>(std::strtoull(words[1].c_str(), nullptr, 10));
  const auto own = reinterpret_cast<HANDLE>(std::strtoull(words[2].c_str(), nullptr, 10));
  const std::wstring device = Wide(words[3]);
  ::WaitForSingleObject(run, INFINITE);
  // A timeout of 0 only looks at the event. The process is gone by now, so its state is final.
  if (::WaitForSingleObject(own, 0) == WAIT_OBJECT_0) return 0;
  // A null mode means the settings stored in the registry, so the old mode need not be passed
  // along; an empty device name selects the default display.
  const LONG result = ::ChangeDisplaySettingsExW(device.empty() ? nullptr : device.c_str(), nullptr,
                                                 nullptr, 0, nullptr);
  return result == DISP_CHANGE_SUCCESSFUL ? 0 : 1;
}

}  // namespace sdl
