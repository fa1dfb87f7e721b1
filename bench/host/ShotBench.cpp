// Cost of a screen shot beside writing the raw 1280 x 1024 frame buffer to a file once.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "platform/host/ShotWriter.h"
#include "platform/host/testing/TempFolder.h"

namespace {

// Fills both the graphics frame and the text cells, so one picture serves both shot benchmarks:
// the text one only has to switch the mode.
host::Screen Picture() {
  host::Screen screen;
  screen.mode = host::VideoMode::Graphics;
  host::FrameBuffer& frame = screen.graphics;
  frame.width = 1280;
  frame.height = 1024;
  frame.colours = 256;
  frame.pixels.resize(1280 * 1024);
  // Colour bars with a grid: about as compressible as a test picture.
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const bool grid = x % 64 == 0 || y % 64 == 0;
      // Sixteen bars, 80 pixels wide, take colours 32 to 47: x = 1279 gives 32 + 15. Grid lines of
      // colour 15 cross them every 64 pixels.
      frame.pixels[static_cast<std::size_t>(y * frame.width + x)] =
          static_cast<std::uint8_t>(grid ? 15 : 32 + x / 80);
    }
  }
  for (int row = 0; row < host::kTextRows; ++row) {
    for (int column = 0; column < host::kTextColumns; ++column) {
      // Each row starts one letter further on, so neighbouring rows differ.
      screen.text.At(column, row).character = static_cast<std::uint8_t>('A' + (row + column) % 26);
    }
  }
  return screen;
}

void Baseline(benchmark::State& state) {
  const host::testing::TempFolder folder;
  const host::Screen screen = Picture();
  const std::string file = (folder / "raw").string();
  for (auto _ : state) {
    // Mode "wb" truncates the file, so every iteration writes the same 1,310,720 bytes instead of
    // growing it. Opening and closing are timed too, and closing hands over whatever stdio still
    // buffers.
    std::FILE* out = std::fopen(file.c_str(), "wb");
    std::fwrite(screen.graphics.pixels.data(), 1, screen.graphics.pixels.size(), out);
    std::fclose(out);
  }
}

void GraphicsShot1280x1024(benchmark::State& state) {
  const host::testing::TempFolder folder;
  host::ShotWriter writer(folder.Path());
  const host::Screen screen = Picture();
  int key = 0;
  // The first argument runs 1 to 7, then 0, and repeats, while the picture stays the same.
  for (auto _ : state) writer.WriteKeyShot(++key % 8, screen);
}

void TextShot(benchmark::State& state) {
  const host::testing::TempFolder folder;
  host::ShotWriter writer(folder.Path());
  host::Screen screen = Picture();
  screen.mode = host::VideoMode::Text;
  int key = 0;
  for (auto _ : state) writer.WriteKeyShot(++key % 8, screen);
}

BENCHMARK(Baseline)->Name("shot/baseline")->Unit(benchmark::kMillisecond);
BENCHMARK(GraphicsShot1280x1024)->Name("shot/graphics_1280x1024")->Unit(benchmark::kMillisecond);
BENCHMARK(TextShot)->Name("shot/text_txt_and_720x400")->Unit(benchmark::kMillisecond);

}  // namespace
