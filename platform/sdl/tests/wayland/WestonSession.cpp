#include "platform/sdl/tests/wayland/WestonSession.h"

#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "platform/sdl/tests/xvfb/XvfbSession.h"

namespace sdl::wayland {
namespace {

using namespace std::chrono_literals;

constexpr const char* kSocket = "wayland-test";

bool WaitForFile(const std::filesystem::path& file, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (!std::filesystem::exists(file)) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

// The X display whose socket is in the (private) /tmp/.X11-unix.
std::string FirstXDisplay() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/tmp/.X11-unix", error)) {
    const std::string name = entry.path().filename().string();
    if (name.size() > 1 && name[0] == 'X') return ":" + name.substr(1);
  }
  return {};
}

}  // namespace

WestonSession::WestonSession(const std::filesystem::path& folder, const Setup& setup)
    : folder_(folder), runtime_(folder / "runtime") {
  const std::filesystem::path weston = xvfb::FindOnPath("weston");
  if (weston.empty()) {
    error_ = "weston is not installed (Debian package weston)";
    return;
  }
  if (setup.xwayland && xvfb::FindOnPath("Xwayland").empty()) {
    error_ = "Xwayland is not installed (Debian package xwayland)";
    return;
  }
  std::filesystem::create_directories(runtime_);
  chmod(runtime_.c_str(), 0700);
  std::vector<std::string> argv = {
      weston.string(),
      setup.onX11.empty() ? "--backend=headless-backend.so" : "--backend=x11-backend.so",
      std::string("--socket=") + kSocket,
      "--width=" + std::to_string(setup.width),
      "--height=" + std::to_string(setup.height),
      "--idle-time=0"};
  if (setup.xwayland) argv.push_back("--xwayland");
  std::map<std::string, std::string> env = {{"XDG_RUNTIME_DIR", runtime_.string()}};
  if (!setup.onX11.empty()) env["DISPLAY"] = setup.onX11;
  weston_ = xvfb::Spawn(argv, env, folder_ / "weston.out", folder_ / "weston.err").pid;
  if (!WaitForFile(runtime_ / kSocket, 15s)) {
    error_ = "weston did not start: " + xvfb::ReadFile(folder_ / "weston.err");
    return;
  }
  if (setup.xwayland) {
    // Weston listens for X clients at once and starts Xwayland when the first one comes.
    const auto end = std::chrono::steady_clock::now() + 15s;
    while ((xwayland_ = FirstXDisplay()).empty() && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(20ms);
    }
    if (xwayland_.empty()) error_ = "weston did not listen for X clients";
  }
}

WestonSession::~WestonSession() {
  if (weston_ <= 0) return;
  kill(weston_, SIGTERM);
  xvfb::WaitForExit({weston_, {}, {}}, 10s);
}

std::map<std::string, std::string> WestonSession::Environment() const {
  return {{"WAYLAND_DISPLAY", kSocket}, {"XDG_RUNTIME_DIR", runtime_.string()}};
}

std::string EnterPrivateNamespaces() {
  if (geteuid() != 0) return "a mount and network namespace of its own needs root";
  if (unshare(CLONE_NEWNS | CLONE_NEWNET) != 0) {
    return std::string("unshare: ") + std::strerror(errno);
  }
  // Nothing mounted here reaches the system's mounts, and the X servers' socket folder is a new
  // one, so that the only X display in it is the test's own. Only that folder: a new /tmp would
  // hide a build tree under /tmp and the programs with it. The lock files stay in the shared
  // /tmp, where they keep the display numbers of these servers and the system's apart.
  mkdir("/tmp/.X11-unix", 01777);
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      mount("tmpfs", "/tmp/.X11-unix", "tmpfs", 0, "mode=1777") != 0) {
    return std::string("mount: ") + std::strerror(errno);
  }
  return {};
}

}  // namespace sdl::wayland
