// Ways of putting a 1280 x 1024 picture on the screen through SDL, each beside expanding the
// frame through the palette once: a streaming texture (software or accelerated renderer), the
// window's own surface (XShm under X11), and each of them with only the rows that changed since
// the last present. The frame changes as the running bar does: a band of rows moves on each
// present. The window is 1280 x 1024 (the picture 1:1) unless TARVO_BENCH_WINDOW=WxH names
// another size; then the picture is spread over the window's centred 4:3 area. Each path counts
// presents per second and the share of a core its thread used meanwhile (the X server's share
// is not in it).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/sdl/display/PictureArea.h"
#include "platform/sdl/present/PaletteExpansion.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 1024;
constexpr int kBand = 32;  // rows of the moving band

sdl::Size WindowSize() {
  sdl::Size size{kWidth, kHeight};
  if (const char* text = std::getenv("TARVO_BENCH_WINDOW")) {
    std::sscanf(text, "%dx%d", &size.width, &size.height);
  }
  return size;
}

// The picture with a band that moves down by one band each step; `Changed` gives the rows that
// differ from the step before.
class MovingBand {
 public:
  MovingBand() : pixels_(static_cast<std::size_t>(kWidth) * kHeight) {
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        pixels_[static_cast<std::size_t>(y * kWidth + x)] =
            static_cast<std::uint8_t>((x / 8 + y / 8) % 15);
      }
    }
    std::array<host::Rgb6, 256> palette{};
    for (std::size_t n = 0; n < 16; ++n) {
      palette[n] = {static_cast<std::uint8_t>(n * 4), static_cast<std::uint8_t>(n * 2), 42};
    }
    table_ = sdl::ExpandPalette(palette);
  }
  void Step() {
    Paint(top_, 0);
    top_ = (top_ + kBand) % kHeight;
    Paint(top_, 15);
  }
  // Rows first..last that the last step changed (the band before and the band now).
  int First() const { return std::min(top_, Previous()); }
  int Last() const { return std::max(top_, Previous()) + kBand - 1; }
  const std::uint8_t* Pixels() const { return pixels_.data(); }
  const sdl::ColourTable& Table() const { return table_; }

 private:
  int Previous() const { return (top_ + kHeight - kBand) % kHeight; }
  void Paint(int top, std::uint8_t colour) {
    std::memset(pixels_.data() + static_cast<std::size_t>(top) * kWidth, colour,
                static_cast<std::size_t>(kBand) * kWidth);
  }
  std::vector<std::uint8_t> pixels_;
  sdl::ColourTable table_{};
  int top_ = 0;
};

// The rows and columns of the output that show the picture: 1:1 when the window has its size,
// else its centred 4:3 area, by nearest neighbour.
struct Placement {
  explicit Placement(sdl::Size window) {
    area = window == sdl::Size{kWidth, kHeight} ? sdl::Area{0, 0, kWidth, kHeight}
                                                : sdl::FourByThreeArea(window.width, window.height);
    columns = sdl::NearestColumns(kWidth, area.width);
    for (int d = 0; d < area.height; ++d) {
      sourceRows.push_back(static_cast<int>((2LL * d + 1) * kHeight / (2LL * area.height)));
    }
  }
  bool OneToOne() const { return area.width == kWidth && area.height == kHeight; }
  // Expands the output rows that show source rows first..last into `out` (the area's origin).
  void ExpandRows(const MovingBand& frame, int first, int last, std::uint8_t* out,
                  int pitch) const {
    for (int d = 0; d < area.height; ++d) {
      const int source = sourceRows[static_cast<std::size_t>(d)];
      if (source < first || source > last) continue;
      auto* row = reinterpret_cast<std::uint32_t*>(out + static_cast<std::ptrdiff_t>(d) * pitch);
      const std::uint8_t* from = frame.Pixels() + static_cast<std::size_t>(source) * kWidth;
      for (std::size_t x = 0; x < columns.size(); ++x) {
        row[x] = frame.Table()[from[static_cast<std::size_t>(columns[x])]];
      }
    }
  }
  sdl::Area area;
  std::vector<int> columns;
  std::vector<int> sourceRows;
};

double Seconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Presents per second and the thread's CPU time over the wall time of the presents.
class PresentRate {
 public:
  PresentRate() : wall_(Seconds(CLOCK_MONOTONIC)), cpu_(Seconds(CLOCK_THREAD_CPUTIME_ID)) {}
  void Report(benchmark::State& state) const {
    const double wall = Seconds(CLOCK_MONOTONIC) - wall_;
    const double cpu = Seconds(CLOCK_THREAD_CPUTIME_ID) - cpu_;
    if (wall <= 0) return;
    state.counters["presents_per_s"] = static_cast<double>(state.iterations()) / wall;
    state.counters["core_share"] = cpu / wall;
  }

 private:
  double wall_;
  double cpu_;
};

