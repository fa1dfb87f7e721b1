// Time and peak memory of a whole headless run of 100 000 random picture keys, beside a run of
// 1 000 keys measured the same way in the same process. Each run is made in a child process,
// so that its peak resident size is its own.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/run/HeadlessRun.h"
#include "vgatest/VgaTest.h"
#include "vgatest/tests/KeyScripts.h"

namespace {

void RunKeys(benchmark::State& state) {
  const int keys = static_cast<int>(state.range(0));
  const std::string script = vgatest::testing::RandomKeyScript(keys, 20240601);
  for (auto _ : state) {
    const pid_t child = fork();
    if (child == 0) {
      const launcher::RunResult run =
          launcher::RunHeadless({"--keys=" + script}, [](kernel::Kernel& k, console::Console& c) {
            vgatest::VgaTest(k, c, vgatest::EnglishTexts()).Run();
          });
      _exit(run.exitCode);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
      state.SkipWithError("the run did not end with exit code 0");
      break;
    }
    state.counters["peak RSS MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  }
}

BENCHMARK(RunKeys)
    ->Name("keys/baseline 1000 keys")
    ->Arg(1000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(RunKeys)
    ->Name("keys/100000 keys")
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
