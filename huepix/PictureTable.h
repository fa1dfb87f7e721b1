#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "huepix/HuePix.h"
#include "platform/host/KeyCodes.h"

namespace huepix {

namespace keys = host::keys;

// What a screen leaves: a graphics screen, or the text screen of the program's end.
enum Shows : std::uint8_t { kGraphics, kTextScreen };

// One key of the menu's key loop: its code byte, its name in a key script, the screen it calls,
// the slot whose mode it asks for first (F3 to F9; 0 for none), whether BackToMenu follows,
// and the screen's name in the export (empty for keys without a screen of their own).
struct KeyRow {
  host::keys::KeyByte code;
  std::string_view key;
  void (HuePix::*screen)();
  int slot;
  bool backToMenu;
  std::string_view name;
  Shows shows;
};

// F3 to F9: the colour chart in a slot's mode.
constexpr KeyRow ChartKey(host::keys::KeyByte code, std::string_view key, int slot) {
  return {code, key, &HuePix::ColourChartPicture, slot, true, "colour-chart", kGraphics};
}

// Any key not in the table plays the rising tone and the menu stays.
inline constexpr auto kKeyTable = std::to_array<KeyRow>({
    {keys::kF1, "F1", &HuePix::HelpScreen, 0, true, "help", kGraphics},
    {keys::kF2, "F2", &HuePix::ModeListScreen, 0, false, "mode-list-1", kGraphics},
    ChartKey(keys::kF3, "F3", 1),
    ChartKey(keys::kF4, "F4", 2),
    ChartKey(keys::kF5, "F5", 3),
    ChartKey(keys::kF6, "F6", 4),
    ChartKey(keys::kF7, "F7", 5),
    ChartKey(keys::kF8, "F8", 6),
    ChartKey(keys::kF9, "F9", 7),
    {keys::kF10, "F10", &HuePix::InfoScreen, 0, true, "info", kGraphics},
    {keys::kUp, "Up", &HuePix::ModeCycle, 0, false, "", kGraphics},
    {keys::kDown, "Down", &HuePix::ModeCycle, 0, false, "", kGraphics},
    {keys::kAltX, "Alt+X", &HuePix::ExitAtOnce, 0, false, "", kGraphics},
    {keys::kEsc, "Esc", &HuePix::ExitToDos, 0, false, "closing-text", kTextScreen},
});

// No two keys answer the same code byte.
static_assert(keys::CodesDiffer(kKeyTable));

}  // namespace huepix
