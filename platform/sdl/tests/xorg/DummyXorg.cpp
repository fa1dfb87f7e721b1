/*
 * Runs a real X server on the dummy driver for one test, and lets the test press keys, read or
 * wait for monitor modes, list mode switches and take pictures. The constructor starts the server,
 * opens one Xlib connection, then turns on the second output and the window manager if asked; a
 * failed step leaves its reason in error_. That connection carries the RandR queries, the events
 * and the extra windows, while keys and screenshots go through command line tools run on the same
 * display. The destructor ends whatever was started, so it also suits a setup that stopped
 * halfway.
 */
#include "platform/sdl/tests/xorg/DummyXorg.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace sdl::xorg {
namespace {

using namespace std::chrono_literals;
using xvfb::ReadFile;

// The modes a bench monitor shows the pictures in; the driver adds its own list of common ones.
constexpr const char* kConfig = R"(Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoEnableDevices" "false"
  Option "DontVTSwitch" "true"
EndSection
Section "Monitor"
  Identifier "Monitor0"
  HorizSync 5.0-1000.0
  VertRefresh 5.0-200.0
  Modeline "1920x1080" 148.50 1920 2008 2052 2200 1080 1084 1089 1125 +hsync +vsync
  Modeline "1280x1024" 108.00 1280 1328 1440 1688 1024 1025 1028 1066 +hsync +vsync
  Modeline "1024x768" 65.00 1024 1048 1184 1344 768 771 777 806 -hsync -vsync
  Modeline "800x600" 40.00 800 840 968 1056 600 601 605 628 +hsync +vsync
  Modeline "720x400" 28.32 720 738 846 900 400 412 414 449 -hsync +vsync
  Modeline "640x480" 25.175 640 656 752 800 480 490 492 525 -hsync -vsync
  Modeline "640x400" 25.175 640 656 752 800 400 412 414 449 -hsync +vsync
  Modeline "640x350" 25.175 640 656 752 800 350 387 389 449 +hsync -vsync
EndSection
Section "Device"
  Identifier "Card0"
  Driver "dummy"
  VideoRam 256000
EndSection
Section "Screen"
  Identifier "Screen0"
  Device "Card0"
  Monitor "Monitor0"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Modes "1920x1080" "1280x1024" "1024x768" "800x600" "720x400" "640x480" "640x400" "640x350"
    Virtual 3200 1080
  EndSubSection
EndSection
)";

// The output's name for each CRTC, and the CRTC's area, now.
struct CrtcOfOutput {
  // Zero while the output is unknown or has no CRTC; real XIDs are never zero.
  RRCrtc crtc = 0;
  // Empty also when there is a CRTC but no mode set on it, so crtc can be valid without an area.
  std::optional<Area> area;
};
CrtcOfOutput FindOutput(Display* display, const std::string& name) {
  CrtcOfOutput found;
  // The Current variant returns what the server already knows and does not probe the outputs,
  // which suits the polling in WaitForMode.
  XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display, DefaultRootWindow(display));
  if (resources == nullptr) return found;
  for (int n = 0; n < resources->noutput; ++n) {
    XRROutputInfo* output = XRRGetOutputInfo(display, resources, resources->outputs[n]);
    if (output == nullptr) continue;
    if (name == std::string(output->name, static_cast<std::size_t>(output->nameLen)) &&
        output->crtc != 0) {
      found.crtc = output->crtc;
      if (XRRCrtcInfo* crtc = XRRGetCrtcInfo(display, resources, output->crtc)) {
        if (crtc->mode != 0) {
          found.area =
              Area{crtc->x, crtc->y, static_cast<int>(crtc->width), static_cast<int>(crtc->height)};
        }
        XRRFreeCrtcInfo(crtc);
      }
    }
    XRRFreeOutputInfo(output);
  }
  XRRFreeScreenResources(resources);
  return found;
}

// Appends package names to `missing` and judges by that string, so the caller must pass it in
// empty. Without xdotool and openbox it ends as "xdotool, openbox".
bool InstalledAll(std::string& missing) {
  const std::pair<const char*, const char*> tools[] = {{"Xorg", "xserver-xorg-core"},
                                                       {"xdotool", "xdotool"},
                                                       {"import", "imagemagick"},
                                                       {"xrandr", "x11-xserver-utils"},
                                                       {"openbox", "openbox"}};
  for (const auto& [tool, package] : tools) {
    if (xvfb::FindOnPath(tool).empty())
      missing += std::string(missing.empty() ? "" : ", ") + package;
  }
  // The driver is a module the server loads, not a program, so it is looked for by its path rather
  // than on PATH.
  if (!std::filesystem::exists("/usr/lib/xorg/modules/drivers/dummy_drv.so")) {
    missing += std::string(missing.empty() ? "" : ", ") + "xserver-xorg-video-dummy";
  }
  return missing.empty();
}

}  // namespace

std::string ToString(const OutputMode& mode) {
  return std::to_string(mode.width) + "x" + std::to_string(mode.height);
}

