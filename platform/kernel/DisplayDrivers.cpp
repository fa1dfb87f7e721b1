/*
 * Describes three built-in display drivers as constant mode tables and answers questions about a
 * mode by its number. Each accessor wraps one table in a DriverImage, and the two lookup methods
 * turn a 1-based mode number into a table index, so the position of an entry is its mode number.
 * Inserting or reordering entries therefore renumbers the modes after them. Free-format entries
 * hold 0 x 0 in the table and are recognised by that before their size is used.
 */
#include "platform/kernel/DriverImage.h"

namespace kernel {
namespace {

// OAK16: the four standard VGA resolutions, then 800 x 600, 1024 x 768, 1280 x 1024.
constexpr ModeEntry kOak16Modes[] = {{320, 200}, {640, 200},  {640, 350},  {640, 480},
                                     {800, 600}, {1024, 768}, {1280, 1024}};

// VGA16: the 59 chipset modes, mode 20 being the free-format mode.
constexpr ModeEntry kVga16Modes[] = {
    {320, 200},       // 1
    {640, 200},       // 2
    {640, 350},       // 3
    {640, 480},       // 4
    {800, 600},       // 5
    {1024, 768},      // 6
    {1280, 1024},     // 7
    {800, 600},       // 8
    {1024, 768},      // 9
    {800, 600},       // 10
    {1024, 768},      // 11
    {800, 600},       // 12
    {800, 600},       // 13
    {960, 720},       // 14
    {1024, 768},      // 15
    {720, 540},       // 16
    {800, 600},       // 17
    {1024, 768},      // 18
    {1280, 1024},     // 19
    kFreeFormatMode,  // 20
    {800, 600},       // 21
    {800, 600},       // 22
    {1024, 768},      // 23
    {800, 600},       // 24
    {1024, 768},      // 25
    {512, 512},       // 26
    {640, 480},       // 27
    {640, 528},       // 28
    {720, 512},       // 29
    {752, 410},       // 30
    {800, 600},       // 31
    {800, 600},       // 32
    {912, 480},       // 33
    {1024, 768},      // 34
    {1024, 768},      // 35
    {800, 600},       // 36
    {1024, 768},      // 37
    {800, 600},       // 38
    {1024, 768},      // 39
    {1280, 1024},     // 40
    {800, 600},       // 41
    {1024, 768},      // 42
    {1280, 1024},     // 43
    {800, 600},       // 44
    {1024, 768},      // 45
    {1280, 1024},     // 46
    {800, 600},       // 47
    {1024, 768},      // 48
    {640, 480},       // 49
    {720, 512},       // 50
    {800, 600},       // 51
    {1024, 768},      // 52
    {1024, 768},      // 53
    {1280, 1024},     // 54
    {1600, 1024},     // 55
    {720, 540},       // 56
    {752, 410},       // 57
    {800, 600},       // 58
    {1024, 768},      // 59
};

// VGA256: the 81 chipset modes, mode 26 being the free-format mode.
constexpr ModeEntry kVga256Modes[] = {
    {320, 200},       // 1
    {640, 400},       // 2
    {640, 480},       // 3
    {800, 600},       // 4
    {1024, 768},      // 5
    {1280, 1024},     // 6
    {640, 400},       // 7
    {640, 480},       // 8
    {800, 600},       // 9
    {1024, 768},      // 10
    {640, 400},       // 11
    {640, 480},       // 12
    {800, 600},       // 13
    {1024, 768},      // 14
    {640, 400},       // 15
    {640, 480},       // 16
    {720, 540},       // 17
    {768, 576},       // 18
    {800, 600},       // 19
    {1024, 768},      // 20
    {640, 400},       // 21
    {640, 480},       // 22
    {800, 600},       // 23
    {1024, 768},      // 24
    {1280, 1024},     // 25
    kFreeFormatMode,  // 26
    {640, 350},       // 27
    {640, 400},       // 28
    {640, 480},       // 29
    {800, 600},       // 30
    {640, 350},       // 31
    {640, 400},       // 32
    {512, 480},       // 33
    {640, 480},       // 34
    {800, 600},       // 35
    {512, 512},       // 36
    {512, 512},       // 37
    {640, 350},       // 38
    {640, 350},       // 39
    {640, 400},       // 40
    {640, 480},       // 41
    {640, 480},       // 42
    {720, 512},       // 43
    {720, 512},       // 44
    {800, 600},       // 45
    {800, 600},       // 46
    {640, 400},       // 47
    {640, 480},       // 48
    {800, 600},       // 49
    {640, 480},       // 50
    {800, 600},       // 51
    {1024, 768},      // 52
    {640, 400},       // 53
    {640, 480},       // 54
    {800, 600},       // 55
    {1024, 768},      // 56
    {640, 480},       // 57
    {800, 600},       // 58
    {1024, 768},      // 59
    {1280, 1024},     // 60
    {640, 400},       // 61
    {640, 480},       // 62
    {800, 600},       // 63
    {1024, 768},      // 64
    {640, 350},       // 65
    {640, 350},       // 66
    {640, 400},       // 67
    {640, 480},       // 68
    {640, 480},       // 69
    {720, 512},       // 70
    {800, 600},       // 71
    {800, 600},       // 72
    {1024, 768},      // 73
    {1024, 1024},     // 74
    {1152, 900},      // 75
    {1280, 800},      // 76
    {640, 400},       // 77
    {640, 480},       // 78
    {720, 540},       // 79
    {800, 600},       // 80
    {1024, 768},      // 81
};

}  // namespace

// The image is built on the first call and lives until the program ends, so callers may keep the
// reference. It copies neither the name nor the table: its string_view and span point at a literal
// and a constant array, which also last for the whole run.
const DriverImage& Oak16Driver() {
  static const DriverImage image{DriverImage::kMagic, "OAK16", 16, kOak16Modes};
  return image;
}

const DriverImage& Vga16Driver() {
  // The initialiser is positional and must follow the member order of DriverImage: magic, name,
  // colours, modes. The span takes its length from the array, so ModeCount follows the table
  // without a separate count to maintain.
  static const DriverImage image{DriverImage::kMagic, "VGA16", 16, kVga16Modes};
  return image;
}

const DriverImage& Vga256Driver() {
  // Sizes repeat within this table, so a size does not identify a mode: modes 5 and 10 are both
  // 1024 x 768 and get the same text from ModeName.
  static const DriverImage image{DriverImage::kMagic, "VGA256", 256, kVga256Modes};
  return image;
}

std::string DriverImage::ModeName(int mode) const {
  // Entry 0 has to be answered before the range check, which would reject it.
  if (mode == 0) return std::string(name);
  // A number outside the table gives an empty string, not an error.
  if (mode < 1 || mode > ModeCount()) return {};
  // The range check above must come first: the span does not check its index, and mode 0 would
  // wrap round to a huge one. For OAK16, mode 4 reads modes[3], giving "640x480, 16 Colors".
  const ModeEntry& entry = modes[static_cast<std::size_t>(mode - 1)];
  const std::string colourText = std::to_string(colours) + " Colors";
  // Tested before the size is formatted, as the text would otherwise read "0x0". VGA256 mode 26
  // gives "free format, 256 Colors".
  if (entry.FreeFormat()) return "free format, " + colourText;
  return std::to_string(entry.width) + "x" + std::to_string(entry.height) + ", " + colourText;
}

host::PictureSize DriverImage::OpenedSize(int mode, host::PictureSize freeFormat) const {
  // Unlike in ModeName, 0 has no meaning of its own here and is treated as a mode the driver
  // lacks.
  if (mode < 1 || mode > ModeCount()) return {};
  const ModeEntry& entry = modes[static_cast<std::size_t>(mode - 1)];
  // The caller's size is passed on unchecked. If it is 0 x 0, the result looks the same as that
  // for a missing mode.
  if (entry.FreeFormat()) return freeFormat;
  return {entry.width, entry.height};
}

}  // namespace kernel
