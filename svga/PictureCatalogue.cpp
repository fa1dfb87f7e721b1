#include "svga/PictureCatalogue.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "platform/export/PictureRun.h"
#include "platform/host/TextScreenImage.h"
#include "svga/ModeTable.h"
#include "svga/PictureTable.h"
#include "svga/Svga.h"

namespace svga {
namespace {

using exporter::CataloguePicture;
using exporter::PictureDrawing;
using exporter::ScreenKind;
using Slots = std::array<std::int16_t, 7>;

constexpr std::int16_t kMenuMode = 4;  // the menu and the text screens open 640 x 480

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

// The size a mode opens at: a number that is no VGA16 mode opens mode 1, as OpenGraphics does;
// the free-format mode opens at `freeFormat`.
PictureDrawing Drawing(std::string keys, std::int16_t mode, host::PictureSize freeFormat) {
  const int opened = mode < 1 || mode > kModeCount ? 1 : mode;
  const host::PictureSize size = graphics::Vga16DriverImage().OpenedSize(opened, freeFormat);
  PictureDrawing drawing{std::move(keys), size.width, size.height};
  drawing.freeFormat = graphics::FreeFormatMode(graphics::Vga16DriverImage(), opened);
  return drawing;
}

CataloguePicture Screen(std::string key, std::string name, std::string keys, std::int16_t mode,
                        host::PictureSize freeFormat) {
  return {std::move(key),
          std::move(name),
          ScreenKind::Graphics,
          {Drawing(std::move(keys), mode, freeFormat)}};
}

std::string Repeated(const std::string& token, int times) {
  std::string keys;
  for (int i = 0; i < times; ++i) keys += (keys.empty() ? "" : " ") + token;
  return keys;
}

// The raster key of a slot, from the key table.
std::string RasterKeyOf(int slot) {
  for (const KeyRow& row : kKeyTable) {
    if (row.slot == slot) return std::string(row.key);
  }
  return {};
}

// Colour picture `index` (Right pressed `index` times) in the resolution of every slot, reached
// through the slot's raster key, and at 640 x 480 from the menu; each resolution once.
CataloguePicture ColourPicture(int index, const ColourRow& row, const Slots& slots,
                               host::PictureSize freeFormat) {
  CataloguePicture picture;
  picture.key = "right-" + std::to_string(index);
  picture.name = std::string(row.name);
  const std::string arrows = Repeated("Right", index);
  const auto add = [&](std::string keys, std::int16_t mode) {
    PictureDrawing drawing = Drawing(std::move(keys), mode, freeFormat);
    const bool known = std::any_of(
        picture.drawings.begin(), picture.drawings.end(), [&](const PictureDrawing& other) {
          return other.width == drawing.width && other.height == drawing.height;
        });
    if (!known) picture.drawings.push_back(std::move(drawing));
  };
  for (int slot = 1; slot <= static_cast<int>(slots.size()); ++slot) {
    add(RasterKeyOf(slot) + " " + arrows, slots[static_cast<std::size_t>(slot - 1)]);
  }
  add(arrows, kMenuMode);
  if (row.running) {
    // The running lines wait 5 ms in each pass below 800 pixels across.
    picture.running = true;
    for (PictureDrawing& drawing : picture.drawings) {
      drawing.passWaitMs = drawing.width < 800 ? 5 : 0;
    }
  }
  return picture;
}

}  // namespace

std::vector<CataloguePicture> PictureCatalogue(std::span<const std::string> words,
                                               host::PictureSize freeFormat) {
  const std::optional<Slots> slots = ReadSlots(words);
  if (!slots) {
    CataloguePicture usage{
        "start", "usage", ScreenKind::Text, {{"", host::kTextImageWidth, host::kTextImageHeight}}};
    usage.exitCode = 1;
    return {usage};
  }

  // The menu the program starts with, then every key of the key loop with a screen of its own,
  // the card screen's further pages, the colour pictures, and the menu's Esc.
  std::vector<CataloguePicture> pictures = {Screen("start", "menu", "", kMenuMode, freeFormat)};
  for (const KeyRow& row : kKeyTable) {
    if (row.name.empty()) continue;
    const std::int16_t mode =
        row.slot == 0 ? kMenuMode : (*slots)[static_cast<std::size_t>(row.slot - 1)];
    const std::string keys(row.key);
    pictures.push_back(
        Screen(exporter::CatalogueKey(keys), std::string(row.name), keys, mode, freeFormat));
  }
  pictures.push_back(Screen("f2-up", "card-modes-2", "F2 Up", kMenuMode, freeFormat));
  pictures.push_back(Screen("f2-up-2", "card-modes-3", "F2 Up Up", kMenuMode, freeFormat));
  for (std::size_t index = 1; index <= kColourPictures.size(); ++index) {
    pictures.push_back(
        ColourPicture(static_cast<int>(index), kColourPictures[index - 1], *slots, freeFormat));
  }

  pictures.push_back({"esc",
                      "closing-text",
                      ScreenKind::Text,
                      {{"Esc", host::kTextImageWidth, host::kTextImageHeight}}});
  return pictures;
}

}  // namespace svga
