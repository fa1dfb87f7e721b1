/*
 * Gives tests a private X server and the means to drive programs in it. Child processes start
 * through SpawnWith and are reaped through WaitForExit; a pid of -1 stands for one that never
 * started, and both waiting and signalling check for it. A session starts its server first and
 * keeps the display name it reports, which the tools and Xlib connections then use. Tool runs
 * share output files in one folder, so they have to follow one another. Windows are passed around
 * as the decimal ids that xdotool prints.
 */
#include "platform/sdl/tests/xvfb/XvfbSession.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace sdl::xvfb {
namespace {

// Builds the child's environment as "NAME=value" strings. An inherited entry whose name is also in
// `extra` is dropped, so the child sees one DISPLAY, the given one, instead of two with the choice
// left to its C library.
std::vector<std::string> Environment(const std::map<std::string, std::string>& extra) {
  std::vector<std::string> env;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    const std::string name = text.substr(0, text.find('='));
    if (extra.count(name) == 0) env.push_back(text);
  }
  for (const auto& [name, value] : extra) env.push_back(name + "=" + value);
  return env;
}

// The array ends in a null pointer, as posix_spawn expects for arguments and environment. It
// points into the strings of `words`, so that vector must stay alive and unchanged while the array
// is in use.
std::vector<char*> Pointers(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Returns the pid, or -1 if nothing was started. posix_spawn does not search PATH, so argv[0] has
// to be a usable path, and argv may not be empty. The caller has to wait for the pid, or the ended
// child stays as a zombie.
pid_t SpawnWith(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
                const std::filesystem::path& out, const std::filesystem::path& err,
                bool ownGroup = false) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Reading stdin gives end of file at once, so a program cannot hang waiting for the terminal of
  // the test run.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Local copies, because posix_spawn takes pointers to non-const characters; they live until
  // after the call.
  std::vector<std::string> words = argv;
  std::vector<std::string> environment = Environment(env);
  std::vector<char*> argPointers = Pointers(words);
  std::vector<char*> envPointers = Pointers(environment);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // Every signal as a fresh process has it: a test run from a background shell ignores SIGINT
  // and SIGQUIT, and the programs must not inherit that.
  sigset_t all;
  sigset_t none;
  sigfillset(&all);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setsigmask(&attributes, &none);
  int flags = POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK;
  if (ownGroup) {
    flags |= POSIX_SPAWN_SETPGROUP;
    // Group 0 means a new group whose id is the child's own pid. SignalChild relies on this when
    // it negates the pid.
    posix_spawnattr_setpgroup(&attributes, 0);
  }
  posix_spawnattr_setflags(&attributes, static_cast<short>(flags));
  pid_t pid = -1;
  if (posix_spawn(&pid, words[0].c_str(), &actions, &attributes, argPointers.data(),
                  envPointers.data()) != 0) {
    // The content of pid is unspecified after a failed spawn, so it is set back to the value the
    // other functions check for.
    pid = -1;
  }
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

}  // namespace

// Binary mode keeps the bytes as they are. A failed tool or server start can leave no file at all,
// which reads as empty text.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool InCi() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && std::string(ci) == "true";
}

Child Spawn(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
            const std::filesystem::path& out, const std::filesystem::path& err, bool ownGroup) {
  return {SpawnWith(argv, env, out, err, ownGroup), out, err};
}