void ExpandOnce(benchmark::State& state) {
  MovingBand frame;
  std::vector<std::uint32_t> out(static_cast<std::size_t>(kWidth) * kHeight);
  for (auto _ : state) {
    frame.Step();
    sdl::ExpandPixels(frame.Pixels(), kWidth, kHeight, frame.Table(), out.data(), kWidth * 4);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
}

// SDL's video and a window of the bench's size, for one benchmark.
struct Video {
  explicit Video(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      state.SkipWithError(SDL_GetError());
      return;
    }
    const sdl::Size size = WindowSize();
    window = SDL_CreateWindow("bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, size.width,
                              size.height, 0);
    if (window == nullptr) state.SkipWithError(SDL_GetError());
  }
  ~Video() {
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  SDL_Window* window = nullptr;
};

// A streaming texture of the picture's size (of the area's where the renderer is software and
// the picture is spread), copied by the renderer into the window. `changedRows`: only the
// texture rows of the changed band are locked and expanded.
void StreamingTexture(benchmark::State& state, bool software, bool changedRows) {
  Video video(state);
  if (video.window == nullptr) return;
  SDL_Renderer* renderer =
      SDL_CreateRenderer(video.window, -1, software ? SDL_RENDERER_SOFTWARE : 0);
  if (renderer == nullptr) return state.SkipWithError(SDL_GetError());
  int outputWidth = 0;
  int outputHeight = 0;
  SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
  const Placement placement({outputWidth, outputHeight});
  // The software renderer would scale in a pass of its own: spread while expanding instead.
  const bool spreadHere = software || placement.OneToOne();
  const Placement texturePlacement = spreadHere ? placement : Placement({kWidth, kHeight});
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                        texturePlacement.area.width, texturePlacement.area.height);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  MovingBand frame;
  const SDL_Rect target{placement.area.x, placement.area.y, placement.area.width,
                        placement.area.height};
  const PresentRate rate;
  for (auto _ : state) {
    frame.Step();
    const int first = changedRows ? frame.First() : 0;
    const int last = changedRows ? frame.Last() : kHeight - 1;
    // The texture rows that show the changed source rows.
    int top = 0;
    int bottom = texturePlacement.area.height - 1;
    if (changedRows) {
      const auto& rows = texturePlacement.sourceRows;
      top = static_cast<int>(std::lower_bound(rows.begin(), rows.end(), first) - rows.begin());
      bottom =
          static_cast<int>(std::upper_bound(rows.begin(), rows.end(), last) - rows.begin()) - 1;
    }
    const SDL_Rect locked{0, top, texturePlacement.area.width, bottom - top + 1};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, &locked, &pixels, &pitch) != 0) {
      state.SkipWithError(SDL_GetError());
      break;
    }
    texturePlacement.ExpandRows(
        frame, first, last,
        static_cast<std::uint8_t*>(pixels) - static_cast<std::ptrdiff_t>(top) * pitch, pitch);
    SDL_UnlockTexture(texture);
    SDL_RenderCopy(renderer, texture, nullptr, &target);
    SDL_RenderPresent(renderer);
  }
  rate.Report(state);
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  state.SetLabel(std::string(SDL_GetCurrentVideoDriver()) + ", " + info.name + ", " +
                 std::to_string(outputWidth) + "x" + std::to_string(outputHeight));
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
}

// The window's own surface (shared memory with the X server where it has XShm): the picture is
// expanded straight into it and the window updated, whole or in the changed rows only.
void WindowSurface(benchmark::State& state, bool changedRows) {
  Video video(state);
  if (video.window == nullptr) return;
  SDL_Surface* surface = SDL_GetWindowSurface(video.window);
  if (surface == nullptr || surface->format->BytesPerPixel != 4) {
    return state.SkipWithError("no 32-bit window surface");
  }
  const Placement placement({surface->w, surface->h});
  MovingBand frame;
  const PresentRate rate;
  for (auto _ : state) {
    frame.Step();
    const int first = changedRows ? frame.First() : 0;
    const int last = changedRows ? frame.Last() : kHeight - 1;
    auto* origin = static_cast<std::uint8_t*>(surface->pixels) +
                   static_cast<std::ptrdiff_t>(placement.area.y) * surface->pitch +
                   placement.area.x * 4;
    placement.ExpandRows(frame, first, last, origin, surface->pitch);
    if (changedRows) {
      const auto& rows = placement.sourceRows;
      const int top =
          static_cast<int>(std::lower_bound(rows.begin(), rows.end(), first) - rows.begin());
      const int bottom =
          static_cast<int>(std::upper_bound(rows.begin(), rows.end(), last) - rows.begin());
      const SDL_Rect band{placement.area.x, placement.area.y + top, placement.area.width,
                          bottom - top};
      SDL_UpdateWindowSurfaceRects(video.window, &band, 1);
    } else {
      SDL_UpdateWindowSurface(video.window);
    }
  }
  rate.Report(state);
  state.SetLabel(std::string(SDL_GetCurrentVideoDriver()) + ", " + std::to_string(surface->w) +
                 "x" + std::to_string(surface->h));
}

BENCHMARK(ExpandOnce)->Name("paths/baseline expand 1280x1024 through the palette");
BENCHMARK_CAPTURE(StreamingTexture, software, true, false)
    ->Name("paths/streaming texture, software renderer")
    ->UseRealTime()

    ->Iterations(120);
BENCHMARK_CAPTURE(StreamingTexture, software rows, true, true)
    ->Name("paths/streaming texture, software renderer, changed rows")
    ->UseRealTime()

    ->Iterations(120);
BENCHMARK_CAPTURE(StreamingTexture, accelerated, false, false)
    ->Name("paths/streaming texture, default renderer")
    ->UseRealTime()

    ->Iterations(120);
BENCHMARK_CAPTURE(StreamingTexture, accelerated rows, false, true)
    ->Name("paths/streaming texture, default renderer, changed rows")
    ->UseRealTime()

    ->Iterations(120);
BENCHMARK_CAPTURE(WindowSurface, whole, false)
    ->Name("paths/window surface")
    ->UseRealTime()

    ->Iterations(120);
BENCHMARK_CAPTURE(WindowSurface, rows, true)
    ->Name("paths/window surface, changed rows")
    ->UseRealTime()

    ->Iterations(120);

}  // namespace
