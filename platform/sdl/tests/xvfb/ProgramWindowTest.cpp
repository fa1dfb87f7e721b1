// The three programs in a window on an X server of their own: typed keys give the same pictures
// as the headless run's shots of the same keys, sampled back through the 4:3 mapping; the text
// screens, the closing text on stdout and the exit codes.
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
#include "platform/sdl/display/PictureArea.h"
#include "platform/sdl/tests/XdotoolKey.h"
#include "platform/sdl/tests/xvfb/XvfbSession.h"

namespace sdl::xvfb {
namespace {

using namespace std::chrono_literals;

std::vector<std::string> Tokens(const std::string& keys) {
  std::istringstream words(keys);
  std::vector<std::string> tokens;
  for (std::string token; words >> token;) tokens.push_back(token);
  return tokens;
}

// How the window differs from a shot: source pixels whose colour, sampled at the centre of their
// stretch of the window's 4:3 area, is not the shot's.
struct Difference {
  int sizeMismatch = 0;
  std::vector<std::pair<int, int>> pixels;
  bool Matches(bool allowCursor) const {
    if (sizeMismatch != 0) return false;
    if (pixels.empty()) return true;
    if (!allowCursor) return false;
    // The shot has no cursor: differences in one cell's cursor lines are the blinking cursor.
    const int cellX = pixels.front().first / 9;
    const int cellY = pixels.front().second / 16;
    for (const auto& [x, y] : pixels) {
      if (x / 9 != cellX || y / 16 != cellY || y % 16 < 13 || y % 16 > 14) return false;
    }
    return true;
  }
};

Difference Compare(const RgbPicture& window, const host::testing::PngFile& shot) {
  Difference difference;
  const Area area = FourByThreeArea(window.width, window.height);
  if (area.width < shot.width || area.height < shot.height) {
    difference.sizeMismatch = 1;
    return difference;
  }
  for (int y = 0; y < shot.height; ++y) {
    const int row = CentreOfSourcePixel(y, shot.height, area.y, area.height);
    for (int x = 0; x < shot.width; ++x) {
      const int column = CentreOfSourcePixel(x, shot.width, area.x, area.width);
      const std::uint8_t* shown =
          &window.rgb[(static_cast<std::size_t>(row) * window.width + column) * 3];
      const std::uint8_t* wanted = &shot.palette[static_cast<std::size_t>(shot.At(x, y)) * 3];
      if (shown[0] != wanted[0] || shown[1] != wanted[1] || shown[2] != wanted[2]) {
        difference.pixels.emplace_back(x, y);
      }
    }
  }
  return difference;
}

// Source pixels of a `width` x `height` picture within [x1, x2] x [y1, y2] that the window shows
// in colour `rgb`, each sampled at the centre of its stretch of the window's 4:3 area.
int CountColour(const RgbPicture& window, int width, int height, int x1, int y1, int x2, int y2,
                std::uint32_t rgb) {
  const Area area = FourByThreeArea(window.width, window.height);
  int count = 0;
  for (int y = y1; y <= y2; ++y) {
    const int row = CentreOfSourcePixel(y, height, area.y, area.height);
    for (int x = x1; x <= x2; ++x) {
      const int column = CentreOfSourcePixel(x, width, area.x, area.width);
      const std::uint8_t* shown =
          &window.rgb[(static_cast<std::size_t>(row) * window.width + column) * 3];
      if ((std::uint32_t{shown[0]} << 16 | std::uint32_t{shown[1]} << 8 | shown[2]) == rgb) {
        ++count;
      }
    }
  }
  return count;
}

// Output pixels of the window's 4:3 area that do not show the shot's pixel of the mapping rule
// (output pixel d shows source pixel floor((d + 0.5) x source / area)), and pixels outside the
// area that are not black.
int WrongPixels(const RgbPicture& window, const host::testing::PngFile& shot) {
  const Area area = FourByThreeArea(window.width, window.height);
  int wrong = 0;
  for (int row = 0; row < window.height; ++row) {
    for (int column = 0; column < window.width; ++column) {
      const std::uint8_t* shown =
          &window.rgb[(static_cast<std::size_t>(row) * window.width + column) * 3];
      const int dx = column - area.x;
      const int dy = row - area.y;
      const std::uint8_t black[3] = {0, 0, 0};
      const std::uint8_t* wanted = black;
      if (dx >= 0 && dx < area.width && dy >= 0 && dy < area.height) {
        const auto x = static_cast<int>((2LL * dx + 1) * shot.width / (2LL * area.width));
        const auto y = static_cast<int>((2LL * dy + 1) * shot.height / (2LL * area.height));
        wanted = &shot.palette[static_cast<std::size_t>(shot.At(x, y)) * 3];
      }
      if (shown[0] != wanted[0] || shown[1] != wanted[1] || shown[2] != wanted[2]) ++wrong;
    }
  }
  return wrong;
}

struct Expected {
  std::string program;             // the executable
  std::string title;               // its window's title
  std::vector<std::string> words;  // command words
  std::string keys;                // typed in both runs
  int exitCode = 0;
};

class ProgramWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    session_ = std::make_unique<XvfbSession>(folder_.Path());
    if (session_->Usable()) return;
    if (InCi()) {
      FAIL() << "CI=true and no X server for the display tests: " << session_->Error();
    }
    GTEST_SKIP() << "display tests skipped, not passed: " << session_->Error();
  }

