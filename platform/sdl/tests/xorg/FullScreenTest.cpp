// The three programs full screen on a real X server with the dummy video driver, with and
// without a window manager: the mode each picture gets (one switch per picture, none between),
// the screen against the headless shots of the same keys, presents once per refresh, a second
// monitor switched alone, a second run refused, another window mapped over the picture,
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
  // The letter screens open graphics before their text screen: Alt+E then Alt+H switch once.
  const ProgramRun run{VGATEST_PATH, {}, "Alt+3 Alt+4 Alt+5 Alt+6 Alt+E Alt+H Esc", 0};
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
  // The key reached the program (the window manager did not get it); the picture stays.
  EXPECT_TRUE(WaitForLog(child.err, "key Alt+Tab: ")) << ReadFile(child.err);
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
  ASSERT_EQ(TypeAndWaitForMode(child, "F9", "DUMMY1", {1280, 1024}), (OutputMode{1280, 1024}))
      << ReadFile(child.err);
  EXPECT_EQ(ToString(server_->ScreenSize()), "3200x1080");
  SignalChild(child, SIGKILL, true);
  EXPECT_EQ(xvfb::WaitForExit(child, 10s), -SIGKILL);
  EXPECT_EQ(server_->WaitForMode("DUMMY1", kSecondDesktop, 5s), kSecondDesktop)
      << ReadFile(child.err);
  EXPECT_EQ(server_->OutputArea("DUMMY1").value_or(Area{}).x, 1920);
  EXPECT_EQ(ToString(server_->ScreenSize()), "2944x1080");
  EXPECT_EQ(server_->ModeOf("DUMMY0"), kDesktop);
}

// The running bar and the running lines change at every pass, hundreds of times a second: they
// are presented at most once per refresh of their mode (the modelines' timings: 640 x 480 at
// 59.94 Hz, 1280 x 1024 at 60.02 Hz), and at every refresh on an idle machine.
TEST_P(FullScreen, RunningPicturesArePresentedOncePerRefreshOfTheirMode) {
  struct Case {
    ProgramRun run;
    std::vector<std::string> keys;
    OutputMode mode;
    double refreshHz;
  };
  const Case cases[] = {{{VGATEST_PATH, {}, "", 0}, {"alt+b"}, {640, 480}, 25.175e6 / (800 * 525)},
                        {{SVGA_PATH, {"4", "5", "6", "7"}, "", 0},
                         {"F9", "Right", "Right"},
                         {1280, 1024},
                         108e6 / (1688 * 1066)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.run.program);
    const Child child = Start(c.run, false, "run", CountingPresents());
    ASSERT_TRUE(WaitForLog(child.err, "the window has the keyboard")) << ReadFile(child.err);
    for (std::size_t n = 0; n < c.keys.size(); ++n) {
      server_->Type(c.keys[n]);
      // Each key's picture presented before the next key.
      ASSERT_TRUE(WaitForLog(child.err, "key to picture", static_cast<int>(n + 1)))
          << ReadFile(child.err);
    }
    EXPECT_EQ(server_->WaitForMode("DUMMY0", c.mode, 10s), c.mode);
    std::this_thread::sleep_for(500ms);
    const auto start = std::chrono::steady_clock::now();
    const long before = ReadCount().presents;
    std::this_thread::sleep_for(3s);
    const long presents = ReadCount().presents - before;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LE(presents, c.refreshHz * seconds * 1.01 + 1) << seconds << " s";
    // A loaded machine misses refreshes, but the picture runs.
    EXPECT_GE(presents, c.refreshHz * seconds / 3) << seconds << " s";
    SignalChild(child, SIGTERM);
    EXPECT_EQ(xvfb::WaitForExit(child, 10s), 143) << ReadFile(child.err);
    EXPECT_EQ(server_->WaitForMode("DUMMY0", kDesktop, 5s), kDesktop);
  }
}