DummyXorg::DummyXorg(const std::filesystem::path& folder, Setup setup)
    : folder_(folder), setup_(setup) {
  std::string missing;
  if (!InstalledAll(missing)) {
    error_ = "not installed: " + missing + " (scripts/install-deps.sh installs them)";
    return;
  }
  if (geteuid() != 0) {
    error_ = "the dummy X server takes its own config only when run as root";
    return;
  }
  StartServer();
  if (!error_.empty()) return;
  // Has to come after StartServer, which fills display_. The connection stays open until the
  // destructor, and the later queries and ModeChanges depend on it.
  events_ = XOpenDisplay(display_.c_str());
  if (events_ == nullptr) {
    error_ = "no connection to the dummy X server " + display_;
    return;
  }
  XRRSelectInput(events_, DefaultRootWindow(events_), RRCrtcChangeNotifyMask);
  // The driver's other outputs are off and take a mode once they are given one.
  if (setup_.secondOutput &&
      (!Tool({"xrandr", "--addmode", "DUMMY1", "1024x768"}) ||
       !Tool({"xrandr", "--output", "DUMMY1", "--mode", "1024x768", "--right-of", "DUMMY0"}) ||
       // A query probes the outputs, so that clients reading the server's current state see
       // the second one connected.
       !Tool({"xrandr", "--query"}))) {
    error_ = "xrandr could not turn on the second output";
    return;
  }
  if (setup_.windowManager) StartWindowManager();
  // This call also stores the present mode of DUMMY0 in seen_, as the starting point the next call
  // compares with.
  ModeChanges("DUMMY0");  // what came before the test does not count
}

DummyXorg::~DummyXorg() {
  // Closed while the server still runs: closing talks to the server, and Xlib by default exits the
  // whole process when a connection turns out to be broken.
  if (events_ != nullptr) XCloseDisplay(events_);
  // The window manager goes first, as it is a client of the server.
  for (const pid_t pid : {windowManager_, server_}) {
    // A pid of 0 or -1 must not reach kill, which would signal the test's own process group or
    // every process it may signal.
    if (pid <= 0) continue;
    kill(pid, SIGTERM);
    xvfb::WaitForExit({pid, {}, {}}, 10s);
  }
}

void DummyXorg::StartServer() {
  const std::filesystem::path config = folder_ / "xorg.conf";
  // The temporary stream is closed at the end of this statement, so the config is complete on disk
  // before the server reads it.
  std::ofstream(config) << kConfig;
  // The server picks a free display number itself.
  const xvfb::StartedServer started = xvfb::StartServerOnFreeDisplay(
      xvfb::FindOnPath("Xorg"),
      {"-config", config.string(), "-logfile", (folder_ / "xorg.log").string(), "-nolisten", "tcp",
       "-noreset", "-sharevts", "-novtswitch"},
      folder_ / "xorg.out", folder_ / "xorg.err");
  // Kept before the display is checked, so that the destructor also ends a server that started but
  // never named a display.
  server_ = started.child.pid;
  if (started.display.empty()) {
    error_ = "the dummy X server did not start: " + ReadFile(folder_ / "xorg.err");
    return;
  }
  display_ = started.display;
}

void DummyXorg::StartWindowManager() {
  windowManager_ =
      xvfb::Spawn({xvfb::FindOnPath("openbox").string(), "--sm-disable"}, {{"DISPLAY", display_}},
                  folder_ / "openbox.out", folder_ / "openbox.err")
          .pid;
  // Running once it names itself on the root window.
  const Atom check = XInternAtom(events_, "_NET_SUPPORTING_WM_CHECK", False);
  const auto end = std::chrono::steady_clock::now() + 15s;
  while (std::chrono::steady_clock::now() < end) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* value = nullptr;
    // A property that is not set still gives Success, with no items, so the item count decides.
    // One 32-bit unit is enough to see that it exists.
    if (XGetWindowProperty(events_, DefaultRootWindow(events_), check, 0, 1, False, AnyPropertyType,
                           &type, &format, &items, &after, &value) == Success) {
      if (value != nullptr) XFree(value);
      if (items > 0) return;
    }
    std::this_thread::sleep_for(50ms);
  }
  error_ = "openbox did not start: " + ReadFile(folder_ / "openbox.err");
}

// Empty for an unknown output and for one that is off. The position is within the whole screen: an
// output to the right of one 1920 wide has x = 1920.
std::optional<Area> DummyXorg::OutputArea(const std::string& output) const {
  return FindOutput(events_, output).area;
}

OutputMode DummyXorg::ModeOf(const std::string& output) const {
  const std::optional<Area> area = OutputArea(output);
  return area ? OutputMode{area->width, area->height} : OutputMode{};
}

// Asks the server for the root window's size, because the size Xlib keeps in its Display does not
// follow RandR changes by itself.
OutputMode DummyXorg::ScreenSize() const {
  Window root = 0;
  int x = 0;
  int y = 0;
  unsigned int width = 0;
  unsigned int height = 0;
  unsigned int border = 0;
  unsigned int depth = 0;
  XGetGeometry(events_, DefaultRootWindow(events_), &root, &x, &y, &width, &height, &border,
               &depth);
  return {static_cast<int>(width), static_cast<int>(height)};
}