  // The headless run of the same keys; its shots are in folder/headless.
  std::string HeadlessRun(const Expected& run) {
    std::vector<std::string> argv = {run.program, "--headless", "--keys=" + run.keys,
                                     "--shots=" + (folder_ / "headless").string()};
    argv.insert(argv.end(), run.words.begin(), run.words.end());
    const Child child = Spawn(argv, {}, folder_ / "headless.out", folder_ / "headless.err");
    EXPECT_EQ(WaitForExit(child, 60s), run.exitCode) << ReadFile(child.err);
    return ReadFile(child.out);
  }

  Child StartWindowed(const Expected& run) {
    std::vector<std::string> argv = {run.program, "--window"};
    argv.insert(argv.end(), run.words.begin(), run.words.end());
    std::map<std::string, std::string> env = {{"DISPLAY", session_->DisplayName()},
                                              {"SDL_AUDIODRIVER", "dummy"}};
    if (!renderDriver_.empty()) env["SDL_RENDER_DRIVER"] = renderDriver_;
    return Spawn(argv, env, folder_ / "window.out", folder_ / "window.err");
  }

  // Waits until the window shows `shot` (the program may still be drawing or sounding its tone).
  void ExpectShows(const std::string& window, const std::filesystem::path& shot,
                   const std::string& what) {
    const auto png = host::testing::ReadPngFile(shot);
    ASSERT_TRUE(png) << shot;
    const bool text =
        std::filesystem::exists(std::filesystem::path(shot).replace_extension(".txt"));
    Difference last;
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < end) {
      if (const auto picture = session_->Capture(window)) {
        last = Compare(*picture, *png);
        if (last.Matches(text)) return;
      }
      std::this_thread::sleep_for(100ms);
    }
    ADD_FAILURE() << what << ": the window does not show " << shot << " ("
                  << (last.sizeMismatch ? std::string("window too small")
                                        : std::to_string(last.pixels.size()) + " pixels differ")
                  << ")";
  }

  // Types the keys one by one, each after the window shows the headless shot taken when that
  // key was typed; then the program ends with the expected code.
  void ExpectSameRunAsHeadless(const Expected& run) {
    const std::string headlessOut = HeadlessRun(run);
    const Child child = StartWindowed(run);
    const auto window = session_->WaitForWindow(run.title, 20s);
    ASSERT_TRUE(window) << "no window: " << ReadFile(child.err);
    const std::vector<std::string> keys = Tokens(run.keys);
    for (std::size_t n = 0; n < keys.size(); ++n) {
      const std::string stem = host::ShotWriter::KeyShotStem(static_cast<int>(n + 1));
      ExpectShows(*window, folder_ / "headless" / (stem + ".png"), "before " + keys[n]);
      ASSERT_TRUE(session_->Type(*window, XdotoolKey(keys[n]))) << keys[n];
    }
    EXPECT_EQ(WaitForExit(child, 30s), run.exitCode) << ReadFile(child.err);
    EXPECT_EQ(ReadFile(child.err), "") << "a run on a display says nothing on stderr";
    windowedOut_ = ReadFile(child.out);
    headlessOut_ = headlessOut;
  }

  // The crosshatch's one-pixel lines and the 320 x 200 picture's fine detail, in windows the
  // user gave odd sizes: 2.25 x, a scale below 1.5, and a wide window.
  void ExpectTheMappingRuleAtEveryScale();
  // svga's menu blinks its warning line: only those rows change from one present to the next.
  void ExpectTheWarningToBlink();

  host::testing::TempFolder folder_;
  std::unique_ptr<XvfbSession> session_;
  std::string renderDriver_;  // SDL_RENDER_DRIVER for the program, where not empty
  std::string windowedOut_;
  std::string headlessOut_;
};

