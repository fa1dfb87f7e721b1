// One present of a 1280 x 1024 frame on the SDL host into a window of that size, beside
// expanding that frame to 32-bit pixels once through the palette; the same for a free-format
// 3840 x 2160 frame shown one to one (target 1.5 x). Each present row also times the expansion
// right after every present, so that whatever disturbs the machine falls on both: its counter
// x_expand is the median of those ratios. Runs on SDL's dummy video driver unless
// SDL_VIDEODRIVER names another.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/Screen.h"
#include "platform/sdl/display/Window.h"
#include "platform/sdl/present/PaletteExpansion.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 1024;
constexpr int kPanelWidth = 3840;
constexpr int kPanelHeight = 2160;

host::FrameBuffer Frame(int width = kWidth, int height = kHeight) {
  host::FrameBuffer frame;
  frame.width = width;
  frame.height = height;
  frame.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      frame.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                   static_cast<std::size_t>(x)] = static_cast<std::uint8_t>((x / 8 + y / 8) % 16);
    }
  }
  for (std::size_t n = 0; n < 16; ++n) {
    frame.palette[n] = {static_cast<std::uint8_t>(n * 4), static_cast<std::uint8_t>(n * 2), 42};
  }
  return frame;
}

void ExpandOnce(benchmark::State& state, int width, int height) {
  const host::FrameBuffer frame = Frame(width, height);
  std::vector<std::uint32_t> out(frame.pixels.size());
  for (auto _ : state) {
    sdl::ExpandPixels(frame.pixels.data(), width, height, sdl::ExpandPalette(frame.palette),
                      out.data(), width * 4);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK_CAPTURE(ExpandOnce, Card, kWidth, kHeight)
    ->Name("sdl/baseline expand 1280x1024 to 32-bit through the palette");
BENCHMARK_CAPTURE(ExpandOnce, Panel, kPanelWidth, kPanelHeight)
    ->Name("sdl-panel/baseline expand 3840x2160 to 32-bit through the palette");

// Presents `frame` in every iteration and expands it once through the palette right after; the
// iteration time is the present's.
void PresentAgainstExpansion(benchmark::State& state, sdl::Window& window,
                             const host::FrameBuffer& frame) {
  using Clock = std::chrono::steady_clock;
  std::vector<std::uint32_t> out(frame.pixels.size());
  std::vector<double> ratios;
  for (auto _ : state) {
    const auto start = Clock::now();
    window.Present(frame.pixels.data(), frame.width, frame.height,
                   sdl::ExpandPalette(frame.palette));
    const auto presented = Clock::now();
    sdl::ExpandPixels(frame.pixels.data(), frame.width, frame.height,
                      sdl::ExpandPalette(frame.palette), out.data(), frame.width * 4);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
    const auto expanded = Clock::now();
    const double presentSeconds = std::chrono::duration<double>(presented - start).count();
    const double expandSeconds = std::chrono::duration<double>(expanded - presented).count();
    if (expandSeconds > 0) ratios.push_back(presentSeconds / expandSeconds);
    state.SetIterationTime(presentSeconds);
  }
  std::sort(ratios.begin(), ratios.end());
  state.counters["x_expand"] = ratios.empty() ? 0 : ratios[ratios.size() / 2];
}

void PresentOnce(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  {
    const host::FrameBuffer frame = Frame();
    std::string error;
    sdl::WindowSetup setup;
    setup.windowed = true;
    const std::unique_ptr<sdl::Window> window = sdl::Window::Open(setup, {kWidth, kHeight}, error);
    if (!window) {
      state.SkipWithError(error.c_str());
    } else {
      // The window fits the display when it opens (the dummy display is 1024 x 768): it is
      // made the frame's size, so that the present writes as many pixels as the baseline.
      SDL_SetWindowSize(window->Handle(), kWidth, kHeight);
      window->NoteResized(kWidth, kHeight);
      PresentAgainstExpansion(state, *window, frame);
      int width = 0;
      int height = 0;
      SDL_GetWindowSize(window->Handle(), &width, &height);
      state.SetLabel(std::string(SDL_GetCurrentVideoDriver()) + ", " + window->PresentPathName() +
                     ", window " + std::to_string(width) + "x" + std::to_string(height));
    }
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(PresentOnce)->Name("sdl/present 1280x1024 in a 1280x1024 window")->UseManualTime();

// A free-format frame in a window of its own size: shown one to one, as full screen on a panel
// of that size (the dummy display itself is smaller).
void PresentPanel(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  {
    const host::FrameBuffer frame = Frame(kPanelWidth, kPanelHeight);
    std::string error;
    sdl::WindowSetup setup;
    setup.windowed = true;
    const std::unique_ptr<sdl::Window> window =
        sdl::Window::Open(setup, {kPanelWidth, kPanelHeight}, error);
    if (!window) {
      state.SkipWithError(error.c_str());
    } else {
      SDL_SetWindowSize(window->Handle(), kPanelWidth, kPanelHeight);
      window->NoteResized(kPanelWidth, kPanelHeight);
      window->SetFreeFormat(true);
      window->SetPictureSize({kPanelWidth, kPanelHeight});
      const sdl::Area area = window->PictureAreaNow();
      if (area.width != kPanelWidth || area.height != kPanelHeight) {
        state.SkipWithError("the frame is not shown one to one");
      }
      PresentAgainstExpansion(state, *window, frame);
      state.SetLabel(std::string(SDL_GetCurrentVideoDriver()) + ", " + window->PresentPathName());
    }
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(PresentPanel)
    ->Name("sdl-panel/present 3840x2160 one to one (target 1.5x)")
    ->UseManualTime();

}  // namespace
