// A benchmark main that prints, after the usual table, each benchmark's time as a ratio to the
// baseline of its group, measured in the same run (the fastest of repeated runs, if any). A
// benchmark named "X/baseline" is the baseline of every benchmark whose name starts with "X/".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      // With --benchmark_repetitions the fastest repetition counts: it is the least disturbed.
      const std::string name = run.run_name.function_name;
      const double time = run.GetAdjustedRealTime();
      auto found = std::find_if(times_.begin(), times_.end(),
                                [&](const auto& t) { return t.first == name; });
      if (found == times_.end()) {
        times_.emplace_back(name, time);
      } else {
        found->second = std::min(found->second, time);
      }
    }
  }

  void PrintRatios() const {
    std::map<std::string, double> baselines;
    for (const auto& [name, time] : times_) {
      const auto slash = name.find('/');
      if (slash != std::string::npos && name.compare(slash + 1, 8, "baseline") == 0) {
        baselines[name.substr(0, slash)] = time;
      }
    }
    std::printf("\nRatio to the baseline of the same group (same run):\n");
    for (const auto& [name, time] : times_) {
      const auto slash = name.find('/');
      if (slash == std::string::npos) continue;
      const auto baseline = baselines.find(name.substr(0, slash));
      if (baseline == baselines.end() || baseline->second <= 0) continue;
      std::printf("  %-56s %8.2f x\n", name.c_str(), time / baseline->second);
    }
  }

 private:
  std::vector<std::pair<std::string, double>> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
