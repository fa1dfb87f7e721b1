// Presents per refresh of the running pictures and of the variable brightness picture, full
// screen on a real X server with the dummy video driver: the presents are counted by the present
// counter put in front of SDL (LD_PRELOAD), over a few seconds after the picture has begun. The
// refresh rates are those of the server's modelines (640 x 480 at 59.94 Hz, 1280 x 1024 at
// 60.02 Hz). For the brightness picture the counter also counts the presents that show its
// number red: the others show the yellow number the program draws over at once.
//
// TARVO_BENCH_PROGRAMS=<build folder> runs the programs of another build, for a comparison.
#include <benchmark/benchmark.h>
#include <signal.h>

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
  std::vector<std::string> keys;
  double refreshHz;
  bool redNumber = false;  // the brightness picture: count the presents without its red number
};

// The presents so far, and those that showed the colour sought.
std::vector<long> ReadCount(const std::filesystem::path& file) {
  std::istringstream line(sdl::xvfb::ReadFile(file));
  std::vector<long> count;
  for (long value = 0; line >> value;) count.push_back(value);
  count.resize(2);
  return count;
}

void PresentRate(benchmark::State& state, const Case& run) {
  const host::testing::TempFolder folder;
  const std::filesystem::path count = folder.Path() / "presents";
  const std::unique_ptr<DummyXorgRun> started =
      StartOnDummyXorg(state, folder.Path(), run.run,
                       {{"LD_PRELOAD", PRESENT_COUNTER_PATH},
                        {"PRESENT_COUNT_FILE", count.string()},
                        {"PRESENT_SEEK_RGB", "AA0000"}});
  if (!started) return;
  const sdl::xorg::DummyXorg& server = *started->server;
  std::this_thread::sleep_for(1s);
  for (const std::string& key : run.keys) {
    server.Type(key);
    std::this_thread::sleep_for(800ms);
  }
  std::this_thread::sleep_for(1s);
  double presents = 0;
  double red = 0;
  double seconds = 0;
  for (auto _ : state) {
    const std::vector<long> before = ReadCount(count);
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(4s);
    const std::vector<long> after = ReadCount(count);
    const double took =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(took);
    presents += static_cast<double>(after[0] - before[0]);
    red += static_cast<double>(after[1] - before[1]);
    seconds += took;
  }
  state.counters["presents_per_s"] = presents / seconds;
  state.counters["per_refresh"] = presents / seconds / run.refreshHz;
  if (run.redNumber) state.counters["without_red"] = presents - red;
}

const std::pair<const char*, Case> kCases[] = {
    {"presents/vgatest running bar, 640x480 at 59.94 Hz",
     {{VGATEST_PATH, {}, "vgatest"}, {"alt+b"}, 25.175e6 / (800 * 525)}},
    {"presents/svga running lines, 1280x1024 at 60.02 Hz",
     {{SVGA_PATH, {"4", "5", "6", "7"}, "svga"}, {"F9", "Right", "Right"}, 108e6 / (1688 * 1066)}},
    {"presents/vgatest variable brightness (10 levels a second), 640x480",
     {{VGATEST_PATH, {}, "vgatest"}, {"F3"}, 25.175e6 / (800 * 525), true}},
};

const bool kRegistered = [] {
  for (const auto& [name, run] : kCases) {
    benchmark::RegisterBenchmark(name, PresentRate, run)->UseManualTime()->Iterations(1);
  }
  return true;
}();

}  // namespace
