#include "svga/PictureCatalogue.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "platform/export/PictureRun.h"
#include "platform/host/TextScreenImage.h"
#include "svga/ModeTable.h"
#include "svga/Svga.h"

namespace svga {
namespace {

using exporter::CataloguePicture;
using exporter::PictureDrawing;
using exporter::ScreenKind;
using Slots = std::array<std::int16_t, 7>;

constexpr std::int16_t kMenuMode = 4;  // the menu and the text screens open 640 x 480
constexpr int kRunningLinesIndex = 2;

// The slots as the program reads them from its command words; nothing for the usage screen.
std::optional<Slots> ReadSlots(std::span<const std::string> words) {
  Slots slots{};
  const int exitCode = exporter::RunOnWords(
      [&slots](kernel::Kernel& kernel, console::Console& console) {
        Svga program(kernel, console);
        program.ReadParameters();
        slots = program.ResolutionModes;
      },
      words);
  if (exitCode != 0) return std::nullopt;
  return slots;
}

// The size a mode opens at: a number that is no VGA16 mode opens mode 1, as OpenGraphics does.
kernel::ModeEntry ModeSize(std::int16_t mode) {
  const int opened = mode < 1 || mode > kModeCount ? 1 : mode;
  return graphics::Vga16DriverImage().modes[static_cast<std::size_t>(opened - 1)];
}

PictureDrawing Drawing(std::string keys, std::int16_t mode) {
  const kernel::ModeEntry size = ModeSize(mode);
  return {std::move(keys), size.width, size.height};
}

CataloguePicture Screen(std::string key, std::string name, std::string keys, std::int16_t mode) {
  return {std::move(key), std::move(name), ScreenKind::Graphics, {Drawing(std::move(keys), mode)}};
}

std::string Repeated(const std::string& token, int times) {
  std::string keys;
  for (int i = 0; i < times; ++i) keys += (keys.empty() ? "" : " ") + token;
  return keys;
}

std::string FunctionKey(int slot) { return "F" + std::to_string(slot + 2); }

// Colour picture `index` (Right pressed `index` times) in the resolution of every slot, reached
// through the slot's raster key, and at 640 x 480 from the menu; each resolution once.
CataloguePicture ColourPicture(int index, std::string name, const Slots& slots) {
  CataloguePicture picture;
  picture.key = "right-" + std::to_string(index);
  picture.name = std::move(name);
  const std::string arrows = Repeated("Right", index);
  const auto add = [&](std::string keys, std::int16_t mode) {
    PictureDrawing drawing = Drawing(std::move(keys), mode);
    const bool known = std::any_of(
        picture.drawings.begin(), picture.drawings.end(), [&](const PictureDrawing& other) {
          return other.width == drawing.width && other.height == drawing.height;
        });
    if (!known) picture.drawings.push_back(std::move(drawing));
  };
  for (int slot = 1; slot <= 7; ++slot) {
    add(FunctionKey(slot) + " " + arrows, slots[static_cast<std::size_t>(slot - 1)]);
  }
  add(arrows, kMenuMode);
  return picture;
}

}  // namespace

std::vector<CataloguePicture> PictureCatalogue(std::span<const std::string> words) {
  const std::optional<Slots> slots = ReadSlots(words);
  if (!slots) {
    CataloguePicture usage{
        "start", "usage", ScreenKind::Text, {{"", host::kTextImageWidth, host::kTextImageHeight}}};
    usage.exitCode = 1;
    return {usage};
  }

  std::vector<CataloguePicture> pictures = {
      Screen("start", "menu", "", kMenuMode),
      Screen("f1", "help", "F1", kMenuMode),
      Screen("f2", "card-modes-1", "F2", kMenuMode),
  };
  for (int slot = 1; slot <= 7; ++slot) {
    const std::string key = FunctionKey(slot);
    pictures.push_back(Screen("f" + std::to_string(slot + 2), "raster", key,
                              (*slots)[static_cast<std::size_t>(slot - 1)]));
  }
  pictures.push_back(Screen("f10", "info", "F10", kMenuMode));
  pictures.push_back(Screen("f2-up", "card-modes-2", "F2 Up", kMenuMode));
  pictures.push_back(Screen("f2-up-2", "card-modes-3", "F2 Up Up", kMenuMode));

  constexpr std::array<const char*, 10> kColourNames = {
      "centre-grid", "running-lines", "colour-bars", "line-groups", "dot-grid",
      "grey-steps",  "red",           "green",       "blue",        "white"};
  for (int index = 1; index <= 10; ++index) {
    CataloguePicture picture =
        ColourPicture(index, kColourNames[static_cast<std::size_t>(index - 1)], *slots);
    if (index == kRunningLinesIndex) {
      // The running lines wait 5 ms in each pass below 800 pixels across.
      picture.running = true;
      for (PictureDrawing& drawing : picture.drawings) {
        drawing.passWaitMs = drawing.width < 800 ? 5 : 0;
      }
    }
    pictures.push_back(std::move(picture));
  }

  pictures.push_back({"esc",
                      "closing-text",
                      ScreenKind::Text,
                      {{"Esc", host::kTextImageWidth, host::kTextImageHeight}}});
  return pictures;
}

}  // namespace svga
