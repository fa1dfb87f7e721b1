#include "huepix/PictureCatalogue.h"

#include <array>
#include <cstdint>
#include <optional>

#include "huepix/HuePix.h"
#include "platform/export/PictureRun.h"
#include "platform/host/TextScreenImage.h"

namespace huepix {
namespace {

using exporter::CataloguePicture;
using exporter::PictureDrawing;
using exporter::ScreenKind;
using Slots = std::array<std::int16_t, 7>;

constexpr std::int16_t kMenuMode = 1;  // the menu and the text screens open 320 x 200
constexpr int kModeListPages = 5;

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

// A mode the driver has opens at its size; any other number fails at InitGraph (size 0).
CataloguePicture Screen(std::string key, std::string name, std::string keys, std::int16_t mode) {
  const graphics::DriverImage& driver = graphics::Vga256DriverImage();
  PictureDrawing drawing;
  drawing.keys = std::move(keys);
  if (mode >= 1 && mode <= driver.ModeCount()) {
    drawing.width = driver.modes[static_cast<std::size_t>(mode - 1)].width;
    drawing.height = driver.modes[static_cast<std::size_t>(mode - 1)].height;
  }
  return {std::move(key), std::move(name), ScreenKind::Graphics, {std::move(drawing)}};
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
      Screen("f2", "mode-list-1", "F2", kMenuMode),
  };
  for (int slot = 1; slot <= 7; ++slot) {
    const std::string key = "F" + std::to_string(slot + 2);
    pictures.push_back(Screen("f" + std::to_string(slot + 2), "colour-chart", key,
                              (*slots)[static_cast<std::size_t>(slot - 1)]));
  }
  pictures.push_back(Screen("f10", "info", "F10", kMenuMode));
  std::string pageKeys = "F2";
  for (int page = 2; page <= kModeListPages; ++page) {
    pageKeys += " Up";
    const std::string key = page == 2 ? "f2-up" : "f2-up-" + std::to_string(page - 1);
    pictures.push_back(Screen(key, "mode-list-" + std::to_string(page), pageKeys, kMenuMode));
  }
  pictures.push_back({"esc",
                      "closing-text",
                      ScreenKind::Text,
                      {{"Esc", host::kTextImageWidth, host::kTextImageHeight}}});
  return pictures;
}

}  // namespace huepix