std::string LastLines(const std::string& text, int count) {
  std::size_t at = text.size();
  for (int n = 0; n <= count && at > 0; ++n) {
    at = text.rfind('\n', at - 1);
    if (at == std::string::npos) return text;
  }
  return text.substr(at + 1);
}

TEST_F(ProgramWindow, VgatestPicturesTextScreenAndClosingText) {
  // Grey scale, 320 x 200, 640 x 350, the letter E text screen, crosshatch, then Esc.
  ExpectSameRunAsHeadless({VGATEST_PATH, "vgatest", {}, "F2 Alt+3 Alt+5 Alt+E F4 Esc", 0});
  // The closing text comes on stdout; the E screen, shown in the window, does not.
  EXPECT_EQ(windowedOut_, LastLines(headlessOut_, 6));
  EXPECT_EQ(std::count(windowedOut_.begin(), windowedOut_.end(), '\n'), 6);
}

TEST_F(ProgramWindow, SvgaRastersUpTo1280x1024AndAltXEndsWithExitCode1) {
  ExpectSameRunAsHeadless({SVGA_PATH, "svga", {"4", "5", "6", "7"}, "F3 F9 Right Esc Alt+X", 1});
}

TEST_F(ProgramWindow, HuepixChartsInSeveralModesAndEscEndsWithExitCode0) {
  ExpectSameRunAsHeadless(
      {HUEPIX_PATH, "huepix", {"1", "2", "3", "4", "5", "6", "6"}, "F3 a F6 a F9 a Esc", 0});
  EXPECT_EQ(windowedOut_, headlessOut_) << "the closing text";
}

void ProgramWindow::ExpectTheWarningToBlink() {
  // No chipset matches 4 5 6 8: the menu blinks its warning in light red, 200 ms a blink.
  const Child svga = StartWindowed({SVGA_PATH, "svga", {"4", "5", "6", "8"}, "", 0});
  const auto menu = session_->WaitForWindow("svga", 20s);
  ASSERT_TRUE(menu) << ReadFile(svga.err);
  int shown = 0;
  int hidden = 0;
  const auto end = std::chrono::steady_clock::now() + 4s;
  while (std::chrono::steady_clock::now() < end && (shown < 2 || hidden < 2)) {
    if (const auto picture = session_->Capture(*menu)) {
      // The menu is up (its grey background) and the warning line at (350, 350) shows or not.
      if (CountColour(*picture, 640, 480, 5, 200, 8, 203, 0xAAAAAA) == 0) continue;
      (CountColour(*picture, 640, 480, 350, 350, 460, 366, 0xFF5555) > 20 ? shown : hidden)++;
    }
  }
  EXPECT_GE(shown, 2) << "the warning is seen while it blinks";
  EXPECT_GE(hidden, 2) << "and seen gone between";
  SignalChild(svga, SIGTERM);
  EXPECT_EQ(WaitForExit(svga, 20s), 143);
}

