// The Windows build's programs full screen under Wine on the dummy X server, which Wine switches
// through RandR when a program changes the display settings: the mode of each picture and the
// screen against the headless shots of the same keys, a second monitor switched alone, and the
// desktop's mode back after Esc, Alt+X, closing the window and a killed process (by the
// restorer process), and Ctrl+C. The headless shots are the Linux programs' (the Windows build
// draws the same pixels: its reference tests hash every picture alike).
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>

#include "platform/sdl/tests/xorg/FullScreenRuns.h"

namespace sdl::xorg {
namespace {

// The Windows program of the same name as a program of this build.
std::filesystem::path WindowsProgram(const std::string& program) {
  const std::filesystem::path native(program);
  return std::filesystem::path(TARVO_WINDOWS_BUILD_DIR) / native.parent_path().filename() /
         (native.filename().string() + ".exe");
}

std::filesystem::path WinePrefix() {
  return std::filesystem::path(TARVO_WINDOWS_BUILD_DIR) / "wine-prefix";
}

// Wine turns the monitor off for a moment at each switch (its CRTC gets no mode, then the new
// one): the modes the monitor went through, without those moments.
std::vector<OutputMode> WithoutOff(std::vector<OutputMode> modes) {
  std::erase(modes, OutputMode{});
  return modes;
}

class WineFullScreen : public FullScreen {
 protected:
  void SetUp() override {
    std::string missing;
    for (const char* program : {VGATEST_PATH, SVGA_PATH, HUEPIX_PATH}) {
      if (!std::filesystem::exists(WindowsProgram(program))) missing = WindowsProgram(program);
    }
    if (xvfb::FindOnPath("wine").empty()) missing = "wine (Debian package wine)";
    if (!missing.empty()) {
      if (InCi()) FAIL() << "CI=true and no " << missing << " (cmake --workflow --preset windows)";
      GTEST_SKIP() << "full screen under Wine skipped, not passed: no " << missing;
    }
    FullScreen::SetUp();
  }

  // Wine's server and desktop process hold the X display they started on: each test's server
  // gets its own.
  void TearDown() override {
    const xvfb::Child stop = xvfb::Spawn({xvfb::FindOnPath("wineserver").string(), "-k"},
                                         {{"WINEPREFIX", WinePrefix().string()}},
                                         folder_ / "wineserver.out", folder_ / "wineserver.err");
    xvfb::WaitForExit(stop, 20s);
  }

  bool ScreenFitsMonitors() const override { return false; }

  // Types `key` until the first monitor is in `mode`: a key typed before the window has the
  // keyboard is lost (the Windows host does not say when it has it), and typed again it only
  // draws the same picture again. The mode it ended in.
  OutputMode TypeUntilMode(const std::string& key, OutputMode mode) {
    OutputMode now;
    for (int attempt = 0; attempt < 3 && now != mode; ++attempt) {
      std::this_thread::sleep_for(500ms);
      server_->Type(key);
      now = server_->WaitForMode("DUMMY0", mode, 5s);
    }
    return now;
  }

  // Wine passes on no key while it places the window over the monitor in a new mode, which may
  // go on after the picture shows (the longer the busier the machine).
  void BeforeKey() override { std::this_thread::sleep_for(600ms); }

