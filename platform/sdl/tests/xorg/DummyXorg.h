#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/display/PictureArea.h"
#include "platform/sdl/tests/xvfb/XvfbSession.h"

struct _XDisplay;

namespace sdl::xorg {

// A mode as an output shows it.
struct OutputMode {
  int width = 0;
  int height = 0;
  friend bool operator==(const OutputMode&, const OutputMode&) = default;
};
std::string ToString(const OutputMode& mode);

// A real X server with the dummy video driver, started for one test: RandR with modes from
// 640 x 350 to 1920 x 1080 (the config's modelines and the driver's own), the first output at
// 1920 x 1080, and on request a second output and a window manager (openbox).
class DummyXorg {
 public:
  struct Setup {
    bool windowManager = false;
    bool secondOutput = false;  // DUMMY1 at 1024 x 768, right of DUMMY0
  };
  DummyXorg(const std::filesystem::path& folder, Setup setup);
  ~DummyXorg();
  DummyXorg(const DummyXorg&) = delete;
  DummyXorg& operator=(const DummyXorg&) = delete;

  // Empty when the server runs; else why not (a missing package, no root).
  const std::string& Error() const { return error_; }
  const std::string& DisplayName() const { return display_; }

  // The mode and place of an output ("DUMMY0") now; nothing when it is off.
  std::optional<Area> OutputArea(const std::string& output) const;
  OutputMode ModeOf(const std::string& output) const;  // 0 x 0 when off
  // The X screen's size now.
  OutputMode ScreenSize() const;
  // Waits until the output shows `mode`; its mode then.
  OutputMode WaitForMode(const std::string& output, OutputMode mode,
                         std::chrono::milliseconds timeout) const;
  // The modes the output went through since the last call, as the server announced them.
  std::vector<OutputMode> ModeChanges(const std::string& output);

  // Runs a tool (xdotool, import, xrandr) on this display; its stdout, or nothing on failure.
  std::optional<std::string> Tool(const std::vector<std::string>& argv) const;
  bool Type(const std::string& key) const;
  // The X screen's picture where the output shows.
  std::optional<xvfb::RgbPicture> Capture(const std::string& output) const;
  // Asks the window to close, as a window manager's close button does.
  bool Close(const std::string& window) const;
  std::optional<std::string> WaitForWindow(const std::string& title,
                                           std::chrono::milliseconds timeout) const;
  // Maps a window of another program over `area`, as a window manager would place it; its id.
  unsigned long MapAnotherWindow(const Area& area) const;
  void DestroyAnotherWindow(unsigned long window) const;

 private:
  void StartServer();
  void StartWindowManager();

  std::filesystem::path folder_;
  Setup setup_;
  std::string error_;
  std::string display_;
  pid_t server_ = -1;
  pid_t windowManager_ = -1;
  _XDisplay* events_ = nullptr;  // receives the server's CRTC change notices
  std::vector<std::pair<std::string, OutputMode>> seen_;
};

}  // namespace sdl::xorg
