// The programs on a Wayland desktop, where the monitor's mode cannot be switched: through
// Xwayland reached without WAYLAND_DISPLAY (weston's headless backend), through SDL's Wayland
// driver (weston's X11 backend, a window of the dummy X server), and on a compositor without a
// seat. Each test runs in a mount and network namespace of its own (see main).
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/host/testing/PngFile.h"
#include "platform/host/testing/TempFolder.h"
#include "platform/sdl/tests/wayland/WestonSession.h"
#include "platform/sdl/tests/xorg/DummyXorg.h"
#include "platform/sdl/tests/xorg/ShotComparison.h"

namespace sdl::wayland {
namespace {

using namespace std::chrono_literals;
using xvfb::Child;
using xvfb::ReadFile;

std::string namespaceProblem = "not entered";  // set by main

constexpr const char* kNote = "the monitor's own mode cannot be switched from a Wayland session";

int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

class WaylandSession : public ::testing::Test {
 protected:
  void SetUp() override {
    if (namespaceProblem.empty()) return;
    if (xvfb::InCi()) FAIL() << "CI=true and no namespace of its own: " << namespaceProblem;
    GTEST_SKIP() << "Wayland tests skipped, not passed: " << namespaceProblem;
  }

  void StartWeston(const WestonSession::Setup& setup) {
    weston_ = std::make_unique<WestonSession>(folder_.Path(), setup);
    if (weston_->Error().empty()) return;
    if (xvfb::InCi()) FAIL() << "CI=true and no weston: " << weston_->Error();
    GTEST_SKIP() << "Wayland tests skipped, not passed: " << weston_->Error();
  }

  // svga with these words, on the display the environment names.
  Child Run(const std::vector<std::string>& words, std::map<std::string, std::string> env,
            const std::string& name = "run") {
    std::vector<std::string> argv = {SVGA_PATH};
    argv.insert(argv.end(), words.begin(), words.end());
    env["SDL_AUDIODRIVER"] = "dummy";
    env["TARVO_SDL_LOG"] = "1";
    return xvfb::Spawn(argv, env, folder_ / (name + ".out"), folder_ / (name + ".err"));
  }

  // The headless picture at the end of the keys.
  host::testing::PngFile EndShot(const std::string& keys) {
    const std::filesystem::path shots = folder_ / "headless";
    const Child child = xvfb::Spawn({SVGA_PATH, "--headless", "--keys=" + keys,
                                     "--shots=" + shots.string(), "4", "5", "6", "7"},
                                    {}, folder_ / "headless.out", folder_ / "headless.err");
    EXPECT_EQ(xvfb::WaitForExit(child, 60s), 0) << ReadFile(child.err);
    const auto png = host::testing::ReadPngFile(shots / "end.png");
    EXPECT_TRUE(png) << ReadFile(child.err);
    return png.value_or(host::testing::PngFile{});
  }

  // Waits until window `id` on X display `display` shows `shot` as the host maps it.
  void ExpectWindowShows(const std::string& display, const std::string& id,
                         const host::testing::PngFile& shot) {
    std::string difference = "no capture";
    const std::filesystem::path file = folder_ / "capture.ppm";
    const auto end = std::chrono::steady_clock::now() + 15s;
    while (!difference.empty() && std::chrono::steady_clock::now() < end) {
      if (xvfb::RunTool(display, folder_.Path(),
                        {"import", "-window", id, "-depth", "8", "ppm:" + file.string()})) {
        if (const auto screen = xvfb::ReadPpm(file)) {
          difference = xorg::DifferenceFromShot(*screen, shot, false);
        }
      }
      if (!difference.empty()) std::this_thread::sleep_for(100ms);
    }
    EXPECT_EQ(difference, "") << "the window does not show the headless picture";
  }

