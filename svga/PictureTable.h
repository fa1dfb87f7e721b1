#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/host/KeyCodes.h"
#include "svga/Svga.h"

namespace svga {

namespace keys = host::keys;

using Picture = void (Svga::*)();

// The raster pictures by RasterIndex, 1 to 7, in slot order: what Up and Down step through.
inline constexpr auto kRasterPictures = std::to_array<Picture>({
    &Svga::Raster320x200Picture,
    &Svga::Raster640x200Picture,
    &Svga::Raster640x350Picture,
    &Svga::Raster640x480Picture,
    &Svga::Raster800x600Picture,
    &Svga::Raster1024x768Picture,
    &Svga::Raster1280x1024Picture,
});

// A colour picture by ColourIndex, 1 to 10, what Left and Right step through: its function, its
// name in the export's file names, and whether it runs until a key waits.
struct ColourRow {
  Picture picture;
  std::string_view name;
  bool running;
};

inline constexpr auto kColourPictures = std::to_array<ColourRow>({
    {&Svga::CentreGridPicture, "centre-grid", false},
    {&Svga::RunningLinesPicture, "running-lines", true},
    {&Svga::ColourBarsPicture, "colour-bars", false},
    {&Svga::LineGroupsPicture, "line-groups", false},
    {&Svga::DotGridPicture, "dot-grid", false},
    {&Svga::GreyStepsPicture, "grey-steps", false},
    {&Svga::RedFieldPicture, "red", false},
    {&Svga::GreenFieldPicture, "green", false},
    {&Svga::BlueFieldPicture, "blue", false},
    {&Svga::WhiteFieldPicture, "white", false},
});

// What the key loop does once a key's action is done: draw the arrow-chosen picture (again), or
// end the pass, as the menu and the card screen do.
enum AfterAction : std::uint8_t { kDrawArrowChosen, kEndPass };

// One key of the key loop: its code byte, its name in a key script, the action, and, for a key
// with a screen of its own, the screen's name in the export and the slot whose mode it opens
// (0: the screens at 640 x 480).
struct KeyRow {
  host::keys::KeyByte code;
  std::string_view key;
  Picture action;
  AfterAction after;
  std::string_view name;
  int slot;
};

// F3 to F9: the raster picture of a slot.
constexpr KeyRow RasterKey(host::keys::KeyByte code, std::string_view key, int slot) {
  return {code,     key, kRasterPictures[static_cast<std::size_t>(slot - 1)], kDrawArrowChosen,
          "raster", slot};
}

inline constexpr auto kKeyTable = std::to_array<KeyRow>({
    {keys::kEsc, "Esc", &Svga::MainMenu, kEndPass, "", 0},
    {keys::kF1, "F1", &Svga::HelpScreen, kDrawArrowChosen, "help", 0},
    {keys::kF2, "F2", &Svga::CardInfoScreen, kEndPass, "card-modes-1", 0},
    RasterKey(keys::kF3, "F3", 1),
    RasterKey(keys::kF4, "F4", 2),
    RasterKey(keys::kF5, "F5", 3),
    RasterKey(keys::kF6, "F6", 4),
    RasterKey(keys::kF7, "F7", 5),
    RasterKey(keys::kF8, "F8", 6),
    RasterKey(keys::kF9, "F9", 7),
    {keys::kF10, "F10", &Svga::InfoScreen, kDrawArrowChosen, "info", 0},
    {keys::kAltX, "Alt+X", &Svga::ExitAtOnce, kEndPass, "", 0},
    {keys::kSpace, "Space", &Svga::MainMenu, kEndPass, "", 0},
    {keys::kRight, "Right", &Svga::NextColourPicture, kDrawArrowChosen, "", 0},
    {keys::kLeft, "Left", &Svga::PreviousColourPicture, kDrawArrowChosen, "", 0},
    {keys::kUp, "Up", &Svga::NextRasterPicture, kDrawArrowChosen, "", 0},
    {keys::kDown, "Down", &Svga::PreviousRasterPicture, kDrawArrowChosen, "", 0},
});

// The menu's list of keys, in the order it draws them: the key, its text, and the y of the
// text's shadow and of the text.
struct MenuKeyText {
  host::keys::KeyByte code;
  std::string_view text;
  int shadowY;
  int textY;
};

inline constexpr auto kMenuKeyList = std::to_array<MenuKeyText>({
    {keys::kF1, "F1 Hilfe/Info", 121, 119},
    {keys::kF2, "F2 VGA-Karten Info", 151, 149},
    {keys::kF3, "F3 320x200   Bildpunkte", 181, 179},
    {keys::kF4, "F4 640x200   Bildpunkte", 211, 209},
    {keys::kF5, "F5 640x350   Bildpunkte", 241, 239},
    {keys::kF6, "F6 640x480   Bildpunkte", 271, 269},
    {keys::kF7, "F7 800x600   Bildpunkte", 301, 299},
    {keys::kF8, "F8 1024x768  Bildpunkte", 331, 329},
    {keys::kF9, "F9 1280x1024 Bildpunkte", 361, 359},
    {keys::kF10, "F10 Info/Copyright", 391, 389},
    {keys::kEsc, "Esc Ende/DOS", 422, 419},
});

// Every key with a screen of its own is on the menu.
constexpr bool ScreenKeysOnTheMenu() {
  for (const KeyRow& row : kKeyTable) {
    if (row.name.empty()) continue;
    bool listed = false;
    for (const MenuKeyText& entry : kMenuKeyList) listed = listed || entry.code == row.code;
    if (!listed) return false;
  }
  return true;
}
static_assert(ScreenKeysOnTheMenu());

// No two keys answer the same code byte.
static_assert(keys::CodesDiffer(kKeyTable));

}  // namespace svga