// The variable brightness picture draws each level's number red, waits 100 ms, draws it yellow,
// and right after the key check the next level red again. A refresh shows the frame as it stands:
// the yellow number stands only between the key check and the next drawing, and no present shows
// it. After a yellow drawing no red is left anywhere (every red number was drawn over in yellow),
// so every present must show red.
TEST_P(FullScreen, TheBrightnessPictureNeverPresentsItsYellowNumber) {
  const Child child = Start({VGATEST_PATH, {}, "", 0}, false, "run", CountingPresents("AA0000"));
  ASSERT_TRUE(WaitForLog(child.err, "the window has the keyboard")) << ReadFile(child.err);
  server_->Type("F3");
  ASSERT_TRUE(WaitForLog(child.err, "key to picture")) << ReadFile(child.err);
  std::this_thread::sleep_for(500ms);
  const PresentCount before = ReadCount();
  std::this_thread::sleep_for(3s);
  const PresentCount after = ReadCount();
  ASSERT_EQ(after.showing.size(), 4u);
  const long presents = after.presents - before.presents;
  // Ten levels a second, each presented once.
  EXPECT_GE(presents, 20);
  EXPECT_LE(presents, 32);
  EXPECT_EQ(after.showing[0] - before.showing[0], presents) << "presents with the number red";
  server_->Type("Escape");
  EXPECT_EQ(xvfb::WaitForExit(child, 10s), 0) << ReadFile(child.err);
}

// One picture fits one monitor: a second full-screen run on a monitor that a run holds is
// refused and changes nothing, while --no-modeset and --window runs are not refused. When the
// first run is killed with its whole group, a new run can start at once and finds the monitor's
// own mode, which its watcher puts back.
TEST_P(FullScreen, ASecondRunOnAMonitorThatARunHoldsIsRefused) {
  const Child first = Start({SVGA_PATH, {"4", "5", "6", "7"}, "", 0}, true, "first");
  ASSERT_EQ(TypeAndWaitForMode(first, "F8", "DUMMY0", {1024, 768}), (OutputMode{1024, 768}))
      << ReadFile(first.err);
  server_->ModeChanges("DUMMY0");

  const Child second = Start({VGATEST_PATH, {}, "", 0}, false, "second");
  EXPECT_EQ(xvfb::WaitForExit(second, 30s), 1) << ReadFile(second.err);
  const std::string refusal = ReadFile(second.err);
  EXPECT_NE(refusal.find("vgatest: the monitor DUMMY0 shows svga (process " +
                         std::to_string(first.pid) + ") in full screen already"),
            std::string::npos)
      << refusal;
  for (const char* option : {"--no-modeset", "--window"}) {
    const Child other =
        Start({SVGA_PATH, {option, "--keys=Esc", "4", "5", "6", "7"}, "", 0}, false, "other");
    EXPECT_EQ(xvfb::WaitForExit(other, 30s), 0) << option << ": " << ReadFile(other.err);
  }
  EXPECT_EQ(Describe(server_->ModeChanges("DUMMY0")), "") << "nothing switched";

  SignalChild(first, SIGKILL, true);
  EXPECT_EQ(xvfb::WaitForExit(first, 10s), -SIGKILL);
  const Child next = Start({SVGA_PATH, {"4", "5", "6", "7"}, "", 0}, false, "next");
  ASSERT_EQ(TypeAndWaitForMode(next, "F3", "DUMMY0", {640, 480}), (OutputMode{640, 480}))
      << ReadFile(next.err);
  EXPECT_TRUE(WaitForLog(next.err, "mode watcher: holds 1920x1080")) << ReadFile(next.err);
  server_->Type("alt+x");
  EXPECT_EQ(xvfb::WaitForExit(next, 30s), 1) << ReadFile(next.err);
  EXPECT_EQ(server_->WaitForMode("DUMMY0", kDesktop, 5s), kDesktop) << ReadFile(next.err);
}

