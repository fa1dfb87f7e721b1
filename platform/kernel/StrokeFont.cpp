#include "platform/kernel/StrokeFont.h"

namespace kernel {
// Placeholder until the font format lands.
std::optional<StrokeFont> StrokeFont::FromImage(std::span<const std::uint8_t>) {
  return std::nullopt;
}
std::string StrokeFont::NameInImage(std::span<const std::uint8_t>) { return "FONT"; }
std::span<const StrokeFont::Point> StrokeFont::Glyph(std::uint8_t) const { return {}; }
int StrokeFont::Advance(std::uint8_t) const { return 0; }
}  // namespace kernel
