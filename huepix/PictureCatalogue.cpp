#include "huepix/PictureCatalogue.h"

#include <array>
#include <cstdint>
#include <optional>

#include "huepix/HuePix.h"
#include "huepix/ModeList.h"
#include "huepix/PictureTable.h"
#include "platform/export/PictureRun.h"
#include "platform/host/TextScreenImage.h"

namespace huepix {
namespace {

using exporter::CataloguePicture;
using exporter::PictureDrawing;
using exporter::ScreenKind;
using Slots = std::array<std::int16_t, 7>;

constexpr std::int16_t kMenuMode = 1;  // the menu and the text screens open 320 x 200

// The slots as the program reads them from its command words; nothing for the usage screen.
std::optional<Slots> ReadSlots(std::span<const std::string> words) {
  Slots slots{};
  const int exitCode = exporter::RunOnWords(
      [&slots](kernel::Kernel& kernel, console::Console& console) {
        HuePix program(kernel, console);
        program.ReadModeParameters();
        slots = program.ModeSlots;
      },
      words);
  if (exitCode != 0) return std::nullopt;
  return slots;
}

// A mode the driver has opens at its size, the free-format mode at `freeFormat`; any other
// number fails at InitGraph (size 0).
CataloguePicture Screen(std::string key, std::string name, std::string keys, std::int16_t mode,
                        host::PictureSize freeFormat = {}) {
  const host::PictureSize size = graphics::Vga256DriverImage().OpenedSize(mode, freeFormat);
  PictureDrawing drawing{std::move(keys), size.width, size.height};
  drawing.freeFormat = graphics::FreeFormatMode(graphics::Vga256DriverImage(), mode);
  return {std::move(key), std::move(name), ScreenKind::Graphics, {std::move(drawing)}};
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

  // The menu the program starts with, every key of the key table with a graphics screen of its
  // own, the mode list's further pages, and last the closing text, which ends the program.
  std::vector<CataloguePicture> pictures = {Screen("start", "menu", "", kMenuMode)};
  for (const KeyRow& row : kKeyTable) {
    if (row.name.empty() || row.shows != ScreenKind::Graphics) continue;
    const std::int16_t mode =
        row.slot == 0 ? kMenuMode : (*slots)[static_cast<std::size_t>(row.slot - 1)];
    const std::string keys(row.key);
    pictures.push_back(
        Screen(exporter::CatalogueKey(keys), std::string(row.name), keys, mode, freeFormat));
  }
  std::string pageKeys = "F2";
  for (int page = 2; page <= kModeListPageCount; ++page) {
    pageKeys += " Up";
    const std::string key = page == 2 ? "f2-up" : "f2-up-" + std::to_string(page - 1);
    pictures.push_back(Screen(key, "mode-list-" + std::to_string(page), pageKeys, kMenuMode));
  }
  for (const KeyRow& row : kKeyTable) {
    if (row.name.empty() || row.shows != ScreenKind::Text) continue;
    const std::string keys(row.key);
    pictures.push_back({exporter::CatalogueKey(keys),
                        std::string(row.name),
                        ScreenKind::Text,
                        {{keys, host::kTextImageWidth, host::kTextImageHeight}}});
  }
  return pictures;
}

}  // namespace huepix