TEST_F(ProgramWindow, WaitsShowTheBlinkingWarningAndTheBrightnessLevelInRed) {
  ExpectTheWarningToBlink();

  // F3 in vgatest: each level's number is red for 100 ms, then yellow.
  const Child vgatest = StartWindowed({VGATEST_PATH, "vgatest", {}, "", 0});
  const auto window = session_->WaitForWindow("vgatest", 20s);
  ASSERT_TRUE(window) << ReadFile(vgatest.err);
  ASSERT_TRUE(session_->Type(*window, "F3"));
  int red = 0;
  int yellow = 0;
  for (int n = 0; n < 30 && (red < 2 || yellow < 1); ++n) {
    if (const auto picture = session_->Capture(*window)) {
      red += CountColour(*picture, 320, 200, 10, 10, 40, 18, 0xAA0000) > 5 ? 1 : 0;
      yellow += CountColour(*picture, 320, 200, 10, 10, 40, 18, 0xFFFF55) > 5 ? 1 : 0;
    }
  }
  EXPECT_GE(red, 2) << "the current level in red";
  EXPECT_GE(yellow, 1);
  SignalChild(vgatest, SIGTERM);
  EXPECT_EQ(WaitForExit(vgatest, 20s), 143);
}

TEST_F(ProgramWindow, BetweenTwoKeysTheWindowShowsTheOldPictureOrTheNewOne) {
  const Expected run{VGATEST_PATH, "vgatest", {}, "F2 F4 Esc", 0};
  HeadlessRun(run);
  const auto greyScale = host::testing::ReadPngFile(folder_ / "headless" / "0002.png");
  const auto crosshatch = host::testing::ReadPngFile(folder_ / "headless" / "0003.png");
  ASSERT_TRUE(greyScale && crosshatch);
  const Child child = StartWindowed(run);
  const auto window = session_->WaitForWindow("vgatest", 20s);
  ASSERT_TRUE(window) << ReadFile(child.err);
  ASSERT_TRUE(session_->Type(*window, "F2"));
  ExpectShows(*window, folder_ / "headless" / "0002.png", "grey scale");
  ASSERT_TRUE(session_->Type(*window, "F4"));
  // No cleared screen, no half-drawn picture: every capture from the key on is one of the two.
  bool changed = false;
  for (int n = 0; n < 8; ++n) {
    const auto picture = session_->Capture(*window);
    ASSERT_TRUE(picture);
    const bool old = Compare(*picture, *greyScale).Matches(false);
    const bool now = Compare(*picture, *crosshatch).Matches(false);
    EXPECT_TRUE(old || now) << "capture " << n << " after F4";
    changed = changed || now;
  }
  EXPECT_TRUE(changed);
  ASSERT_TRUE(session_->Type(*window, "Escape"));
  EXPECT_EQ(WaitForExit(child, 30s), 0) << ReadFile(child.err);
}

TEST_F(ProgramWindow, AHeldKeyStopsSoonAfterItIsLetGo) {
  // Up held in svga steps through the raster pictures, each with its tone of about 0.2 s, far
  // slower than the key repeats.
  const Child child = StartWindowed({SVGA_PATH, "svga", {"4", "5", "6", "7"}, "", 0});
  const auto window = session_->WaitForWindow("svga", 20s);
  ASSERT_TRUE(window) << ReadFile(child.err);
  ASSERT_TRUE(session_->Type(*window, "space"));  // the menu's first key
  ASSERT_TRUE(session_->Tool({"xdotool", "keydown", "Up"}));
  const auto pressed = std::chrono::steady_clock::now();
  int steps = 0;
  std::vector<std::uint8_t> last;
  while (std::chrono::steady_clock::now() - pressed < 1500ms) {
    const auto picture = session_->Capture(*window);
    ASSERT_TRUE(picture);
    if (picture->rgb != last) ++steps;
    last = picture->rgb;
  }
  ASSERT_TRUE(session_->Tool({"xdotool", "keyup", "Up"}));
  const auto letGo = std::chrono::steady_clock::now();
  EXPECT_GE(steps, 3) << "the key repeats while held";
  // The picture stops changing within about one picture after the key is let go.
  auto lastChange = letGo;
  while (std::chrono::steady_clock::now() - letGo < 2500ms) {
    const auto picture = session_->Capture(*window);
    ASSERT_TRUE(picture);
    if (picture->rgb != last) {
      last = picture->rgb;
      lastChange = std::chrono::steady_clock::now();
    }
  }
  EXPECT_LT(lastChange - letGo, 1500ms) << "the held key ran on";
  SignalChild(child, SIGTERM);
  EXPECT_EQ(WaitForExit(child, 20s), 143);
}

