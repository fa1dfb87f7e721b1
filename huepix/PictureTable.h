#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "huepix/HuePix.h"
#include "platform/export/Catalogue.h"
#include "platform/host/KeyCodes.h"

namespace huepix {

namespace keys = host::keys;
using exporter::ScreenKind;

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
  ScreenKind shows;  // what it leaves on the screen
};

// F3 to F9: the colour chart in a slot's mode.
constexpr KeyRow ChartKey(host::keys::KeyByte code, std::string_view key, int slot) {
  return {code, key, &HuePix::ColourChartPicture, slot, true, "colour-chart", ScreenKind::Graphics};
}

// Any key not in the table plays the rising tone and the menu stays.
inline constexpr auto kKeyTable = std::to_array<KeyRow>({
    {keys::kF1, "F1", &HuePix::HelpScreen, 0, true, "help", ScreenKind::Graphics},
    {keys::kF2, "F2", &HuePix::ModeListScreen, 0, false, "mode-list-1", ScreenKind::Graphics},
    ChartKey(keys::kF3, "F3", 1),
    ChartKey(keys::kF4, "F4", 2),
    ChartKey(keys::kF5, "F5", 3),
    ChartKey(keys::kF6, "F6", 4),
    ChartKey(keys::kF7, "F7", 5),
    ChartKey(keys::kF8, "F8", 6),
    ChartKey(keys::kF9, "F9", 7),
    {keys::kF10, "F10", &HuePix::InfoScreen, 0, true, "info", ScreenKind::Graphics},
    {keys::kUp, "Up", &HuePix::ModeCycle, 0, false, "", ScreenKind::Graphics},
    {keys::kDown, "Down", &HuePix::ModeCycle, 0, false, "", ScreenKind::Graphics},
    {keys::kAltX, "Alt+X", &HuePix::ExitAtOnce, 0, false, "", ScreenKind::Graphics},
    {keys::kEsc, "Esc", &HuePix::ExitToDos, 0, false, "closing-text", ScreenKind::Text},
});

// The menu's white shadowed texts, in the order it draws them: where each stands, its text, and
// the keys it names (0 for none).
struct MenuText {
  int x;
  int y;
  std::string_view text;
  std::array<host::keys::KeyByte, 2> keys;
};

inline constexpr auto kMenuTexts = std::to_array<MenuText>({
    {12, 38, "F1 Hilfe/Info", {keys::kF1, 0}},
    {12, 58, "F2 VGA-Karten Info", {keys::kF2, 0}},
    {12, 78, "F3 320x200 Bildpunkte", {keys::kF3, 0}},
    {12, 98, "F4 Modi 1 (  )  F8 Modi 5 (  )", {keys::kF4, keys::kF8}},
    {12, 118, "F5 Modi 2 (  )  F9 Modi 6 (  )", {keys::kF5, keys::kF9}},
    {12, 138, "F6 Modi 3 (  )", {keys::kF6, 0}},
    {12, 158, "F7 Modi 4 (  )", {keys::kF7, 0}},
    {12, 178, "Die Modis sind abhängig von der VGA-Karte, s. F2", {0, 0}},
    {162, 38, "alle Modi mit Pfeil Tasten", {keys::kUp, keys::kDown}},
    {162, 58, "F10 Info/Copyright", {keys::kF10, 0}},
    {162, 78, "Esc ENDE nach DOS", {keys::kEsc, 0}},
});

// Every key with a screen of its own is named on the menu.
constexpr bool ScreenKeysOnTheMenu() {
  for (const KeyRow& row : kKeyTable) {
    if (row.name.empty()) continue;
    bool named = false;
    for (const MenuText& text : kMenuTexts) {
      named = named || text.keys[0] == row.code || text.keys[1] == row.code;
    }
    if (!named) return false;
  }
  return true;
}
static_assert(ScreenKeysOnTheMenu());

// No two keys answer the same code byte.
static_assert(keys::CodesDiffer(kKeyTable));

}  // namespace huepix
