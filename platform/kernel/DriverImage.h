#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace kernel {

struct ModeEntry {
  int width;
  int height;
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
  // Entry n of the mode-name list: "OAK16" for 0, "640x480, 16 Colors" for a mode.
  std::string ModeName(int mode) const;
};

// Resolution chosen for the free-format modes (VGA16 20 and VGA256 26), which the chipset
// table leaves open.
inline constexpr ModeEntry kFreeFormatMode{1152, 864};

const DriverImage& Oak16Driver();
const DriverImage& Vga16Driver();
const DriverImage& Vga256Driver();

}  // namespace kernel
