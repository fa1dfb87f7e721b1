#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/host/Screen.h"

namespace bench {

// The counters the ratio table reads: the drawing's time over a memset of its frame, and the
// ratio it should stay within (0: none).
inline constexpr const char* kRatioCounter = "x_memset";
inline constexpr const char* kTargetCounter = "target";

// The targets of the pictures: the plain ones (bars, steps, fields, grids) and all others.
inline constexpr double kPlainTarget = 5;
inline constexpr double kPictureTarget = 20;
// A frame this small has no target: its memset takes a fraction of a microsecond, so the cost
// of each call rules, not the pixels.
inline constexpr int kMostPixelsWithoutTarget = 320 * 200;

// Which bytes the baseline writes: the frame itself (pictures, which draw all of it anew), or a
// buffer of the frame's size beside it (drawings that build on what the frame holds).
enum class Baseline { OwnFrame, BufferBeside };

// Times `draw` and a memset of the frame it drew on, one after the other in every iteration,
// so that whatever disturbs the machine falls on both. The ratio counter is the median of the
// iterations' ratios, so that a few disturbed iterations do not move it. The iteration time is
// the drawing's; the label is the frame's size.
template <typename Draw>
void MeasureAgainstFrameWrite(benchmark::State& state, host::FrameBuffer& frame, double target,
                              Draw&& draw, Baseline baseline = Baseline::OwnFrame) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> ratios;
  std::uint8_t value = 0;
  std::vector<std::uint8_t> beside;
  for (auto _ : state) {
    const auto start = Clock::now();
    draw();
    benchmark::DoNotOptimize(frame.pixels.data());
    benchmark::ClobberMemory();
    if (baseline == Baseline::BufferBeside) beside.resize(frame.pixels.size());
    std::uint8_t* bytes = baseline == Baseline::OwnFrame ? frame.pixels.data() : beside.data();
    const auto drawn = Clock::now();
    std::memset(bytes, ++value, frame.pixels.size());
    benchmark::DoNotOptimize(bytes);
    benchmark::ClobberMemory();
    const auto written = Clock::now();
    const double drawSeconds = std::chrono::duration<double>(drawn - start).count();
    const double writeSeconds = std::chrono::duration<double>(written - drawn).count();
    if (writeSeconds > 0) ratios.push_back(drawSeconds / writeSeconds);
    state.SetIterationTime(drawSeconds);
  }
  std::sort(ratios.begin(), ratios.end());
  state.counters[kRatioCounter] = ratios.empty() ? 0 : ratios[ratios.size() / 2];
  state.counters[kTargetCounter] =
      frame.width * frame.height <= kMostPixelsWithoutTarget ? 0 : target;
  state.SetLabel(std::to_string(frame.width) + "x" + std::to_string(frame.height));
}

// Registers a picture benchmark named "<program> <picture>", measured with manual time.
inline void RegisterPicture(const std::string& program, const std::string& picture,
                            std::function<void(benchmark::State&)> run) {
  benchmark::RegisterBenchmark((program + " " + picture).c_str(), std::move(run))->UseManualTime();
}

}  // namespace bench
