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

#include "bench/sdl/DummyXorgRun.h"
#include "platform/host/testing/TempFolder.h"

namespace {

using namespace std::chrono_literals;

struct Case {
  BenchProgram run;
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
  const std::unique_ptr<DummyXorgRun> started =
      StartOnDummyXorg(state, folder.Path(), run.run, {{"TARVO_SDL_LOG", "1"}});
  if (!started) return;
  const sdl::xorg::DummyXorg& server = *started->server;
  const std::filesystem::path log = started->log;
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
}

void OneRefresh(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(1.0 / 60);
}
BENCHMARK(OneRefresh)->Name("keys/baseline one refresh at 60 Hz")->UseManualTime()->Iterations(1);

const Case kSameMode{{VGATEST_PATH, {}, "vgatest"}, {"F4", "F2"}};
const Case kSwitching{{VGATEST_PATH, {}, "vgatest"}, {"alt+5", "F4"}};
const Case kSvgaRasters{{SVGA_PATH, {"4", "5", "6", "7"}, "svga"}, {"F8", "F3"}};
const Case kHuepixCharts{{HUEPIX_PATH, {"1", "2", "3", "4", "5", "6", "6"}, "huepix"}, {"F8", "a"}};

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
