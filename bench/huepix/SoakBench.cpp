// A long run of random keys beside a short one: the time per key, and how much more heap the
// program holds at the end of the run than early on. Both stay flat when nothing piles up
// from key to key.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "huepix/tests/HuePixRun.h"
#include "huepix/tests/RandomKeyScript.h"

namespace {

// Samples the heap in use each time a screen opens graphics.
struct HeapSamples {
  std::size_t early = 0;  // after the first 100 screens
  std::size_t latest = 0;
  std::size_t highest = 0;
  int opens = 0;
};

class SamplingKernel : public kernel::Kernel {
 public:
  SamplingKernel(host::Screen& screen, host::Host& host, HeapSamples& samples)
      : Kernel(screen, host), samples_(samples) {}
  void InitGraph(std::int16_t& driver, std::int16_t& mode, std::string_view path) override {
    Kernel::InitGraph(driver, mode, path);
    const std::size_t inUse = mallinfo2().uordblks;
    if (++samples_.opens == 100) samples_.early = inUse;
    samples_.latest = inUse;
    samples_.highest = std::max(samples_.highest, inUse);
  }

 private:
  HeapSamples& samples_;
};

void RandomKeys(benchmark::State& state) {
  const int keys = static_cast<int>(state.range(0));
  const std::string script = "--keys=" + huepix::testing::RandomKeyScript(keys, 7);
  for (auto _ : state) {
    HeapSamples samples;
    const auto start = std::chrono::steady_clock::now();
    const launcher::RunResult run =
        huepix::testing::RunHuePix({script, "1", "2", "3", "4", "33", "36", "27"},
                                   [&samples](host::Screen& screen, host::Host& host) {
                                     return std::make_unique<SamplingKernel>(screen, host, samples);
                                   });
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    if (run.exitCode != 0) state.SkipWithError("the run did not end with exit code 0");
    state.SetIterationTime(elapsed.count() / keys);  // seconds per key
    state.counters["screens"] = samples.opens;
    state.counters["heap growth KiB"] =
        (static_cast<double>(samples.highest) - static_cast<double>(samples.early)) / 1024.0;
  }
}

BENCHMARK(RandomKeys)
    ->Name("soak/baseline 1000 keys, time per key")
    ->Arg(1000)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK(RandomKeys)
    ->Name("soak/100000 keys, time per key")
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(1);

}  // namespace
