/*
 * Builds the export's picture list from the rows the key loop itself searches, so a new table row
 * appears here unaided. Graphics entries take their size from the driver's mode list, text screens
 * a fixed image size. The first start picture and the second F6 are states no row describes, so
 * they are added by hand.
 */
#include "vgatest/PictureCatalogue.h"

#include "graphics/GraphicsProgram.h"
#include "platform/host/TextScreenImage.h"
#include "vgatest/PictureTable.h"

namespace vgatest {
namespace {

using exporter::CataloguePicture;
using exporter::ScreenKind;

constexpr std::int16_t k640x480 = 4;

CataloguePicture Picture(std::string key, std::string name, std::string keys, std::int16_t mode) {
  // Modes count from 1, so mode 4 reads modes[3]; mode 0 must not get here.
  const kernel::ModeEntry& size =
      graphics::Oak16DriverImage().modes[static_cast<std::size_t>(mode - 1)];
  return {std::move(key),
          std::move(name),
          ScreenKind::Graphics,
          {{std::move(keys), size.width, size.height}}};
}

CataloguePicture FromRow(const PictureRow& row) {
  const std::string keys(row.key);
  // Text rows leave before the mode lookup: Esc has mode 0, which would wrap to a huge index.
  if (row.shows == ScreenKind::Text) {
    return {exporter::CatalogueKey(keys),
            std::string(row.name),
            ScreenKind::Text,
            {{keys, host::kTextImageWidth, host::kTextImageHeight}}};
  }
  CataloguePicture picture =
      Picture(exporter::CatalogueKey(keys), std::string(row.name), keys, row.mode);
  picture.running = row.running;
  // Picture made exactly one drawing, so front() is valid; F3 stores 100 here.
  picture.drawings.front().passWaitMs = row.passWaitMs;
  return picture;
}

}  // namespace

std::vector<CataloguePicture> PictureCatalogue(std::span<const std::string> /*words*/,
                                               host::PictureSize /*freeFormat*/) {
  // The start picture as the program start first draws it, with the logo.
  std::vector<CataloguePicture> pictures = {
      Picture("start", "start-picture-with-logo", "", k640x480)};
  for (const PictureRow& row : kPictureTable) pictures.push_back(FromRow(row));
  // A second F6 shows the other white level.
  pictures.push_back(Picture("f6-2", "white-80", "F6 F6", k640x480));
  return pictures;
}

}  // namespace vgatest