// Returns the last mode read, wanted or not, so the caller compares it. The mode is read once even
// with a zero timeout, and queued events are left for ModeChanges.
OutputMode DummyXorg::WaitForMode(const std::string& output, OutputMode mode,
                                  std::chrono::milliseconds timeout) const {
  const auto end = std::chrono::steady_clock::now() + timeout;
  OutputMode now = ModeOf(output);
  while (now != mode && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(20ms);
    now = ModeOf(output);
  }
  return now;
}

// Lists the modes the output went through since the last call for it, leaving out repeats. From
// 1920x1080, events for 1024x768, 1024x768, off and 1920x1080 give 1024x768, an empty OutputMode
// and 1920x1080.
std::vector<OutputMode> DummyXorg::ModeChanges(const std::string& output) {
  std::vector<OutputMode> changes;
  const RRCrtc crtc = FindOutput(events_, output).crtc;
  int eventBase = 0;
  int errorBase = 0;
  // The server assigns extension event numbers at run time, so RRNotify only has a meaning added
  // to this base.
  XRRQueryExtension(events_, &eventBase, &errorBase);
  // The round trip brings in events the server has already sent; False keeps them in the queue,
  // where True would throw them away.
  XSync(events_, False);
  OutputMode last;
  for (const auto& [name, mode] : seen_) {
    if (name == output) last = mode;
  }
  while (XPending(events_) > 0) {
    XEvent event;
    XNextEvent(events_, &event);
    if (event.type != eventBase + RRNotify) continue;
    const auto* notice = reinterpret_cast<const XRRNotifyEvent*>(&event);
    if (notice->subtype != RRNotify_CrtcChange) continue;
    const auto* change = reinterpret_cast<const XRRCrtcChangeNotifyEvent*>(&event);
    if (change->crtc != crtc) continue;
    const OutputMode mode = change->mode != 0 ? OutputMode{static_cast<int>(change->width),
                                                           static_cast<int>(change->height)}
                                              : OutputMode{};
    // A switch can send several events with the same size; only a difference from the mode before
    // counts.
    if (mode != last) changes.push_back(mode);
    last = mode;
  }
  // Replaces the old entry, so seen_ holds at most one per output.
  std::erase_if(seen_, [&](const auto& entry) { return entry.first == output; });
  // When no mode is known yet, or the last event turned the output off, the current mode is asked
  // for instead.
  seen_.emplace_back(output, last.width != 0 ? last : ModeOf(output));
  return changes;
}

std::optional<std::string> DummyXorg::Tool(const std::vector<std::string>& argv) const {
  return xvfb::RunTool(display_, folder_, argv);
}

// True means that xdotool ran, not that a program got the key: it goes to whichever window has the
// keyboard. Takes xdotool's names, such as "F8" or "alt+x".
bool DummyXorg::Type(const std::string& key) const {
  return Tool({"xdotool", "key", "--delay", "20", key}).has_value();
}

std::optional<std::string> DummyXorg::WaitForWindow(const std::string& title,
                                                    std::chrono::milliseconds timeout) const {
  return xvfb::WaitForShownWindow(display_, folder_, title, timeout);
}

// The window belongs to the events_ connection and goes away with it at the latest. The flush
// sends the requests without waiting, so the window may not be on the screen yet on return.
unsigned long DummyXorg::MapAnotherWindow(const Area& area) const {
  const Window window = XCreateSimpleWindow(events_, DefaultRootWindow(events_), area.x, area.y,
                                            static_cast<unsigned>(area.width),
                                            static_cast<unsigned>(area.height), 0, 0, 0xFF8800);
  XStoreName(events_, window, "another program");
  XMapRaised(events_, window);
  XFlush(events_);
  return window;
}

// Takes the id from MapAnotherWindow. Without the flush the request could sit in Xlib's buffer
// until a later call.
void DummyXorg::DestroyAnotherWindow(unsigned long window) const {
  XDestroyWindow(events_, window);
  XFlush(events_);
}

bool DummyXorg::Close(const std::string& window) const {
  return xvfb::SendCloseRequest(events_, window);
}

// Crops the output's area out of the root window, so everything shown there is in the picture. An
// output of 1024 x 768 at x = 1920 gives the crop "1024x768+1920+0". Empty when the output is off
// or import fails; each call reuses the same file.
std::optional<xvfb::RgbPicture> DummyXorg::Capture(const std::string& output) const {
  const std::optional<Area> area = OutputArea(output);
  if (!area) return std::nullopt;
  const std::filesystem::path file = folder_ / "capture.ppm";
  const std::string crop = std::to_string(area->width) + "x" + std::to_string(area->height) + "+" +
                           std::to_string(area->x) + "+" + std::to_string(area->y);
  if (!Tool({"import", "-window", "root", "-crop", crop, "-depth", "8", "ppm:" + file.string()})) {
    return std::nullopt;
  }
  return xvfb::ReadPpm(file);
}

}  // namespace sdl::xorg
