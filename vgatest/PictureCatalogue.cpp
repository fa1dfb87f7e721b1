#include "vgatest/PictureCatalogue.h"

#include "graphics/GraphicsProgram.h"
#include "platform/host/TextScreenImage.h"

namespace vgatest {
namespace {

using exporter::CataloguePicture;
using exporter::ScreenKind;

// Modes of the OAK16 driver the pictures open.
constexpr int k320x200 = 1;
constexpr int k640x200 = 2;
constexpr int k640x350 = 3;
constexpr int k640x480 = 4;

CataloguePicture Picture(std::string key, std::string name, std::string keys, int mode) {
  const kernel::ModeEntry& size =
      graphics::Oak16DriverImage().modes[static_cast<std::size_t>(mode - 1)];
  return {std::move(key),
          std::move(name),
          ScreenKind::Graphics,
          {{std::move(keys), size.width, size.height}}};
}

CataloguePicture TextScreen(std::string key, std::string name, std::string keys) {
  return {std::move(key),
          std::move(name),
          ScreenKind::Text,
          {{std::move(keys), host::kTextImageWidth, host::kTextImageHeight}}};
}

// A picture that runs until a key waits, waiting `passWaitMs` in each pass.
CataloguePicture Running(std::string key, std::string name, std::string keys, int mode,
                         int passWaitMs) {
  CataloguePicture picture = Picture(std::move(key), std::move(name), std::move(keys), mode);
  picture.running = true;
  picture.drawings.front().passWaitMs = passWaitMs;
  return picture;
}

}  // namespace

std::vector<CataloguePicture> PictureCatalogue(std::span<const std::string> /*words*/) {
  return {
      Picture("start", "start-picture-with-logo", "", k640x480),
      Picture("f1", "help", "F1", k640x480),
      Picture("f2", "grey-scale", "F2", k640x480),
      Running("f3", "brightness", "F3", k320x200, 100),
      Picture("f4", "crosshatch", "F4", k640x480),
      Picture("f5", "jump-signal", "F5", k640x480),
      Picture("f6", "white-100", "F6", k640x480),
      Picture("f7", "dark-screen", "F7", k640x480),
      Picture("f8", "high-voltage", "F8", k640x480),
      Picture("f9", "circle-frame", "F9", k640x480),
      Picture("f10", "grid-circle", "F10", k640x480),
      Picture("alt-f1", "grid", "Alt+F1", k640x480),
      Picture("alt-f2", "pixel", "Alt+F2", k640x480),
      Picture("alt-f3", "combi", "Alt+F3", k640x480),
      Picture("alt-f4", "colour-bars-horizontal", "Alt+F4", k640x480),
      Picture("alt-f5", "colour-bars-vertical", "Alt+F5", k640x480),
      Picture("alt-f6", "green", "Alt+F6", k640x480),
      Picture("alt-f7", "red", "Alt+F7", k640x480),
      Picture("alt-f8", "blue", "Alt+F8", k640x480),
      Picture("alt-f9", "start-picture", "Alt+F9", k640x480),
      Picture("alt-f10", "info", "Alt+F10", k640x480),
      Picture("alt-1", "burst", "Alt+1", k640x480),
      Picture("alt-2", "sixteen-colour-bars", "Alt+2", k640x480),
      Picture("alt-3", "test-card", "Alt+3", k320x200),
      Picture("alt-4", "test-card", "Alt+4", k640x200),
      Picture("alt-5", "test-card", "Alt+5", k640x350),
      Picture("alt-6", "test-card", "Alt+6", k640x480),
      Running("alt-b", "running-bar", "Alt+B", k640x480, 0),
      TextScreen("alt-e", "letters-e", "Alt+E"),
      TextScreen("alt-h", "letters-h", "Alt+H"),
      Picture("alt-m", "multiburst", "Alt+M", k640x480),
      TextScreen("esc", "closing-text", "Esc"),
      Picture("space", "menu", "Space", k640x480),
      Picture("f6-2", "white-80", "F6 F6", k640x480),
  };
}

}  // namespace vgatest
