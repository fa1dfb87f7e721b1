// The free-format modes full screen on a 1920 x 1080 X server without mode switching: the
// picture covers the whole screen one to one, the screen grab equal to the headless shot of
// the same keys at --size=1920x1080, pixel for pixel.
#include <gtest/gtest.h>
#include <signal.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "platform/host/testing/PngFile.h"
#include "platform/host/testing/TempFolder.h"
#include "platform/sdl/tests/xvfb/XvfbSession.h"

namespace sdl::xvfb {
namespace {

using namespace std::chrono_literals;

// A file that cannot be opened reads as empty text, so a failure message can quote it regardless.
std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Pixels of the grab whose colour is not the shot's colour at the same place; -1 when the sizes
// differ.
long DifferingPixels(const RgbPicture& grab, const host::testing::PngFile& shot) {
  if (grab.width != shot.width || grab.height != shot.height) return -1;
  long differing = 0;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      // The sizes are equal here, so one x and y serve both pictures: the grab holds three colour
      // bytes a pixel, the shot an index into its palette.
      const std::uint8_t* shown = &grab.rgb[(static_cast<std::size_t>(y) * grab.width + x) * 3];
      const std::uint8_t* wanted = &shot.palette[static_cast<std::size_t>(shot.At(x, y)) * 3];
      if (shown[0] != wanted[0] || shown[1] != wanted[1] || shown[2] != wanted[2]) ++differing;
    }
  }
  return differing;
}

// One case: the keys and words go to both the headless and the shown run, the render driver to the
// shown run only.
struct ShownRun {
  std::string program;
  std::string keys;
  std::vector<std::string> words;
  std::string renderDriver;  // SDL_RENDER_DRIVER, where not empty
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ShownRun.
void PrintTo(const ShownRun& run, std::ostream* out) {
  *out << std::filesystem::path(run.program).filename().string() << " --keys=" << run.keys;
}

class FreeFormatScreen : public ::testing::TestWithParam<ShownRun> {};

TEST_P(FreeFormatScreen, FullScreenWithoutModeSwitchingEqualsTheHeadlessShotAtTheScreensSize) {
  // Declared before the session, so the folder is destroyed after the session that was given its
  // path.
  host::testing::TempFolder folder;
  XvfbSession session(folder.Path(), "1920x1080");
  if (!session.Usable()) {
    const char* ci = std::getenv("CI");
    // Under CI a missing X server fails the test, since a skip could pass unnoticed.
    if (ci != nullptr && std::string(ci) == "true") FAIL() << session.Error();
    GTEST_SKIP() << "display tests skipped, not passed: " << session.Error();
  }
  const ShownRun& run = GetParam();
  std::vector<std::string> headless = {run.program, "--headless", "--size=1920x1080",
                                       "--keys=" + run.keys,
                                       "--shots=" + (folder.Path() / "shots").string()};
  headless.insert(headless.end(), run.words.begin(), run.words.end());
  const Child drawn = Spawn(headless, {}, folder.Path() / "headless.out", folder.Path() / "err");
  // The shot is read only after the headless run has ended with 0, so end.png is not picked up
  // half written.
  ASSERT_EQ(WaitForExit(drawn, 60s), 0) << ReadText(folder.Path() / "err");
  const auto shot = host::testing::ReadPngFile(folder.Path() / "shots" / "end.png");
  ASSERT_TRUE(shot);
  // Only the width is checked here; a wrong height would show below as -1.
  ASSERT_EQ(shot->width, 1920);

  std::vector<std::string> shown = {run.program, "--no-modeset", "--keys=" + run.keys};
  shown.insert(shown.end(), run.words.begin(), run.words.end());
  std::map<std::string, std::string> env = {{"DISPLAY", session.DisplayName()},
                                            {"SDL_AUDIODRIVER", "dummy"}};
  if (!run.renderDriver.empty()) env["SDL_RENDER_DRIVER"] = run.renderDriver;
  const Child child = Spawn(shown, env, folder.Path() / "screen.out", folder.Path() / "screen.err");
  // -2 stays only if no capture ever succeeds, which tells that case from -1, another size.
  long differing = -2;
  const auto end = std::chrono::steady_clock::now() + 20s;
  // The program may still be starting or drawing, so a mismatch is retried every 200 ms for up to
  // 20 s, and the first equal grab ends the wait. A failed capture keeps the last count.
  while (differing != 0 && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(200ms);
    if (const auto grab = session.Capture("root")) differing = DifferingPixels(*grab, *shot);
  }
  // EXPECT, not ASSERT: the test must go on after a mismatch to end the child.
  EXPECT_EQ(differing, 0) << "pixels of the screen that are not the shot's (-1: another size)";
  SignalChild(child, SIGTERM);
  // 143 is 128 + 15, the number of SIGTERM.
  EXPECT_EQ(WaitForExit(child, 20s), 143) << ReadText(folder.Path() / "screen.err");
}

std::string RunName(const ::testing::TestParamInfo<ShownRun>& param) {
  // In the order of the values below: index 2 names the run with the software driver. A fourth
  // value without a name here makes at() throw.
  constexpr std::array<const char*, 3> kNames = {"HuepixChart", "SvgaColourPicture",
                                                 "HuepixChartInTheWindowSurface"};
  return kNames.at(param.index);
}

// The first and third cases differ only in the render driver, so both ways of drawing are held to
// a shot made with the same keys and words.
INSTANTIATE_TEST_SUITE_P(
    Pictures, FreeFormatScreen,
    ::testing::Values(
        ShownRun{HUEPIX_PATH, "F3", {"26", "26", "26", "26", "26", "26", "26"}, ""},
        ShownRun{SVGA_PATH, "F9 Right", {"20", "20", "20", "20"}, ""},
        // Into the window's surface instead of through a renderer.
        ShownRun{HUEPIX_PATH, "F3", {"26", "26", "26", "26", "26", "26", "26"}, "software"}),
    RunName);

}  // namespace
}  // namespace sdl::xvfb