void ProgramWindow::ExpectTheMappingRuleAtEveryScale() {
  const Expected run{VGATEST_PATH, "vgatest", {}, "F4 Alt+3 Esc", 0};
  HeadlessRun(run);
  const Child child = StartWindowed(run);
  const auto window = session_->WaitForWindow("vgatest", 20s);
  ASSERT_TRUE(window) << ReadFile(child.err);
  ASSERT_TRUE(session_->Tool({"xdotool", "windowmove", "--sync", *window, "0", "0"}));
  const std::vector<std::pair<std::string, std::string>> keys = {{"F4", "0002"}, {"alt+3", "0003"}};
  for (const auto& [key, stem] : keys) {
    ASSERT_TRUE(session_->Type(*window, key));
    // The picture first, at the window's size, so that a slow key on a loaded machine is not
    // taken for a resize shown wrong.
    ExpectShows(*window, folder_ / "headless" / (stem + ".png"), "after " + key);
    const auto shot = host::testing::ReadPngFile(folder_ / "headless" / (stem + ".png"));
    ASSERT_TRUE(shot);
    for (const char* size : {"1440 1080", "900 675", "1100 640"}) {
      std::istringstream words(size);
      std::string width;
      std::string height;
      words >> width >> height;
      ASSERT_TRUE(session_->Tool({"xdotool", "windowsize", "--sync", *window, width, height}));
      int wrong = -1;
      const auto end = std::chrono::steady_clock::now() + 20s;
      while (wrong != 0 && std::chrono::steady_clock::now() < end) {
        const auto picture = session_->Capture(*window);
        if (picture && std::to_string(picture->width) == width)
          wrong = WrongPixels(*picture, *shot);
      }
      EXPECT_EQ(wrong, 0) << stem << " in a window of " << size;
    }
  }
  ASSERT_TRUE(session_->Type(*window, "Escape"));
  EXPECT_EQ(WaitForExit(child, 30s), 0) << ReadFile(child.err);
}

TEST_F(ProgramWindow, EveryPixelFollowsTheMappingRuleAtEveryScale) {
  ExpectTheMappingRuleAtEveryScale();
}

TEST_F(ProgramWindow, AnOpenGlRendererShowsWhatTheWindowSurfaceShows) {
  // Xvfb's OpenGL draws on the CPU, so the other tests go through the window's surface; chosen
  // by SDL_RENDER_DRIVER, the OpenGL ES 2 renderer shows the same: pictures of three sizes and
  // a text screen, the mapping rule in resized windows, and a blink that changes only some rows.
  renderDriver_ = "opengles2";
  ExpectSameRunAsHeadless({VGATEST_PATH, "vgatest", {}, "F2 Alt+3 Alt+E F4 Esc", 0});
  ExpectTheMappingRuleAtEveryScale();
  ExpectTheWarningToBlink();
}

TEST_F(ProgramWindow, WhereOpenGlDrawsOnTheCpuThePicturesGoThroughTheWindowSurface) {
  // Xvfb's OpenGL is Mesa's CPU rasteriser: drawing the whole window through it at every
  // present takes about a core, the window surface's changed rows a few per cent.
  struct Case {
    std::string renderDriver;
    std::string path;
  };
  for (const Case& c : {Case{"", "through window surface"}, Case{"opengles2", "through opengles2"},
                        Case{"software", "through window surface"}}) {
    std::map<std::string, std::string> env = {
        {"DISPLAY", session_->DisplayName()}, {"SDL_AUDIODRIVER", "dummy"}, {"TARVO_SDL_LOG", "1"}};
    if (!c.renderDriver.empty()) env["SDL_RENDER_DRIVER"] = c.renderDriver;
    const std::filesystem::path err = folder_ / ("path-" + c.renderDriver + ".err");
    const Child child = Spawn({VGATEST_PATH, "--window"}, env, folder_ / "path.out", err);
    const auto window = session_->WaitForWindow("vgatest", 20s);
    ASSERT_TRUE(window) << ReadFile(err);
    ASSERT_TRUE(session_->Type(*window, "Escape"));
    EXPECT_EQ(WaitForExit(child, 30s), 0) << ReadFile(err);
    EXPECT_NE(ReadFile(err).find(c.path), std::string::npos)
        << "SDL_RENDER_DRIVER=" << c.renderDriver << ":\n"
        << ReadFile(err);
  }
}

