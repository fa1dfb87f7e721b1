#include "platform/sdl/linux/ModeWatcher.h"

#include <fcntl.h>
#include <linux/kd.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "platform/sdl/x11/OutputClaim.h"
#include "platform/sdl/x11/RandrCrtc.h"

namespace sdl {
namespace {

enum class Kind : std::uint32_t { Hold = 1, GivenBack = 2, Claim = 3 };

struct Message {
  Kind kind = Kind::Hold;
  CrtcSetting setting;
  char output[64] = {};  // the RandR output to claim
};

// The watcher's answer to a claim.
struct ClaimAnswer {
  bool claimed = false;
  char holder[160] = {};
};

int runSide = -1;        // the run's end of the socket
std::string holderName;  // "svga (process 1234)"

bool Logging() {
  const char* value = std::getenv("TARVO_SDL_LOG");
  return value != nullptr && *value != '\0';
}

void Log(const char* format, ...) {
  if (!Logging()) return;
  char text[300];
  std::va_list arguments;
  va_start(arguments, format);
  const int length = std::vsnprintf(text, sizeof text - 1, format, arguments);
  va_end(arguments);
  if (length <= 0) return;
  const std::size_t size = std::min<std::size_t>(static_cast<std::size_t>(length), sizeof text - 2);
  text[size] = '\n';
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, text, size + 1);
}

// The watcher is a copy of the run: it must not run the run's exit handlers or flush its
// buffers, so every way out of it is _exit.
extern "C" int EndOnLostConnection(Display*) { _exit(0); }
extern "C" int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// The watcher's own connection to the X server; it ends the watcher when the server goes.
Display* OpenX() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return nullptr;
  XSetIOErrorHandler(EndOnLostConnection);
  XSetErrorHandler(IgnoreXError);
  return display;
}

void PutBack(Display* display, const CrtcSetting& original) {
  if (display == nullptr) {
    Log("mode watcher: the X server is gone; nothing to put back");
    return;
  }
  const std::optional<CrtcSetting> now = ReadCrtcSetting(display, original.crtc);
  if (now && now->SameCrtc(original) && now->screenWidth == original.screenWidth &&
      now->screenHeight == original.screenHeight) {
    Log("mode watcher: crtc 0x%x already shows %s", original.crtc, Describe(original).c_str());
  } else {
    const bool done = ApplyCrtcSetting(display, original);
    Log("mode watcher: the run ended in %s; %s %s",
        now ? Describe(*now).c_str() : "an unknown mode", done ? "restored" : "could not restore",
        Describe(original).c_str());
  }
}

// The console the run was started on, with its keyboard and display mode then.
struct ConsoleState {
  int tty = -1;
  long keyboardMode = 0;
  long displayMode = 0;
};

std::optional<ConsoleState> ReadConsole() {
  ConsoleState console;
  console.tty = open("/dev/tty", O_RDONLY | O_CLOEXEC);
  if (console.tty < 0) return std::nullopt;
  int keyboard = 0;
  int display = 0;
  if (ioctl(console.tty, KDGKBMODE, &keyboard) != 0 ||
      ioctl(console.tty, KDGETMODE, &display) != 0) {
    close(console.tty);
    return std::nullopt;  // not a virtual console
  }
  console.keyboardMode = keyboard;
  console.displayMode = display;
  return console;
}

void PutBack(const ConsoleState& console) {
  int keyboard = 0;
  int display = 0;
  if (ioctl(console.tty, KDGKBMODE, &keyboard) == 0 && keyboard != console.keyboardMode) {
    const bool done = ioctl(console.tty, KDSKBMODE, console.keyboardMode) == 0;
    Log("mode watcher: the run left the console keyboard in mode %d; %s mode %ld", keyboard,
        done ? "restored" : "could not restore", console.keyboardMode);
  }
  if (ioctl(console.tty, KDGETMODE, &display) == 0 && display != console.displayMode) {
    const bool done = ioctl(console.tty, KDSETMODE, console.displayMode) == 0;
    Log("mode watcher: the run left the console in display mode %d; %s mode %ld", display,
        done ? "restored" : "could not restore", console.displayMode);
  }
}

// Claims the output for the run on the watcher's own connection, so that the claim lasts until
// the watcher has put the mode back.
void AnswerClaim(int socket, Display*& display, const Message& message) {
  ClaimAnswer answer;
  if (display == nullptr) display = OpenX();
  if (display == nullptr) {
    answer.claimed = true;  // no X server to claim on: nothing to keep from others either
  } else {
    const std::string output(message.output, strnlen(message.output, sizeof message.output));
    const ClaimResult result = ClaimOutput(display, output, holderName);
    answer.claimed = result.claimed;
    std::snprintf(answer.holder, sizeof answer.holder, "%s", result.holder.c_str());
    Log("mode watcher: %s %s", result.claimed ? "claimed" : "found held by",
        result.claimed ? output.c_str() : answer.holder);
  }
  send(socket, &answer, sizeof answer, MSG_NOSIGNAL);
}

