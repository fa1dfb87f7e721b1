// The chipset that the modes of slots 5 to 7 belong to.
#include "svga/Svga.h"

namespace svga {
namespace {

// What a row asks of one slot: nothing, a number below 5, or one of up to three numbers.
struct SlotTest {
  enum class Kind { Any, BelowFive, OneOf };
  Kind kind = Kind::Any;
  // Unused places hold 0, and count keeps them out of the comparison; otherwise a slot holding 0
  // would match Is(5).
  std::array<std::int16_t, 3> values{};
  int count = 0;

  constexpr bool Holds(std::int16_t mode) const {
    switch (kind) {
      case Kind::Any:
        return true;
      case Kind::BelowFive:
        // Zero and negative numbers hold as well.
        return mode < 5;
      case Kind::OneOf:
        for (int i = 0; i < count; ++i) {
          if (values[static_cast<std::size_t>(i)] == mode) return true;
        }
        return false;
    }
    // Reached only if kind holds none of the named values; the function needs a result on that
    // path too.
    return false;
  }
};

constexpr SlotTest Any() { return {}; }
constexpr SlotTest BelowFive() { return {SlotTest::Kind::BelowFive, {}, 0}; }
constexpr SlotTest Is(std::int16_t a) { return {SlotTest::Kind::OneOf, {a, 0, 0}, 1}; }
constexpr SlotTest Is(std::int16_t a, std::int16_t b) {
  return {SlotTest::Kind::OneOf, {a, b, 0}, 2};
}
constexpr SlotTest Is(std::int16_t a, std::int16_t b, std::int16_t c) {
  return {SlotTest::Kind::OneOf, {a, b, c}, 3};
}

struct ChipsetRow {
  std::string_view name;
  SlotTest slot5;  // 800 x 600
  SlotTest slot6;  // 1024 x 768
  SlotTest slot7;  // 1280 x 1024
};

// No number is accepted for slot 5 by two rows, so at most one row can match and the order of the
// rows does not matter. A new row that shares a slot 5 number must differ in another slot, or the
// later row wins.
constexpr ChipsetRow kChipsets[] = {
    {"VGA-Standard", BelowFive(), BelowFive(), BelowFive()},
    {"Vesa o.komp.", Is(5), Is(6), Is(7)},
    {"Ahead (1024*)", Is(8), Is(9), Any()},
    {"ATI", Is(10), Is(11), Any()},
    {"Chips", Is(12, 13, 14), Is(14, 15), Any()},
    {"Cirrus", Is(16, 17), Is(18, 19), Any()},
    {"Eizo", Is(21, 22), Is(23), Any()},
    {"Everex", Is(24), Is(25), Any()},
    {"Genoa", Is(31, 32), Is(34, 35), Any()},
    {"NCR", Is(36), Is(37), Any()},
    {"Oak", Is(38), Is(39), Is(40)},
    {"Paradise", Is(41), Is(42), Is(43)},
    {"S3 911 Chip", Is(44), Is(45), Is(46)},
    {"Trident", Is(47), Is(48), Any()},
    {"Tseng", Is(51), Is(52, 53), Is(54)},
    {"VideoSeven", Is(57, 58), Is(59), Any()},
};

}  // namespace

// Clears the name first, so a choice that fits no row leaves it empty, which is what makes the
// main menu blink its warning. Slots 5 to 7 holding 51, 53 and 54 give "Tseng"; with 55 in slot 7
// no row holds and the name stays empty.
void Svga::FindChipsetName() {
  ChipsetName = {};
  for (const ChipsetRow& row : kChipsets) {
    if (row.slot5.Holds(Slot(5)) && row.slot6.Holds(Slot(6)) && row.slot7.Holds(Slot(7))) {
      ChipsetName = row.name;
    }
  }
}

}  // namespace svga
