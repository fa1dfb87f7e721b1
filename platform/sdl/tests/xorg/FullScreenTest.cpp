// The three programs full screen on a real X server with the dummy video driver, with and
// without a window manager: the mode each picture gets (one switch per picture, none between),
// the screen against the headless shots of the same keys, a second monitor switched alone,
// --no-modeset and --list-modes, and the display's own mode back after every way a run ends.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "platform/host/ShotWriter.h"
#include "platform/host/testing/PngFile.h"
#include "platform/host/testing/TempFolder.h"
#include "platform/sdl/tests/xorg/DummyXorg.h"
#include "platform/sdl/tests/xorg/FullScreenRuns.h"
#include "platform/sdl/tests/xorg/ShotComparison.h"

namespace sdl::xorg {
namespace {

TEST_P(FullScreen, SvgaRasterCardsAndMenuEachInTheirModeOneSwitchEach) {
  const ProgramRun run{SVGA_PATH, {"4", "5", "6", "7"}, "F3 F4 F5 F6 F7 F8 F9 Esc Alt+X", 1};
  const std::vector<OutputMode> changes = ExpectSameAsHeadless(run);
  EXPECT_EQ(Describe(changes), Describe(ModesOfShots(run)));
}

TEST_P(FullScreen, VgatestResolutionCardsAndTheLetterScreen) {
  const ProgramRun run{VGATEST_PATH, {}, "Alt+3 Alt+4 Alt+5 Alt+6 Alt+E Esc", 0};
  const std::vector<OutputMode> changes = ExpectSameAsHeadless(run);
  EXPECT_EQ(Describe(changes), "640x480 640x350 640x480 720x400 1920x1080 ");
}

TEST_P(FullScreen, HuepixChartInSixModes) {
  const ProgramRun run{HUEPIX_PATH,
                       {"1", "2", "3", "4", "5", "6", "6"},
                       "F3 a F4 a F5 a F6 a F7 a F8 a F9 a Esc",
                       0};
  const std::vector<OutputMode> changes = ExpectSameAsHeadless(run);
  EXPECT_EQ(Describe(changes), Describe(ModesOfShots(run)));
}

TEST_P(FullScreen, TheFreeFormatChartTakesThePreferredModeOneToOneWhateverTheDesktopsMode) {
  // The desktop at 1280 x 1024; the monitor prefers 1920 x 1080 (the first modeline).
  ASSERT_TRUE(server_->Tool({"xrandr", "--output", "DUMMY0", "--mode", "1280x1024"}));
  const OutputMode desktop{1280, 1024};
  ASSERT_EQ(server_->WaitForMode("DUMMY0", desktop, 10s), desktop);
  const Child listing = Start({HUEPIX_PATH, {"--list-modes"}, "", 0});
  EXPECT_EQ(xvfb::WaitForExit(listing, 20s), 0) << ReadFile(listing.err);
  EXPECT_NE(ReadFile(listing.out).find("  26  1920 x 1080  native (free format"), std::string::npos)
      << ReadFile(listing.out);
  const ProgramRun run{
      HUEPIX_PATH, {"26", "26", "26", "26", "26", "26", "26"}, "F3 a Esc", 0, {"--size=1920x1080"}};
  const std::vector<OutputMode> changes = ExpectSameAsHeadless(run, "DUMMY0", desktop);
  EXPECT_EQ(Describe(changes), "640x480 1920x1080 640x480 1280x1024 ");
}

TEST_P(FullScreen, WithoutModeSwitchingThePictureIsInTheDesktopsFourByThreeArea) {
  const ProgramRun run{SVGA_PATH, {"--no-modeset", "4", "5", "6", "7"}, "F3 F5 F9 Esc Alt+X", 1};
  const std::filesystem::path shots = HeadlessShots(run);
  const Child child = Start(run);
  const std::vector<std::string> keys = Tokens(run.keys);
  for (std::size_t n = 0; n < keys.size(); ++n) {
    const auto png = host::testing::ReadPngFile(
        shots / (host::ShotWriter::KeyShotStem(static_cast<int>(n + 1)) + ".png"));
    ASSERT_TRUE(png);
    std::string difference = "no capture";
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (!difference.empty() && std::chrono::steady_clock::now() < end) {
      if (const auto screen = server_->Capture("DUMMY0")) {
        difference = DifferenceFromShot(*screen, *png, false);
      }
    }
    EXPECT_EQ(difference, "") << "before " << keys[n];
    EXPECT_TRUE(server_->Type(XdotoolKey(keys[n])));
  }
  EXPECT_EQ(xvfb::WaitForExit(child, 30s), run.exitCode) << ReadFile(child.err);
  EXPECT_EQ(Describe(server_->ModeChanges("DUMMY0")), "");
}

TEST_P(FullScreen, ListModesNamesTheServersModesAndWhereEachPictureGoes) {
  const ProgramRun run{SVGA_PATH, {"--list-modes"}, "", 0};
  const Child child = Start(run);
  EXPECT_EQ(xvfb::WaitForExit(child, 20s), 0) << ReadFile(child.err);
  const std::string listed = ReadFile(child.out);
  for (const char* expected :
       {"1920x1080 60 Hz", "1280x1024 60 Hz", "720x400 70 Hz", "640x350 70 Hz",
        "   1   320 x 200   stretched to 640 x 480 in 640x480 60 Hz", "   3   640 x 350   native",
        "   7  1280 x 1024  native"}) {
    EXPECT_NE(listed.find(expected), std::string::npos) << expected << " in\n" << listed;
  }
  EXPECT_EQ(Describe(server_->ModeChanges("DUMMY0")), "");
}

TEST_P(FullScreen, AltTabLeavesThePictureAndItsMode) {
  const ProgramRun run{SVGA_PATH, {"4", "5", "6", "7"}, "F8 Esc Alt+X", 1};
  const std::filesystem::path shots = HeadlessShots(run);
  const Child child = Start(run);
  ExpectShows("DUMMY0", shots / "0001.png", "the menu");
  server_->Type("F8");
  ExpectShows("DUMMY0", shots / "0002.png", "F8");
  server_->Type("alt+Tab");
  std::this_thread::sleep_for(500ms);
  ExpectShows("DUMMY0", shots / "0002.png", "after Alt+Tab");
  EXPECT_EQ(Describe(server_->ModeChanges("DUMMY0")), "640x480 1024x768 ");
  server_->Type("Escape");
  ExpectShows("DUMMY0", shots / "0003.png", "Esc");
  server_->Type("alt+x");
  EXPECT_EQ(xvfb::WaitForExit(child, 30s), run.exitCode) << ReadFile(child.err);
}

TEST_P(FullScreen, ASecondMonitorIsSwitchedAloneAndGivenBack) {
  StartServer(true);
  if (IsSkipped() || HasFatalFailure()) return;
  const ProgramRun run{
      SVGA_PATH, {"--display=1", "4", "5", "6", "7"}, "F3 F4 F5 F6 F7 F8 F9 Esc Alt+X", 1};
  server_->ModeChanges("DUMMY0");
  const std::vector<OutputMode> changes = ExpectSameAsHeadless(run, "DUMMY1", kSecondDesktop);
  EXPECT_EQ(Describe(changes), Describe(ModesOfShots(run, kSecondDesktop)));
  EXPECT_EQ(Describe(server_->ModeChanges("DUMMY0")), "");
  EXPECT_EQ(server_->ModeOf("DUMMY0"), kDesktop);
  // The second monitor stays right of the first, in the X screen's size of before.
  EXPECT_EQ(server_->OutputArea("DUMMY1").value_or(Area{}).x, 1920);
  EXPECT_EQ(ToString(server_->ScreenSize()), "2944x1080");
}

// The watcher puts back the second monitor's mode, its place and the X screen's size around
// both monitors when the run's whole process group is killed in the largest mode.
TEST_P(FullScreen, ASecondMonitorLeftSwitchedByAKilledRunIsGivenBack) {
  StartServer(true);
  if (IsSkipped() || HasFatalFailure()) return;
  const Child child = Start({SVGA_PATH, {"--display=1", "4", "5", "6", "7"}, "", 0}, true);
  ASSERT_TRUE(server_->WaitForWindow("svga", 10s)) << ReadFile(child.err);
  ASSERT_EQ(TypeUntilMode("F9", "DUMMY1", {1280, 1024}), (OutputMode{1280, 1024}))
      << ReadFile(child.err);
  EXPECT_EQ(ToString(server_->ScreenSize()), "3200x1080");
  kill(-child.pid, SIGKILL);
  EXPECT_EQ(xvfb::WaitForExit(child, 10s), -SIGKILL);
  EXPECT_EQ(server_->WaitForMode("DUMMY1", kSecondDesktop, 5s), kSecondDesktop)
      << ReadFile(child.err);
  EXPECT_EQ(server_->OutputArea("DUMMY1").value_or(Area{}).x, 1920);
  EXPECT_EQ(ToString(server_->ScreenSize()), "2944x1080");
  EXPECT_EQ(server_->ModeOf("DUMMY0"), kDesktop);
}

// Xvfb offers one mode and no window manager: full screen must still cover the screen, with
// and without mode switching.
TEST(FullScreenOnXvfb, CoversTheScreenWithAndWithoutModeSwitching) {
  host::testing::TempFolder folder;
  xvfb::XvfbSession session(folder.Path());
  if (!session.Usable()) {
    if (InCi()) FAIL() << "CI=true and no Xvfb: " << session.Error();
    GTEST_SKIP() << "full-screen tests on Xvfb skipped, not passed: " << session.Error();
  }
  for (const char* option : {"full screen", "--no-modeset"}) {
    SCOPED_TRACE(option);
    const std::string keys = "F3 F8 Esc Alt+X";
    const std::filesystem::path shots = folder.Path() / "headless";
    std::filesystem::remove_all(shots);
    const Child headless =
        xvfb::Spawn({SVGA_PATH, "--headless", "--keys=" + keys, "--shots=" + shots.string(), "4",
                     "5", "6", "7"},
                    {}, folder.Path() / "headless.out", folder.Path() / "headless.err");
    ASSERT_EQ(xvfb::WaitForExit(headless, 60s), 1);
    std::vector<std::string> argv = {SVGA_PATH, "4", "5", "6", "7"};
    if (std::string(option) == "--no-modeset") argv.insert(argv.begin() + 1, option);
    const Child run =
        xvfb::Spawn(argv, {{"DISPLAY", session.DisplayName()}, {"SDL_AUDIODRIVER", "dummy"}},
                    folder.Path() / "run.out", folder.Path() / "run.err");
    ASSERT_TRUE(session.WaitForWindow("svga", 20s)) << ReadFile(run.err);
    const std::vector<std::string> tokens = Tokens(keys);
    for (std::size_t n = 0; n < tokens.size(); ++n) {
      const auto png = host::testing::ReadPngFile(
          shots / (host::ShotWriter::KeyShotStem(static_cast<int>(n + 1)) + ".png"));
      ASSERT_TRUE(png);
      std::string difference = "no capture";
      const auto end = std::chrono::steady_clock::now() + 10s;
      while (!difference.empty() && std::chrono::steady_clock::now() < end) {
        if (const auto screen = session.Capture("root")) {
          difference = DifferenceFromShot(*screen, *png, false);
        }
      }
      EXPECT_EQ(difference, "") << "before " << tokens[n];
      EXPECT_TRUE(session.Tool({"xdotool", "key", "--delay", "20", XdotoolKey(tokens[n])}));
    }
    EXPECT_EQ(xvfb::WaitForExit(run, 30s), 1) << ReadFile(run.err);
  }
}

// Ways a run ends, after it switched the monitor to 1024 x 768.
struct Ending {
  const char* name;
  void (*end)(const DummyXorg&, const Child&);
  int exitCode;              // -signal for a death by signal
  bool byTheWatcher = true;  // else the run gives the mode back itself
};

void Signal(const Child& child, int signal) { kill(child.pid, signal); }

const Ending kEndings[] = {
    {"Esc", [](const DummyXorg& x, const Child&) { x.Type("Escape"), x.Type("Escape"); }, 0, false},
    {"AltX", [](const DummyXorg& x, const Child&) { x.Type("alt+x"); }, 1, false},
    {"Closing",
     [](const DummyXorg& x, const Child&) {
       if (const auto window = x.WaitForWindow("svga", 5s)) {
         x.Close(*window);
       }
     },
     0, false},
    {"Sigint", [](const DummyXorg&, const Child& c) { Signal(c, SIGINT); }, 130, false},
    {"Sigterm", [](const DummyXorg&, const Child& c) { Signal(c, SIGTERM); }, 143, false},
    {"Sighup", [](const DummyXorg&, const Child& c) { Signal(c, SIGHUP); }, -SIGHUP},
    {"Sigquit", [](const DummyXorg&, const Child& c) { Signal(c, SIGQUIT); }, -SIGQUIT},
    {"Sigsegv", [](const DummyXorg&, const Child& c) { Signal(c, SIGSEGV); }, -SIGSEGV},
    {"Sigkill", [](const DummyXorg&, const Child& c) { Signal(c, SIGKILL); }, -SIGKILL},
    {"SigkillToTheProcessGroup", [](const DummyXorg&, const Child& c) { kill(-c.pid, SIGKILL); },
     -SIGKILL},
    {"KilledXConnection",
     [](const DummyXorg& x, const Child&) {
       if (const auto window = x.WaitForWindow("svga", 5s)) {
         x.Tool({"xdotool", "windowkill", *window});
       }
     },
     1},
};

TEST_P(FullScreen, TheDisplaysModeComesBackHoweverTheRunEnds) {
  for (const Ending& ending : kEndings) {
    SCOPED_TRACE(ending.name);
    const Child child = Start({SVGA_PATH, {"4", "5", "6", "7"}, "", 0}, true);
    ASSERT_TRUE(server_->WaitForWindow("svga", 10s)) << ReadFile(child.err);
    ASSERT_EQ(TypeUntilMode("F8", "DUMMY0", {1024, 768}), (OutputMode{1024, 768}))
        << ReadFile(child.err);
    ending.end(*server_, child);
    EXPECT_EQ(xvfb::WaitForExit(child, 10s), ending.exitCode) << ReadFile(child.err);
    EXPECT_EQ(server_->WaitForMode("DUMMY0", kDesktop, 5s), kDesktop) << ReadFile(child.err);
    // The watcher puts the mode back only when the run did not; it ends with the run.
    std::this_thread::sleep_for(100ms);
    const std::string log = ReadFile(child.err);
    EXPECT_EQ(log.find("mode watcher: the run ended in 1024x768") != std::string::npos,
              ending.byTheWatcher)
        << log;
  }
}

// Crashes and double stops while the running bar runs, at varied moments of its passes: the
// process dies as the signal says, and the mode always comes back.
using RepeatedCrashes = FullScreen;

TEST_P(RepeatedCrashes, WhileTheRunningBarRuns) {
  constexpr int kRounds = 8;
  for (int round = 0; round < 2 * kRounds; ++round) {
    const bool doubleStop = round % 2 == 1;
    SCOPED_TRACE((doubleStop ? "double SIGTERM, round " : "SIGSEGV, round ") +
                 std::to_string(round / 2));
    const Child child = Start({VGATEST_PATH, {}, "", 0});
    ASSERT_TRUE(server_->WaitForWindow("vgatest", 10s)) << ReadFile(child.err);
    std::this_thread::sleep_for(300ms);
    server_->Type("alt+b");
    std::this_thread::sleep_for(std::chrono::milliseconds(100 + 37 * round));
    kill(child.pid, doubleStop ? SIGTERM : SIGSEGV);
    if (doubleStop) kill(child.pid, SIGTERM);
    const std::optional<int> code = xvfb::WaitForExit(child, 10s);
    if (doubleStop) {
      EXPECT_TRUE(code == 143 || code == -SIGTERM) << ReadFile(child.err);
    } else {
      EXPECT_EQ(code, -SIGSEGV) << ReadFile(child.err);
    }
    EXPECT_EQ(server_->WaitForMode("DUMMY0", kDesktop, 5s), kDesktop) << ReadFile(child.err);
  }
}

INSTANTIATE_TEST_SUITE_P(WindowManager, RepeatedCrashes, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& manager) {
                           return manager.param ? "Openbox" : "None";
                         });

INSTANTIATE_TEST_SUITE_P(WindowManager, FullScreen, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& manager) {
                           return manager.param ? "Openbox" : "None";
                         });

}  // namespace
}  // namespace sdl::xorg
