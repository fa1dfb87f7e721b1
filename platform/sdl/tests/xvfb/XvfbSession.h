#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct _XDisplay;  // Xlib's connection

namespace sdl::xvfb {

// A program started in the background with stdout and stderr going to files.
struct Child {
  pid_t pid = -1;
  std::filesystem::path out;
  std::filesystem::path err;
};

// Starts `argv` with `env` added to this process's environment; with `ownGroup`, in a process
// group of its own.
Child Spawn(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
            const std::filesystem::path& out, const std::filesystem::path& err,
            bool ownGroup = false);

// An X server started on a display number it picks itself (it writes the number to the
// descriptor after `-displayfd`): `program` with `arguments`, the display as ":N" once the
// server has said it within 15 s, else empty.
struct StartedServer {
  Child child;
  std::string display;
};
StartedServer StartServerOnFreeDisplay(const std::filesystem::path& program,
                                       const std::vector<std::string>& arguments,
                                       const std::filesystem::path& out,
                                       const std::filesystem::path& err);

// The exit code (or -signal) of `child`, or nothing if it is still running after `timeout`;
// then it is killed.
std::optional<int> WaitForExit(const Child& child, std::chrono::milliseconds timeout);

// Sends `signal` to `child`, or with `group` to its process group. A child that never started
// gets nothing: kill() with its pid of -1 would signal every process the test may reach.
void SignalChild(const Child& child, int signal, bool group = false);

// Asks the window to close, as a window manager's close button does (WM_DELETE_WINDOW).
bool SendCloseRequest(_XDisplay* display, const std::string& window);

// Runs a tool (xdotool, xrandr, import, ...) on `display` with its output in `folder`: its
// stdout, or nothing if it failed or took over 20 s.
std::optional<std::string> RunTool(const std::string& display, const std::filesystem::path& folder,
                                   const std::vector<std::string>& argv);

// The id of the visible window titled exactly `title` on `display`, waited for up to `timeout`.
std::optional<std::string> WaitForShownWindow(const std::string& display,
                                              const std::filesystem::path& folder,
                                              const std::string& title,
                                              std::chrono::milliseconds timeout);

// A whole file as text (empty if it cannot be read).
std::string ReadFile(const std::filesystem::path& file);

// Whether the run is CI's (CI=true), where a missing package fails a test instead of skipping it.
bool InCi();

// The program built at `built` ("build/default/svga/svga"), or, where TARVO_BENCH_PROGRAMS names
// another build folder, that build's program of the same name: benches compare two builds so.
std::string ProgramToBench(const std::string& built);

// The full path of a program on PATH, or empty.
std::filesystem::path FindOnPath(const std::string& name);

// A picture as captured: 8-bit RGB, row after row.
struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
};

// A binary PPM file (as `import` writes it), or nothing.
std::optional<RgbPicture> ReadPpm(const std::filesystem::path& file);

// A window's place on the screen with its frame (title bar and borders).
struct OuterFrame {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// An X server of its own (Xvfb, 24 bit, 1600 x 1200 unless given) for one test, with the tools
// to type into and capture its windows.
class XvfbSession {
 public:
  // Starts the server; on failure `error` says why and the session is not usable.
  explicit XvfbSession(const std::filesystem::path& folder,
                       const std::string& screen = "1600x1200");
  ~XvfbSession();
  XvfbSession(const XvfbSession&) = delete;
  XvfbSession& operator=(const XvfbSession&) = delete;

  bool Usable() const { return error_.empty(); }
  const std::string& Error() const { return error_; }
  const std::string& DisplayName() const { return display_; }

  // Runs a tool (xdotool, import) on this display; its stdout, or nothing if it failed.
  std::optional<std::string> Tool(const std::vector<std::string>& argv) const;

  // The window with this exact title, once it shows.
  std::optional<std::string> WaitForWindow(const std::string& title,
                                           std::chrono::milliseconds timeout) const;
  // Gives the window the keyboard focus and types one key (xdotool's key names).
  bool Type(const std::string& window, const std::string& key) const;
  std::optional<RgbPicture> Capture(const std::string& window) const;
  // Asks the window to close, as a window manager's close button does.
  bool Close(const std::string& window) const;

  // Starts a window manager (openbox) that frames the windows; false if it is not installed.
  bool StartWindowManager();
  // The window with the frame its window manager put around it.
  std::optional<OuterFrame> FrameOf(const std::string& window) const;

 private:
  std::filesystem::path folder_;
  std::string error_;
  std::string display_;
  pid_t server_ = -1;
  pid_t windowManager_ = -1;
};

}  // namespace sdl::xvfb