  std::vector<std::string> Command(const std::string& program) const override {
    return {std::string(TARVO_SOURCE_DIR) + "/packaging/windows/wine-run.sh", WinePrefix().string(),
            WindowsProgram(program).string()};
  }
};

TEST_P(WineFullScreen, SvgaRasterCardsEachInTheirMode) {
  const ProgramRun run{SVGA_PATH, {"4", "5", "6", "7"}, "F3 F4 F5 F6 F7 F8 F9 Esc Alt+X", 1};
  const std::vector<OutputMode> changes = WithoutOff(ExpectSameAsHeadless(run));
  EXPECT_EQ(Describe(changes), Describe(ModesOfShots(run)));
}

TEST_P(WineFullScreen, HuepixChartInEveryMode) {
  const ProgramRun run{HUEPIX_PATH,
                       {"1", "2", "3", "4", "5", "6", "6"},
                       "F3 a F4 a F5 a F6 a F7 a F8 a F9 a Esc",
                       0};
  const std::vector<OutputMode> changes = WithoutOff(ExpectSameAsHeadless(run));
  EXPECT_EQ(Describe(changes), Describe(ModesOfShots(run)));
}

TEST_P(WineFullScreen, VgatestPictureKeys) {
  const ProgramRun run{VGATEST_PATH, {}, "F2 F4 Alt+3 Alt+5 Alt+6 Alt+E Esc", 0};
  const std::vector<OutputMode> changes = WithoutOff(ExpectSameAsHeadless(run));
  EXPECT_EQ(Describe(changes), Describe(ModesOfShots(run)));
}

// The second monitor offers Wine fewer modes than the first (no 640 x 350), so the pictures here
// are ones whose modes it has; Wine sets the first monitor again, in its own mode, at each switch.
TEST_P(WineFullScreen, ASecondMonitorIsSwitchedAlone) {
  // Without a window manager Wine does not give the keyboard to a full-screen window on the
  // second monitor: its keys go nowhere.
  if (!GetParam()) GTEST_SKIP() << "Wine without a window manager: no keys on the second monitor";
  StartServer(true);
  if (IsSkipped() || HasFatalFailure()) return;
  const ProgramRun run{SVGA_PATH, {"--display=1", "4", "5", "6", "7"}, "F6 F8 Esc Alt+X", 1};
  const std::vector<OutputMode> changes =
      WithoutOff(ExpectSameAsHeadless(run, "DUMMY1", kSecondDesktop));
  EXPECT_EQ(Describe(changes), Describe(ModesOfShots(run, kSecondDesktop)));
  for (const OutputMode& first : server_->ModeChanges("DUMMY0")) {
    EXPECT_TRUE(first == kDesktop || first == OutputMode{}) << ToString(first);
  }
  EXPECT_EQ(server_->ModeOf("DUMMY0"), kDesktop);
}

// Ways a run ends after it switched the monitor to 1024 x 768; a killed process leaves it to
// the restorer.
struct WineEnding {
  const char* name;
  void (*end)(const DummyXorg&, const Child&);
  int exitCode;  // -signal for a death by signal
};

const WineEnding kWineEndings[] = {
    {"Esc", [](const DummyXorg& x, const Child&) { x.Type("Escape"), x.Type("Escape"); }, 0},
    {"AltX", [](const DummyXorg& x, const Child&) { x.Type("alt+x"); }, 1},
    {"Closing",
     [](const DummyXorg& x, const Child&) {
       if (const auto window = x.WaitForWindow("svga", 5s)) x.Close(*window);
     },
     0},
    // Wine hands a SIGINT to the program as Ctrl+C in its console.
    {"CtrlC", [](const DummyXorg&, const Child& c) { SignalChild(c, SIGINT); }, 130},
    {"Killed", [](const DummyXorg&, const Child& c) { SignalChild(c, SIGKILL); }, -SIGKILL},
};

TEST_P(WineFullScreen, TheDisplaysModeComesBackHoweverTheRunEnds) {
  for (const WineEnding& ending : kWineEndings) {
    SCOPED_TRACE(ending.name);
    const Child child = Start({SVGA_PATH, {"4", "5", "6", "7"}, "", 0});
    ASSERT_TRUE(server_->WaitForWindow("svga", 20s)) << ReadFile(child.err);
    ASSERT_EQ(TypeUntilMode("F8", {1024, 768}), (OutputMode{1024, 768})) << ReadFile(child.err);
    // Wine passes on no key while it places the window over the monitor in its new mode.
    std::this_thread::sleep_for(1s);
    ending.end(*server_, child);
    EXPECT_EQ(xvfb::WaitForExit(child, 20s), ending.exitCode) << ReadFile(child.err);
    EXPECT_EQ(server_->WaitForMode("DUMMY0", kDesktop, 10s), kDesktop) << ReadFile(child.err);
  }
}

INSTANTIATE_TEST_SUITE_P(WindowManager, WineFullScreen, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& manager) {
                           return manager.param ? "Openbox" : "None";
                         });

}  // namespace
}  // namespace sdl::xorg