  host::testing::TempFolder folder_;
  std::unique_ptr<WestonSession> weston_;
};

// A terminal started from elsewhere reaches the Wayland desktop's X server without
// WAYLAND_DISPLAY: the host knows Xwayland by its outputs, lists no modes it only emulates,
// says why once, switches nothing and shows the picture in the desktop's 4:3 area.
TEST_F(WaylandSession,
       ThroughXwaylandNothingIsSwitchedAndThePictureIsInTheDesktopsFourByThreeArea) {
  StartWeston({.xwayland = true, .onX11 = {}, .width = 1280, .height = 1024});
  if (IsSkipped() || HasFatalFailure()) return;
  const std::map<std::string, std::string> x11 = {{"DISPLAY", weston_->XwaylandDisplay()}};

  const Child listing = Run({"--list-modes"}, x11, "listing");
  EXPECT_EQ(xvfb::WaitForExit(listing, 30s), 0) << ReadFile(listing.err);
  const std::string listed = ReadFile(listing.out);
  EXPECT_NE(listed.find("offers:\n  1280x1024 60 Hz\nThe monitor's own mode cannot be switched"),
            std::string::npos)
      << "only the desktop's mode, then the note:\n"
      << listed;
  EXPECT_NE(listed.find("   1   320 x 200   stretched to 1280 x 960 in 1280x1024"),
            std::string::npos)
      << listed;

  const host::testing::PngFile shot = EndShot("F3");
  const Child run = Run({"--keys=F3", "4", "5", "6", "7"}, x11);
  const auto window =
      xvfb::WaitForShownWindow(weston_->XwaylandDisplay(), folder_.Path(), "svga", 20s);
  ASSERT_TRUE(window) << ReadFile(run.err);
  ExpectWindowShows(weston_->XwaylandDisplay(), *window, shot);
  xvfb::SignalChild(run, SIGTERM);
  EXPECT_EQ(xvfb::WaitForExit(run, 10s), 143) << ReadFile(run.err);
  const std::string log = ReadFile(run.err);
  EXPECT_EQ(Count(log, std::string("svga: ") + kNote), 1) << log;
  EXPECT_EQ(log.find("switched to"), std::string::npos) << log;
  EXPECT_EQ(log.find("could not switch"), std::string::npos) << log;
  const auto modes = xvfb::RunTool(weston_->XwaylandDisplay(), folder_.Path(), {"xrandr"});
  ASSERT_TRUE(modes);
  EXPECT_NE(modes->find("XWAYLAND0 connected 1280x1024+0+0"), std::string::npos) << *modes;
}

// Through SDL's own Wayland driver, on a weston that is a window of the dummy X server: only the
// desktop's mode offered, the note once, the picture in the 4:3 area of weston's output and the
// X server's own mode untouched.
TEST_F(WaylandSession, ThroughSdlsWaylandDriverThePictureIsInTheOutputsFourByThreeArea) {
  xorg::DummyXorg server(folder_.Path(), {});
  if (!server.Error().empty()) {
    if (xvfb::InCi()) FAIL() << "CI=true and no dummy X server: " << server.Error();
    GTEST_SKIP() << "Wayland tests skipped, not passed: " << server.Error();
  }
  StartWeston({.xwayland = false, .onX11 = server.DisplayName(), .width = 1024, .height = 768});
  if (IsSkipped() || HasFatalFailure()) return;
  // Weston names its window by its class only.
  const auto found = server.Tool({"xdotool", "search", "--sync", "--class", "Weston Compositor"});
  ASSERT_TRUE(found && !found->empty()) << ReadFile(folder_ / "weston.err");
  const std::string westonWindow = found->substr(0, found->find('\n'));

  const Child listing = Run({"--list-modes"}, weston_->Environment(), "listing");
  EXPECT_EQ(xvfb::WaitForExit(listing, 30s), 0) << ReadFile(listing.err);
  const std::string listed = ReadFile(listing.out);
  EXPECT_NE(listed.find("wayland) offers:\n  1024x768 60 Hz\nThe monitor's own mode"),
            std::string::npos)
      << listed;

  const host::testing::PngFile shot = EndShot("F5");
  server.ModeChanges("DUMMY0");
  const Child run = Run({"--keys=F5", "4", "5", "6", "7"}, weston_->Environment());
  ExpectWindowShows(server.DisplayName(), westonWindow, shot);
  xvfb::SignalChild(run, SIGTERM);
  EXPECT_EQ(xvfb::WaitForExit(run, 10s), 143) << ReadFile(run.err);
  const std::string log = ReadFile(run.err);
  EXPECT_NE(log.find("window on display 0 (wayland)"), std::string::npos) << log;
  EXPECT_EQ(Count(log, std::string("svga: ") + kNote), 1) << log;
  EXPECT_TRUE(server.ModeChanges("DUMMY0").empty());
  EXPECT_EQ(server.ModeOf("DUMMY0"), (xorg::OutputMode{1920, 1080}));
}

// A compositor without a seat (weston's headless backend) would make SDL crash in its start:
// the host does not choose it and says why, or goes on to Xwayland where there is one.
TEST_F(WaylandSession, ACompositorWithoutASeatIsNotChosenAndNothingCrashes) {
  StartWeston({.xwayland = true, .onX11 = {}, .width = 1024, .height = 768});
  if (IsSkipped() || HasFatalFailure()) return;
  const Child alone = Run({"--keys=F3", "4", "5", "6", "7"}, weston_->Environment(), "alone");
  EXPECT_EQ(xvfb::WaitForExit(alone, 30s), 1) << ReadFile(alone.err);
  EXPECT_NE(ReadFile(alone.err).find("no display for the graphics (the Wayland display "
                                     "\"wayland-test\" offers no keyboard (no input seat)"),
            std::string::npos)
      << ReadFile(alone.err);

  std::map<std::string, std::string> both = weston_->Environment();
  both["DISPLAY"] = weston_->XwaylandDisplay();
  const Child listing = Run({"--list-modes"}, both, "listing");
  EXPECT_EQ(xvfb::WaitForExit(listing, 30s), 0) << ReadFile(listing.err);
  EXPECT_NE(ReadFile(listing.out).find("(XWAYLAND0"), std::string::npos)
      << "through Xwayland: " << ReadFile(listing.out);
}

}  // namespace
}  // namespace sdl::wayland

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests (at build time) needs no namespace.
  if (!::testing::GTEST_FLAG(list_tests)) {
    sdl::wayland::namespaceProblem = sdl::wayland::EnterPrivateNamespaces();
  }
  return RUN_ALL_TESTS();
}
