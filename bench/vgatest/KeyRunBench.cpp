// Time and heap of a whole headless run of 100 000 random picture keys, beside a run of 1 000
// keys measured the same way in the same process.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/headless/HeadlessRun.h"
#include "vgatest/VgaTest.h"
#include "vgatest/tests/KeyScripts.h"

namespace {

// Live and peak heap bytes, counted by the replaced global allocation functions below.
std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};

void Counted(std::size_t bytes) {
  const std::size_t live = liveBytes.fetch_add(bytes) + bytes;
  std::size_t peak = peakBytes.load();
  while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {
  }
}

void RunKeys(benchmark::State& state) {
  const int keys = static_cast<int>(state.range(0));
  const std::string script = vgatest::testing::RandomKeyScript(keys, 20240601);
  for (auto _ : state) {
    peakBytes = liveBytes.load();
    const std::size_t before = liveBytes.load();
    const headless::RunResult run =
        headless::RunHeadless({"--keys=" + script}, [](kernel::Kernel& k, console::Console& c) {
          vgatest::VgaTest(k, c, vgatest::EnglishTexts()).Run();
        });
    if (run.exitCode != 0) state.SkipWithError("the run did not end with exit code 0");
    state.counters["peak heap MB"] = static_cast<double>(peakBytes.load() - before) / 1e6;
    state.counters["program seconds"] = static_cast<double>(run.endMicros) / 1e6;
    state.counters["echoed MB"] = static_cast<double>(run.stdoutText.size()) / 1e6;
  }
}

BENCHMARK(RunKeys)
    ->Name("keys/baseline 1000 keys")
    ->Arg(1000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(RunKeys)
    ->Name("keys/100000 keys")
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

// Heap counting: every allocation records its size in front of the block.
void* operator new(std::size_t bytes) {
  void* block = std::malloc(bytes + alignof(std::max_align_t));
  if (block == nullptr) throw std::bad_alloc();
  *static_cast<std::size_t*>(block) = bytes;
  Counted(bytes);
  return static_cast<char*>(block) + alignof(std::max_align_t);
}

void operator delete(void* pointer) noexcept {
  if (pointer == nullptr) return;
  void* block = static_cast<char*>(pointer) - alignof(std::max_align_t);
  liveBytes.fetch_sub(*static_cast<std::size_t*>(block));
  std::free(block);
}

void operator delete(void* pointer, std::size_t) noexcept { operator delete(pointer); }
