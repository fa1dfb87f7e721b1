#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/export/Catalogue.h"
#include "platform/host/KeyCodes.h"
#include "vgatest/VgaTest.h"

namespace vgatest {

using exporter::ScreenKind;

// One key of the key loop and the picture or screen it draws. The key loop, the menu screen,
// the export's catalogue and the key lists of the docs all read these rows, so a picture is
// written down once.
struct PictureRow {
  host::keys::KeyByte code;  // the code byte the key loop compares
  std::string_view key;      // the key as a key script names it
  std::string_view name;     // the picture's name in the export's file names
  std::string_view about;    // what it shows, in a few words, for the key lists of the docs
  std::int16_t mode;         // the graphics mode it opens; 0 for none
  ScreenKind shows;          // what it leaves on the screen
  bool running;              // runs until a key waits
  int passWaitMs;            // a running picture's own wait in each pass
  void (VgaTest::*picture)();
  std::optional<MenuLabel> label;
};

namespace keys = host::keys;

// Short names for the rows below.
constexpr ScreenKind kGraphics = ScreenKind::Graphics;
constexpr ScreenKind kText = ScreenKind::Text;

// In the order of the menu. A plain character whose code equals a scan code here selects the
// same picture (";" like F1), since only the byte is compared.
inline constexpr auto kPictureTable = std::to_array<PictureRow>({
    {keys::kF1, "F1", "help", "help page", 4, kGraphics, false, 0, &VgaTest::HelpPicture,
     MenuLabel{30, 50, 0, "F1 help", "F1 Hilfe"}},
    {keys::kF2, "F2", "grey-scale", "grey scale", 4, kGraphics, false, 0,
     &VgaTest::GreyScalePicture, MenuLabel{30, 65, 0, "F2 grey scale", "F2 Grautreppe"}},
    {keys::kF3, "F3", "brightness", "variable brightness (320 x 200, runs until a key)", 1,
     kGraphics, true, 100, &VgaTest::BrightnessPicture,
     MenuLabel{30, 90, 1, "F3 brightness (vari.)", "F3 Helligkeit (vari.)"}},
    {keys::kF4, "F4", "crosshatch", "crosshatch (checkerboard)", 4, kGraphics, false, 0,
     &VgaTest::CrosshatchPicture, MenuLabel{30, 105, 1, "F4 crosshatch", "F4 Schachbrett"}},
    {keys::kF5, "F5", "jump-signal", "jump signal", 4, kGraphics, false, 0,
     &VgaTest::JumpSignalPicture, MenuLabel{30, 130, 0, "F5 jumpsignal", "F5 Sprungsignal"}},
    {keys::kF6, "F6", "white-100", "100 % and 80 % white, in turn", 4, kGraphics, false, 0,
     &VgaTest::WhiteLevelsPicture, MenuLabel{30, 145, 0, "F6 80/100 % withe", "F6 80/100 % weiß"}},
    {keys::kF7, "F7", "dark-screen", "dark screen", 4, kGraphics, false, 0,
     &VgaTest::DarkScreenPicture, MenuLabel{30, 170, 1, "F7 darkscreen", "F7 Schwarzfläche"}},
    {keys::kF8, "F8", "high-voltage", "high-voltage picture", 4, kGraphics, false, 0,
     &VgaTest::HighVoltagePicture,
     MenuLabel{30, 185, 1, "F8 high voltage picture", "F8 Hochspannungs-Bild"}},
    {keys::kF9, "F9", "circle-frame", "circle and frame", 4, kGraphics, false, 0,
     &VgaTest::CircleFramePicture, MenuLabel{30, 210, 0, "F9  circle/frame", "F9  Kreis/Rahmen"}},
    {keys::kF10, "F10", "grid-circle", "grid and circle", 4, kGraphics, false, 0,
     &VgaTest::GridCirclePicture, MenuLabel{30, 225, 0, "F10 grid/circle", "F10 Gitter/Kreis"}},
    {keys::kAltF1, "Alt+F1", "grid", "grid", 4, kGraphics, false, 0, &VgaTest::GridPicture,
     MenuLabel{30, 250, 1, "Alt/F1 grid", "Alt/F1 Gitter"}},
    {keys::kAltF2, "Alt+F2", "pixel", "dots", 4, kGraphics, false, 0, &VgaTest::PixelPicture,
     MenuLabel{30, 265, 1, "Alt/F2 pixel", "Alt/F2 Punkte"}},
    {keys::kAltF3, "Alt+F3", "combi", "combination picture", 4, kGraphics, false, 0,
     &VgaTest::CombiPicture, MenuLabel{30, 290, 0, "Alt/F3 combi picture", "Alt/F3 Kombibild"}},
    {keys::kAltF4, "Alt+F4", "colour-bars-horizontal", "horizontal colour bars", 4, kGraphics,
     false, 0, &VgaTest::HorizontalColourBarsPicture,
     MenuLabel{30, 305, 0, "Alt/F4 colour bars horz.", "Alt/F4 Farbbalken Horz."}},
    {keys::kAltF5, "Alt+F5", "colour-bars-vertical", "vertical colour bars", 4, kGraphics, false, 0,
     &VgaTest::VerticalColourBarsPicture,
     MenuLabel{30, 330, 1, "Alt/F5 colour bars vert.", "Alt/F5 Farbbalken Vert."}},
    {keys::kAltF6, "Alt+F6", "green", "green field", 4, kGraphics, false, 0,
     &VgaTest::GreenFieldPicture, MenuLabel{30, 345, 1, "Alt/F6 100 % green", "Alt/F6 100 % grün"}},
    {keys::kAltF7, "Alt+F7", "red", "red field", 4, kGraphics, false, 0, &VgaTest::RedFieldPicture,
     MenuLabel{30, 370, 0, "Alt/F7 100 % red", "Alt/F7 100 % rot"}},
    {keys::kAltF8, "Alt+F8", "blue", "blue field", 4, kGraphics, false, 0,
     &VgaTest::BlueFieldPicture, MenuLabel{30, 385, 0, "Alt/F8 100 % blue", "Alt/F8 100 % blau"}},
    {keys::kAltF9, "Alt+F9", "start-picture",
     "start picture (without logo and text box after the first showing)", 4, kGraphics, false, 0,
     &VgaTest::StartPicture,
     MenuLabel{30, 415, 1, "Alt/F9 start-picture", "Alt/F9 Eröffnungsbild"}},
    {keys::kAltF10, "Alt+F10", "info", "information screen", 4, kGraphics, false, 0,
     &VgaTest::InfoPicture, MenuLabel{300, 50, 0, "Alt/F10 info", "Alt/F10 Info"}},
    {keys::kAlt1, "Alt+1", "burst", "burst", 4, kGraphics, false, 0, &VgaTest::BurstPicture,
     MenuLabel{300, 65, 0, "Alt/1   burst", "Alt/1   Burst"}},
    {keys::kAlt2, "Alt+2", "sixteen-colour-bars", "sixteen colour bars", 4, kGraphics, false, 0,
     &VgaTest::SixteenColourBarsPicture,
     MenuLabel{300, 90, 1, "Alt/2   16 color bars", "Alt/2   16 Farbbalken"}},
    {keys::kAlt3, "Alt+3", "test-card", "320 x 200 test card", 1, kGraphics, false, 0,
     &VgaTest::Resolution320x200Picture,
     MenuLabel{300, 105, 1, "Alt/3   320 x 200", "Alt/3   320 x 200"}},
    {keys::kAlt4, "Alt+4", "test-card", "640 x 200 test card", 2, kGraphics, false, 0,
     &VgaTest::Resolution640x200Picture,
     MenuLabel{300, 130, 0, "Alt/4   640 x 200", "Alt/4   640 x 200"}},
    {keys::kAlt5, "Alt+5", "test-card", "640 x 350 test card", 3, kGraphics, false, 0,
     &VgaTest::Resolution640x350Picture,
     MenuLabel{300, 145, 0, "Alt/5   640 x 350", "Alt/5   640 x 350"}},
    {keys::kAlt6, "Alt+6", "test-card", "640 x 480 test card", 4, kGraphics, false, 0,
     &VgaTest::Resolution640x480Picture,
     MenuLabel{300, 170, 1, "Alt/6   640 x 480", "Alt/6   640 x 480"}},
    {keys::kAltB, "Alt+B", "running-bar", "running bar (runs until a key)", 4, kGraphics, true, 0,
     &VgaTest::RunningBarPicture, MenuLabel{300, 185, 1, "Alt/B   bars", "Alt/B   Balken"}},
    {keys::kAltE, "Alt+E", "letters-e", "text screen of E letters", 4, kText, false, 0,
     &VgaTest::LetterEPicture, MenuLabel{300, 215, 0, "Alt/E   EEEEEEEEEE", "Alt/E   EEEEEEEEEE"}},
    {keys::kAltH, "Alt+H", "letters-h", "text screen of H letters", 4, kText, false, 0,
     &VgaTest::LetterHPicture, MenuLabel{300, 230, 0, "Alt/H   HHHHHHHHHH", "Alt/H   HHHHHHHHHH"}},
    {keys::kAltM, "Alt+M", "multiburst", "multiburst", 4, kGraphics, false, 0,
     &VgaTest::MultiburstPicture,
     MenuLabel{300, 255, 1, "Alt/M   multiburst", "Alt/M   Multiburst"}},
    {keys::kEsc, "Esc", "closing-text", "closing text, back to the shell", 0, kText, false, 0,
     &VgaTest::ExitToDos, MenuLabel{300, 270, 1, "Esc     end/to DOS", "Esc     Ende/nach DOS"}},
    // Space has no label; Alt+D gives the same byte.
    {keys::kSpace, "Space", "menu", "key menu", 4, kGraphics, false, 0, &VgaTest::MenuPicture,
     std::nullopt},
});

// No two rows answer the same code byte.
static_assert(keys::CodesDiffer(kPictureTable));

}  // namespace vgatest
