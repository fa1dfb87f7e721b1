#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace sdl {

// What one CRTC of an X server shows, with the X screen's size around it: enough to put it back
// as it was. Plain numbers only, so that it can be handed to another process as it stands.
struct CrtcSetting {
  static constexpr std::size_t kMaxOutputs = 8;

  std::uint32_t crtc = 0;
  std::uint32_t mode = 0;  // 0: the CRTC is off
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;  // the mode's size
  std::int32_t height = 0;
  std::uint16_t rotation = 1;
  std::uint16_t outputCount = 0;
  std::array<std::uint32_t, kMaxOutputs> outputs{};
  std::int32_t screenWidth = 0;
  std::int32_t screenHeight = 0;
  std::int32_t screenWidthMm = 0;
  std::int32_t screenHeightMm = 0;

  // The same picture on the same outputs; the X screen's size aside.
  bool SameCrtc(const CrtcSetting& other) const {
    return crtc == other.crtc && mode == other.mode && x == other.x && y == other.y &&
           rotation == other.rotation && outputCount == other.outputCount &&
           outputs == other.outputs;
  }
};

// "1024x768+0+0 (mode 0x4a) on a 1920x1080 screen", for the log.
std::string Describe(const CrtcSetting& setting);

}  // namespace sdl