[[noreturn]] void Watch(int socket, const std::optional<ConsoleState>& console) {
  std::optional<CrtcSetting> held;
  Display* display = nullptr;
  while (true) {
    Message message;
    const ssize_t got = recv(socket, &message, sizeof message, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got == static_cast<ssize_t>(sizeof message)) {
      if (message.kind == Kind::Hold && !held) held = message.setting;
      if (message.kind == Kind::GivenBack && held && held->crtc == message.setting.crtc) {
        held.reset();
      }
      if (message.kind == Kind::Claim) AnswerClaim(socket, display, message);
      continue;
    }
    // End of the socket: the run's process is gone.
    break;
  }
  if (held) {
    // A run that asks for the output now waits until the mode is back.
    if (display == nullptr) {
      display = OpenX();
    } else {
      MarkClaimsEnding(display);
    }
    PutBack(display, *held);
  } else {
    Log("mode watcher: the run ended with no monitor mode to put back");
  }
  if (console) PutBack(*console);
  // Closing the connection gives up the claim.
  if (display != nullptr) XCloseDisplay(display);
  _exit(0);
}

[[noreturn]] void BecomeWatcher(int socket, const std::optional<ConsoleState>& console) {
  // Out of the run's session and process group: a hang-up of its terminal or a signal to its
  // group does not reach the watcher.
  setsid();
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGILL, SIGFPE,
                           SIGABRT, SIGALRM, SIGCHLD}) {
    std::signal(signal, SIG_DFL);
  }
  std::signal(SIGPIPE, SIG_IGN);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  // Only the socket, the console and stderr (for the log) stay open, as descriptors 3 and 4: a
  // pipe the run writes into must not be held open by the watcher.
  const int movedSocket = fcntl(socket, F_DUPFD, 10);
  const int movedTty = console ? fcntl(console->tty, F_DUPFD, 10) : -1;
  const int null = open("/dev/null", O_RDWR);
  if (null >= 0) {
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
  }
  dup2(movedSocket, 3);
  if (console) dup2(movedTty, 4);
  close_range(console ? 5 : 4, ~0U, 0);
  if (console) {
    ConsoleState kept = *console;
    kept.tty = 4;
    Watch(3, kept);
  }
  Watch(3, std::nullopt);
}

}  // namespace

bool ModeWatcher::Start(Holds holds, std::string_view program) {
  if (runSide >= 0) return true;
  holderName = std::string(program) + " (process " + std::to_string(getpid()) + ")";
  // The console is found while the run is still in its terminal's session; a terminal that is
  // no virtual console needs no watcher.
  std::optional<ConsoleState> console;
  if (holds == Holds::Console) {
    console = ReadConsole();
    if (!console) return false;
  }
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) return false;
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) {
    close(ends[0]);
    close(ends[1]);
    if (console) close(console->tty);
    return false;
  }
  if (pid == 0) {
    close(ends[0]);
    BecomeWatcher(ends[1], console);
  }
  close(ends[1]);
  if (console) close(console->tty);
  runSide = ends[0];
  return true;
}

void ModeWatcher::Hold(const CrtcSetting& original) {
  if (runSide < 0) return;
  const Message message{Kind::Hold, original};
  send(runSide, &message, sizeof message, MSG_NOSIGNAL);
  Log("mode watcher: holds %s", Describe(original).c_str());
}

ModeWatcher::Claimed ModeWatcher::Claim(const std::string& output, std::string& holder) {
  if (runSide < 0) return Claimed::NoWatcher;
  Message message{Kind::Claim, {}, {}};
  std::snprintf(message.output, sizeof message.output, "%s", output.c_str());
  if (send(runSide, &message, sizeof message, MSG_NOSIGNAL) !=
      static_cast<ssize_t>(sizeof message)) {
    return Claimed::NoWatcher;
  }
  ClaimAnswer answer;
  ssize_t got = -1;
  do {
    got = recv(runSide, &answer, sizeof answer, 0);
  } while (got < 0 && errno == EINTR);
  if (got != static_cast<ssize_t>(sizeof answer)) return Claimed::NoWatcher;
  if (answer.claimed) return Claimed::Yes;
  holder.assign(answer.holder, strnlen(answer.holder, sizeof answer.holder));
  return Claimed::HeldByAnother;
}

const std::string& ModeWatcher::HolderName() {
  if (holderName.empty()) holderName = "process " + std::to_string(getpid());
  return holderName;
}

void ModeWatcher::GivenBack(std::uint32_t crtc) {
  if (runSide < 0) return;
  Message message{Kind::GivenBack, {}};
  message.setting.crtc = crtc;
  send(runSide, &message, sizeof message, MSG_NOSIGNAL);
}

}  // namespace sdl
