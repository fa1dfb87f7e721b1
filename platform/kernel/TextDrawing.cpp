#include "platform/kernel/TextDrawing.h"

namespace kernel {
// Placeholder until text drawing lands.
void DrawText(Raster&, const TextStyle&, const StrokeFont*, int, int, std::string_view,
              std::uint8_t) {}
SizeFactor StrokeSizeFactor(int) { return {1, 1}; }
}  // namespace kernel
