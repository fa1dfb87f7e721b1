// A benchmark main that prints, after the usual table, each benchmark's time as a ratio to the
// baseline of its group, measured in the same run (the fastest of repeated runs, if any). A
// benchmark named "X/baseline" is the baseline of every benchmark whose name starts with "X/".
// Benchmarks that measure their own ratio (FrameRatio.h) make a table of their own: picture,
// frame size, ratio min and median over the repetitions, target (or none) and whether the min
// is within it. With
// TARVO_BENCH_TABLE set, its rows are also appended to that file, tab-separated.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench/common/FrameRatio.h"

namespace {

std::string Fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      // With --benchmark_repetitions the fastest repetition counts: it is the least disturbed.
      const std::string name = run.run_name.function_name;
      const auto ratio = run.counters.find(bench::kRatioCounter);
      if (ratio != run.counters.end()) {
        AddFrameRatio(name, run, ratio->second.value);
        continue;
      }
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

  void PrintFrameRatios() const {
    if (pictures_.empty()) return;
    std::FILE* table = nullptr;
    if (const char* path = std::getenv("TARVO_BENCH_TABLE")) table = std::fopen(path, "a");
    std::printf("\nDrawing time over a memset of its frame, interleaved (min and median):\n");
    std::printf("  %-52s %-10s %7s %7s %7s  %s\n", "picture", "mode", "min", "median", "target",
                "met");
    for (const Picture& picture : pictures_) {
      std::vector<double> ratios = picture.ratios;
      std::sort(ratios.begin(), ratios.end());
      const double median = ratios.size() % 2 == 1
                                ? ratios[ratios.size() / 2]
                                : (ratios[ratios.size() / 2 - 1] + ratios[ratios.size() / 2]) / 2;
      // A picture without a target has its reading only.
      const bool hasTarget = picture.target > 0;
      const std::string target = hasTarget ? Fixed(picture.target, 1) : "–";
      const char* met = !hasTarget ? "–" : ratios.front() <= picture.target ? "yes" : "no";
      std::printf("  %-52s %-10s %7.2f %7.2f %7s  %s\n", picture.name.c_str(), picture.mode.c_str(),
                  ratios.front(), median, target.c_str(), met);
      if (table != nullptr) {
        std::fprintf(table, "%s\t%s\t%.2f\t%.2f\t%s\t%s\n", picture.name.c_str(),
                     picture.mode.c_str(), ratios.front(), median, target.c_str(), met);
      }
    }
    if (table != nullptr) std::fclose(table);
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
  struct Picture {
    std::string name;
    std::string mode;
    double target = 0;
    std::vector<double> ratios;
  };

  void AddFrameRatio(const std::string& name, const Run& run, double ratio) {
    // A picture drawn in several modes is one row per mode.
    auto found = std::find_if(pictures_.begin(), pictures_.end(), [&](const Picture& p) {
      return p.name == name && p.mode == run.report_label;
    });
    if (found == pictures_.end()) {
      const auto target = run.counters.find(bench::kTargetCounter);
      pictures_.push_back(
          {name, run.report_label, target == run.counters.end() ? 0 : target->second.value, {}});
      found = pictures_.end() - 1;
    }
    found->ratios.push_back(ratio);
  }

  std::vector<std::pair<std::string, double>> times_;
  std::vector<Picture> pictures_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  reporter.PrintFrameRatios();
  benchmark::Shutdown();
  return 0;
}