// The server inherits the write end of a pipe and writes its display number there, ended by a
// newline. If the number does not come, `display` stays empty but the pid is still returned, so
// the caller can end the server.
StartedServer StartServerOnFreeDisplay(const std::filesystem::path& program,
                                       const std::vector<std::string>& arguments,
                                       const std::filesystem::path& out,
                                       const std::filesystem::path& err) {
  StartedServer started{{-1, out, err}, {}};
  int ends[2];
  if (pipe(ends) != 0) return started;
  // Only the read end closes on exec. The write end must stay open in the server, under the same
  // descriptor number that goes into its arguments.
  fcntl(ends[0], F_SETFD, FD_CLOEXEC);
  std::vector<std::string> argv = {program.string(), "-displayfd", std::to_string(ends[1])};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  started.child.pid = SpawnWith(argv, {}, out, err);
  // With this copy closed, the server's side holds the pipe open alone. If the server dies early,
  // read reports end of file and the loop ends at once instead of running out the 15 s.
  close(ends[1]);
  std::string number;
  pollfd ready{ends[0], POLLIN, 0};
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (started.child.pid > 0 && std::chrono::steady_clock::now() < end) {
    // Waits at most 100 ms at a time, so that the deadline is checked even while the server says
    // nothing.
    if (poll(&ready, 1, 100) <= 0) continue;
    char c = 0;
    // Read byte by byte up to the newline: "1", "2", "\n" gives the number "12" and the display
    // ":12".
    if (read(ends[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  close(ends[0]);
  if (started.child.pid > 0 && !number.empty()) started.display = ":" + number;
  return started;
}

std::optional<RgbPicture> ReadPpm(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string magic;
  RgbPicture picture;
  int maxValue = 0;
  in >> magic >> picture.width >> picture.height >> maxValue;
  // Exactly one whitespace byte separates the header from the pixels. Skipping more could swallow
  // pixel bytes that happen to look like whitespace.
  in.get();
  // A maximum of 255 means one byte per sample, which the size below counts on: 4 x 2 pixels take
  // 24 bytes. A failed header read also ends here.
  if (magic != "P6" || maxValue != 255 || picture.width <= 0 || picture.height <= 0) {
    return std::nullopt;
  }
  picture.rgb.resize(static_cast<std::size_t>(picture.width) * picture.height * 3);
  in.read(reinterpret_cast<char*>(picture.rgb.data()), static_cast<long>(picture.rgb.size()));
  // A file shorter than its header promises sets the fail bit, so a partly written picture is not
  // returned.
  if (!in) return std::nullopt;
  return picture;
}

// Polls every 20 ms. A successful wait reaps the child, so a second call for the same child finds
// nothing to wait for and returns nothing.
std::optional<int> WaitForExit(const Child& child, std::chrono::milliseconds timeout) {
  // A child that never started: waitpid(-1) would take any child, and kill(-1) end every
  // process the user may signal.
  if (child.pid <= 0) return std::nullopt;
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (true) {
    int status = 0;
    const pid_t done = waitpid(child.pid, &status, WNOHANG);
    if (done == child.pid) {
      // An exit with code 3 gives 3, an end by SIGKILL gives -9; the sign keeps the two apart.
      return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    if (done < 0) return std::nullopt;
    if (std::chrono::steady_clock::now() > end) {
      kill(child.pid, SIGKILL);
      // Blocks until the killed child is gone, so that no zombie is left behind.
      waitpid(child.pid, &status, 0);
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

void SignalChild(const Child& child, int signal, bool group) {
  if (child.pid <= 0) return;
  // A negative pid addresses the process group of that id, which exists only if the child was
  // spawned with `ownGroup`.
  kill(group ? -child.pid : child.pid, signal);
}

// The other folder is expected to hold each program in a subfolder of its own name: with
// "/tmp/old", "build/default/svga/svga" becomes "/tmp/old/svga/svga". An empty variable counts as
// unset.
std::string ProgramToBench(const std::string& built) {
  const char* other = std::getenv("TARVO_BENCH_PROGRAMS");
  if (other == nullptr || *other == '\0') return built;
  const std::string name = std::filesystem::path(built).filename().string();
  return (std::filesystem::path(other) / name / name).string();
}

std::filesystem::path FindOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path != nullptr ? path : "/usr/bin:/bin");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    const std::filesystem::path candidate = std::filesystem::path(folder) / name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

XvfbSession::XvfbSession(const std::filesystem::path& folder, const std::string& screen)
    : folder_(folder) {
  // Checked before the server starts, so that a missing tool is reported by name and not as a
  // later failure to type or capture.
  for (const char* tool : {"Xvfb", "xdotool", "import"}) {
    if (FindOnPath(tool).empty()) {
      error_ = std::string(tool) + " is not installed (Debian packages xvfb, xdotool, imagemagick)";
      return;
    }
  }
  // Xvfb picks a free display number itself.
  const StartedServer started = StartServerOnFreeDisplay(
      FindOnPath("Xvfb"), {"-screen", "0", screen + "x24", "-nolisten", "tcp", "-noreset"},
      folder_ / "xvfb.out", folder_ / "xvfb.err");
  // Kept even if no display number came: the destructor then still ends the server.
  server_ = started.child.pid;
  if (started.display.empty()) {
    error_ = "Xvfb did not start: " + ReadFile(folder_ / "xvfb.err");
    return;
  }
  display_ = started.display;
}

XvfbSession::~XvfbSession() {
  // The window manager is a client of the server, so it goes first and can end in order.
  // WaitForExit kills either one if SIGTERM has not ended it in 5 s; it needs only the pid, hence
  // the empty paths.
  if (windowManager_ > 0) {
    kill(windowManager_, SIGTERM);
    WaitForExit({windowManager_, {}, {}}, std::chrono::seconds(5));
  }
  if (server_ > 0) {
    kill(server_, SIGTERM);
    WaitForExit({server_, {}, {}}, std::chrono::seconds(5));
  }
}

std::optional<std::string> XvfbSession::Tool(const std::vector<std::string>& argv) const {
  return RunTool(display_, folder_, argv);
}

std::optional<std::string> XvfbSession::WaitForWindow(const std::string& title,
                                                      std::chrono::milliseconds timeout) const {
  return WaitForShownWindow(display_, folder_, title, timeout);
}

// Success means that both tools exited with 0; empty output still counts. `--sync` waits for the
// focus to arrive, otherwise the key could go to the window focused before.
bool XvfbSession::Type(const std::string& window, const std::string& key) const {
  return Tool({"xdotool", "windowfocus", "--sync", window}) &&
         Tool({"xdotool", "key", "--delay", "20", key});
}

std::optional<RgbPicture> XvfbSession::Capture(const std::string& window) const {
  const std::filesystem::path file = folder_ / "capture.ppm";
  // Each capture overwrites the same file, which is read back right away. The depth of 8 gives the
  // maximum of 255 that ReadPpm requires.
  if (!Tool({"import", "-window", window, "-depth", "8", "ppm:" + file.string()})) {
    return std::nullopt;
  }
  return ReadPpm(file);
}

std::optional<std::string> RunTool(const std::string& display, const std::filesystem::path& folder,
                                   const std::vector<std::string>& argv) {
  std::vector<std::string> words = argv;
  words[0] = FindOnPath(argv[0]).string();
  const Child child =
      Spawn(words, {{"DISPLAY", display}}, folder / "tool.out", folder / "tool.err");
  if (child.pid < 0) return std::nullopt;
  // An empty optional also differs from 0, so a timeout fails here just as a nonzero exit or a
  // signal does.
  if (WaitForExit(child, std::chrono::seconds(20)) != 0) return std::nullopt;
  return ReadFile(child.out);
}

std::optional<std::string> WaitForShownWindow(const std::string& display,
                                              const std::filesystem::path& folder,
                                              const std::string& title,
                                              std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < end) {
    // The anchors keep "Demo" from matching a window titled "Demo 2". A search without a match
    // counts as a failed tool and is repeated after 50 ms; of several matches the first line is
    // taken.
    if (const auto found = RunTool(
            display, folder, {"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"})) {
      std::istringstream lines(*found);
      std::string window;
      if (std::getline(lines, window) && !window.empty()) return window;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return std::nullopt;
}

// The id is decimal text; std::stoul throws on anything that does not start with a number. The
// result says that the request was sent, not that the window closed.
bool SendCloseRequest(_XDisplay* display, const std::string& window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = std::stoul(window);
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the event goes to the client that created the window.
  const bool sent = XSendEvent(display, event.xclient.window, False, NoEventMask, &event) != 0;
  // Xlib buffers requests, so without the flush the event could stay in this process while the
  // caller waits for the window to go.
  XFlush(display);
  return sent;
}

bool XvfbSession::Close(const std::string& window) const {
  Display* display = XOpenDisplay(display_.c_str());
  if (display == nullptr) return false;
  const bool sent = SendCloseRequest(display, window);
  XCloseDisplay(display);
  return sent;
}

bool XvfbSession::StartWindowManager() {
  const std::filesystem::path openbox = FindOnPath("openbox");
  if (openbox.empty()) return false;
  windowManager_ = SpawnWith({openbox.string()}, {{"DISPLAY", display_}}, folder_ / "wm.out",
                             folder_ / "wm.err");
  // Ready once it has claimed the screen.
  Display* display = XOpenDisplay(display_.c_str());
  if (display == nullptr) return false;
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  bool ready = false;
  // Up to 100 tries with 50 ms between them, about 5 s. The property on the root window is how a
  // window manager following the EWMH convention announces itself. A failed spawn skips the loop
  // and gives false.
  for (int n = 0; n < 100 && !ready && windowManager_ > 0; ++n) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    ready = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                               AnyPropertyType, &type, &format, &items, &after, &data) == Success &&
            items > 0;
    if (data != nullptr) XFree(data);
    if (!ready) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  XCloseDisplay(display);
  return ready;
}

std::optional<OuterFrame> XvfbSession::FrameOf(const std::string& window) const {
  Display* display = XOpenDisplay(display_.c_str());
  if (display == nullptr) return std::nullopt;
  const Window id = std::stoul(window);
  std::optional<OuterFrame> frame;
  XWindowAttributes attributes{};
  int x = 0;
  int y = 0;
  Window child = 0;
  // Translating the window's own corner to root coordinates gives its place on the screen even
  // when the window manager has put it inside a frame window.
  if (XGetWindowAttributes(display, id, &attributes) != 0 &&
      XTranslateCoordinates(display, id, DefaultRootWindow(display), 0, 0, &x, &y, &child) != 0) {
    long extents[4] = {0, 0, 0, 0};  // left, right, top, bottom
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, id, XInternAtom(display, "_NET_FRAME_EXTENTS", False), 0, 4,
                           False, XA_CARDINAL, &type, &format, &items, &after, &data) == Success &&
        items == 4) {
      // Xlib hands out 32-bit properties as an array of long, whatever the size of long, so four
      // items fill `extents` exactly. Without the property the zeros stay and the result is the
      // bare window.
      std::memcpy(extents, data, sizeof extents);
    }
    if (data != nullptr) XFree(data);
    // A 640 x 480 window at (101, 120) with extents 1, 1, 20, 5 gives a frame at (100, 100) of 642
    // x 505.
    frame = OuterFrame{x - static_cast<int>(extents[0]), y - static_cast<int>(extents[2]),
                       attributes.width + static_cast<int>(extents[0] + extents[1]),
                       attributes.height + static_cast<int>(extents[2] + extents[3])};
  }
  XCloseDisplay(display);
  return frame;
}

}  // namespace sdl::xvfb