// Another program's window mapped during a picture (a window manager gives it the focus and puts
// it on top): the full-screen picture stays on top and keeps the keys.
TEST_P(FullScreen, AnotherWindowMappedDuringAPictureLeavesThePictureOnTopWithTheKeys) {
  const ProgramRun run{SVGA_PATH, {"4", "5", "6", "7"}, "F8 Esc Alt+X", 1};
  const std::filesystem::path shots = HeadlessShots(run);
  const Child child = Start(run);
  ExpectShows("DUMMY0", shots / "0001.png", "the menu");
  ASSERT_TRUE(WaitForLog(child.err, "the window has the keyboard")) << ReadFile(child.err);
  server_->Type("F8");
  ExpectShows("DUMMY0", shots / "0002.png", "F8");

  const unsigned long other = server_->MapAnotherWindow({100, 100, 300, 200});
  EXPECT_TRUE(WaitForLog(child.err, "another window covers the picture: on top again"))
      << ReadFile(child.err);
  ExpectShows("DUMMY0", shots / "0002.png", "with another window mapped");
  server_->Type("Escape");
  ExpectShows("DUMMY0", shots / "0003.png", "Esc, typed after the window mapped");
  server_->Type("alt+x");
  EXPECT_EQ(xvfb::WaitForExit(child, 30s), run.exitCode) << ReadFile(child.err);
  server_->DestroyAnotherWindow(other);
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
    {"Sigint", [](const DummyXorg&, const Child& c) { SignalChild(c, SIGINT); }, 130, false},
    {"Sigterm", [](const DummyXorg&, const Child& c) { SignalChild(c, SIGTERM); }, 143, false},
    // Ending signals other than SIGINT and SIGTERM end the run as those do, the mode put back
    // by the run, then the process by the signal itself.
    {"Sighup", [](const DummyXorg&, const Child& c) { SignalChild(c, SIGHUP); }, -SIGHUP, false},
    {"Sigquit", [](const DummyXorg&, const Child& c) { SignalChild(c, SIGQUIT); }, -SIGQUIT, false},
    {"Sigsegv", [](const DummyXorg&, const Child& c) { SignalChild(c, SIGSEGV); }, -SIGSEGV},
    {"Sigkill", [](const DummyXorg&, const Child& c) { SignalChild(c, SIGKILL); }, -SIGKILL},
    {"SigkillToTheProcessGroup",
     [](const DummyXorg&, const Child& c) { SignalChild(c, SIGKILL, true); }, -SIGKILL},
    {"DestroyedByAnotherClient",
     [](const DummyXorg& x, const Child&) {
       if (const auto window = x.WaitForWindow("svga", 5s)) {
         x.Tool({"xdotool", "windowclose", *window});
       }
     },
     0, false},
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
    ASSERT_EQ(TypeAndWaitForMode(child, "F8", "DUMMY0", {1024, 768}), (OutputMode{1024, 768}))
        << ReadFile(child.err);
    ending.end(*server_, child);
    EXPECT_EQ(xvfb::WaitForExit(child, 10s), ending.exitCode) << ReadFile(child.err);
    EXPECT_EQ(server_->WaitForMode("DUMMY0", kDesktop, 5s), kDesktop) << ReadFile(child.err);
    // The watcher puts the mode back only when the run did not; its last line says which.
    EXPECT_TRUE(WaitForLog(child.err, "mode watcher: the run ended")) << ReadFile(child.err);
    const std::string log = ReadFile(child.err);
    EXPECT_EQ(log.find("mode watcher: the run ended in 1024x768") != std::string::npos,
              ending.byTheWatcher)
        << log;
    EXPECT_EQ(log.find("X Error"), std::string::npos) << "no text of Xlib's own: " << log;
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
    ASSERT_TRUE(WaitForLog(child.err, "the window has the keyboard")) << ReadFile(child.err);
    server_->Type("alt+b");
    std::this_thread::sleep_for(std::chrono::milliseconds(100 + 37 * round));
    SignalChild(child, doubleStop ? SIGTERM : SIGSEGV);
    if (doubleStop) SignalChild(child, SIGTERM);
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
