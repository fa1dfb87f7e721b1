// Key to picture, full screen on a real X server with the dummy video driver: from a key
// event's SDL timestamp to the return of the first present that shows the picture it asked
// for, as the host logs it with TARVO_SDL_LOG=1. The programs run as at the bench, keys come
// from xdotool. Each case alternates two keys, so that every key draws a new picture; the
// baseline is one refresh at 60 Hz, so the ratios count refreshes.
//
// TARVO_BENCH_PROGRAMS=<build folder> runs the programs of another build, for a comparison.
#include <benchmark/benchmark.h>
#include <signal.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/host/testing/TempFolder.h"
#include "platform/sdl/tests/xorg/DummyXorg.h"

namespace {

using namespace std::chrono_literals;

struct Case {
  const char* program;
  std::vector<std::string> words;
  const char* title;
  std::vector<std::string> keys;  // typed in turn
};

// The key-to-picture times the run logged so far, in milliseconds.
std::vector<int> LoggedTimes(const std::filesystem::path& log) {
  std::ifstream in(log);
  std::vector<int> times;
  const std::string mark = "key to picture: ";
  for (std::string line; std::getline(in, line);) {
    const auto at = line.find(mark);
    if (at != std::string::npos) times.push_back(std::stoi(line.substr(at + mark.size())));
  }
  return times;
}

void KeyToPicture(benchmark::State& state, const Case& run) {
  const host::testing::TempFolder folder;
  sdl::xorg::DummyXorg server(folder.Path(), {});
  if (!server.Error().empty()) {
    state.SkipWithError(server.Error().c_str());
    return;
  }
  std::vector<std::string> argv = {sdl::xvfb::ProgramToBench(run.program)};
  argv.insert(argv.end(), run.words.begin(), run.words.end());
  const std::filesystem::path log = folder.Path() / "run.err";
  const sdl::xvfb::Child child = sdl::xvfb::Spawn(
      argv,
      {{"DISPLAY", server.DisplayName()}, {"SDL_AUDIODRIVER", "dummy"}, {"TARVO_SDL_LOG", "1"}},
      folder.Path() / "run.out", log);
  if (!server.WaitForWindow(run.title, 10s)) {
    state.SkipWithError("no window");
    return;
  }
  std::this_thread::sleep_for(500ms);
  std::size_t typed = 0;
  for (auto _ : state) {
    const std::size_t before = LoggedTimes(log).size();
    server.Type(run.keys[typed++ % run.keys.size()]);
    std::vector<int> times = LoggedTimes(log);
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (times.size() <= before && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(5ms);
      times = LoggedTimes(log);
    }
    if (times.size() <= before) {
      state.SkipWithError("no picture after the key");
      break;
    }
    state.SetIterationTime(times.back() / 1000.0);
    // Let the tone after the picture end before the next key.
    std::this_thread::sleep_for(150ms);
  }
  kill(child.pid, SIGTERM);
  sdl::xvfb::WaitForExit(child, 10s);
}

void OneRefresh(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(1.0 / 60);
}
BENCHMARK(OneRefresh)->Name("keys/baseline one refresh at 60 Hz")->UseManualTime()->Iterations(1);

const Case kSameMode{VGATEST_PATH, {}, "vgatest", {"F4", "F2"}};
const Case kSwitching{VGATEST_PATH, {}, "vgatest", {"alt+5", "F4"}};
const Case kSvgaRasters{SVGA_PATH, {"4", "5", "6", "7"}, "svga", {"F8", "F3"}};
const Case kHuepixCharts{HUEPIX_PATH, {"1", "2", "3", "4", "5", "6", "6"}, "huepix", {"F8", "a"}};

BENCHMARK_CAPTURE(KeyToPicture, same mode, kSameMode)
    ->Name("keys/vgatest crosshatch and grey scale, 640x480 both")
    ->UseManualTime()
    ->Iterations(10);
BENCHMARK_CAPTURE(KeyToPicture, switching, kSwitching)
    ->Name("keys/vgatest 640x350 card and crosshatch, a mode switch each")
    ->UseManualTime()
    ->Iterations(10);
BENCHMARK_CAPTURE(KeyToPicture, svga, kSvgaRasters)
    ->Name("keys/svga 1024x768 and 320x200 cards, tone first, a mode switch each")
    ->UseManualTime()
    ->Iterations(10);
BENCHMARK_CAPTURE(KeyToPicture, huepix, kHuepixCharts)
    ->Name("keys/huepix 1280x1024 chart and menu, a mode switch each")
    ->UseManualTime()
    ->Iterations(10);

}  // namespace