TEST(ProgramWindowFrame, TheWholeWindowWithItsFrameFitsTheScreen) {
  // A screen just the size of the window that the 1280 x 1024 raster wants (1368 x 1026).
  host::testing::TempFolder folder;
  XvfbSession session(folder.Path(), "1368x1026");
  if (!session.Usable()) {
    if (InCi()) FAIL() << "CI=true and no X server for the display tests: " << session.Error();
    GTEST_SKIP() << session.Error();
  }
  if (!session.StartWindowManager()) {
    if (InCi()) FAIL() << "CI=true and no window manager (Debian package openbox)";
    GTEST_SKIP() << "no window manager (Debian package openbox)";
  }
  const Child child = Spawn({SVGA_PATH, "--window", "4", "5", "6", "7"},
                            {{"DISPLAY", session.DisplayName()}, {"SDL_AUDIODRIVER", "dummy"}},
                            folder / "out", folder / "err");
  const auto window = session.WaitForWindow("svga", 20s);
  ASSERT_TRUE(window) << ReadFile(folder / "err");
  ASSERT_TRUE(session.Type(*window, "space"));
  ASSERT_TRUE(session.Type(*window, "F9"));
  // The window manager carries out the new size and the new place one after the other: the
  // frame is judged once it has settled inside the screen, or after 10 s as it is then.
  const auto fits = [](const OuterFrame& f) {
    return f.x >= 0 && f.y >= 0 && f.x + f.width <= 1368 && f.y + f.height <= 1026;
  };
  std::optional<OuterFrame> frame;
  const auto end = std::chrono::steady_clock::now() + 10s;
  do {
    std::this_thread::sleep_for(200ms);
    frame = session.FrameOf(*window);
  } while (std::chrono::steady_clock::now() < end &&
           (!frame || frame->width <= 1300 || !fits(*frame)));
  ASSERT_TRUE(frame);
  EXPECT_GE(frame->x, 0);
  EXPECT_GE(frame->y, 0);
  EXPECT_LE(frame->x + frame->width, 1368);
  EXPECT_LE(frame->y + frame->height, 1026) << "the title bar counts";
  EXPECT_GT(frame->width, 1300) << "as large as fits";
  SignalChild(child, SIGTERM);
  EXPECT_EQ(WaitForExit(child, 20s), 143);
}

TEST_F(ProgramWindow, ClosingTheWindowEndsWith0AndSigtermWith143) {
  const Child closed = StartWindowed({VGATEST_PATH, "vgatest", {}, "", 0});
  const auto window = session_->WaitForWindow("vgatest", 20s);
  ASSERT_TRUE(window) << ReadFile(closed.err);
  std::this_thread::sleep_for(300ms);
  ASSERT_TRUE(session_->Close(*window));
  EXPECT_EQ(WaitForExit(closed, 20s), 0) << ReadFile(closed.err);

  const Child stopped = StartWindowed({HUEPIX_PATH, "huepix", {"1"}, "", 0});
  ASSERT_TRUE(session_->WaitForWindow("huepix", 20s)) << ReadFile(stopped.err);
  std::this_thread::sleep_for(300ms);
  SignalChild(stopped, SIGTERM);
  EXPECT_EQ(WaitForExit(stopped, 20s), 143) << ReadFile(stopped.err);
}

}  // namespace
}  // namespace sdl::xvfb
