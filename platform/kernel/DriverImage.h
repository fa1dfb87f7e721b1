#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/host/PictureSize.h"

namespace kernel {

struct ModeEntry {
  int width;
  int height;
  // The free-format mode has no size in the table: it opens at the host's FreeFormatSize.
  constexpr bool FreeFormat() const { return width == 0 && height == 0; }
};

// A display driver as the program holds it: its name (entry 0 of its mode-name list), its
// colour count and its modes, mode n being modes[n - 1].
struct DriverImage {
  static constexpr std::array<char, 4> kMagic{'T', 'V', 'D', 'R'};
  std::array<char, 4> magic = kMagic;
  std::string_view name;
  int colours = 16;
  std::span<const ModeEntry> modes;

  bool Valid() const { return magic == kMagic && !name.empty() && !modes.empty(); }
  int ModeCount() const { return static_cast<int>(modes.size()); }
  // Entry n of the mode-name list: "OAK16" for 0, "640x480, 16 Colors" for a mode,
  // "free format, 16 Colors" for the free-format mode.
  std::string ModeName(int mode) const;
  // The size mode n opens at, `freeFormat` for the free-format mode; 0 x 0 for a mode the
  // driver does not have.
  host::PictureSize OpenedSize(int mode, host::PictureSize freeFormat) const;
};

// The free-format modes (VGA16 20 and VGA256 26), whose resolution the host decides.
inline constexpr ModeEntry kFreeFormatMode{0, 0};

const DriverImage& Oak16Driver();
const DriverImage& Vga16Driver();
const DriverImage& Vga256Driver();

}  // namespace kernel
