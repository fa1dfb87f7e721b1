// font_generator: turns the Debian Hershey and console fonts, with the glyph data of our own,
// into the C++ source of the font images the kernel holds.
//
//   font_generator HERSHEY_DIR CONSOLEFONTS_DIR DATA_DIR OUTPUT_FILE

#include <exception>
#include <iostream>
#include <optional>
#include <stdexcept>

#include "platform/fonts/generator/BitmapFontBuilder.h"
#include "platform/fonts/generator/FontImageWriter.h"
#include "platform/fonts/generator/GlyphRecipes.h"
#include "platform/fonts/generator/PsfReader.h"
#include "platform/fonts/generator/SourceWriter.h"
#include "platform/fonts/generator/StrokeFontBuilder.h"
#include "platform/fonts/generator/StrokeFontDefinition.h"

namespace {

// The 8 x 8 font: the VGA glyphs of cp865-8x8 (code page 865 in code order, no Unicode table),
// the three code page 437 signs it lacks from Uni2-VGA8. Uni2-VGA8 alone would not do: its
// table lends single box lines for double ones and ß for α.
constexpr const char* kFont8x8 = "cp865-8x8.psf.gz";
constexpr const char* kFont8x8Rest = "Uni2-VGA8.psf.gz";
constexpr const char* kFont8x16 = "default8x16.psf.gz";

fontgen::BitmapSource ByTable(const std::filesystem::path& file) {
  fontgen::PsfFont font = fontgen::ReadPsfFile(file);
  if (font.glyphOfUnicode.empty()) throw std::runtime_error(file.string() + ": no Unicode table");
  auto table = font.glyphOfUnicode;
  return {std::move(font), std::move(table)};
}

int Generate(const std::filesystem::path& hersheyDir, const std::filesystem::path& consoleDir,
             const std::filesystem::path& dataDir, const std::filesystem::path& output) {
  using namespace fontgen;
  const Recipes recipes = ReadRecipes(dataDir / "strokes.txt");
  std::vector<ByteTable> images;
  for (const StrokeFontDefinition& font : StrokeFontDefinitions()) {
    std::optional<PixelGlyphs> pixelGlyphs;
    if (!font.pixelGlyphs.empty()) pixelGlyphs = ReadPixelGlyphs(dataDir / font.pixelGlyphs);
    const auto glyphs =
        BuildStrokeFont(font, hersheyDir, recipes, pixelGlyphs ? &*pixelGlyphs : nullptr);
    images.push_back({font.imageName, font.function, WriteFontImage(font, glyphs)});
  }
  std::vector<BitmapSource> sources8x8;
  sources8x8.push_back({ReadPsfFile(consoleDir / kFont8x8), CodePage865Layout()});
  sources8x8.push_back(ByTable(consoleDir / kFont8x8Rest));
  std::vector<BitmapSource> sources8x16;
  sources8x16.push_back(ByTable(consoleDir / kFont8x16));
  const ByteTable bitmap8x8{"kBitmap8x8", "", BuildCp437Bitmaps(sources8x8, 8)};
  const ByteTable bitmap8x16{"kTextMode8x16", "", BuildCp437Bitmaps(sources8x16, 16)};
  WriteFontSource(output, images, bitmap8x8, bitmap8x16);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: font_generator HERSHEY_DIR CONSOLEFONTS_DIR DATA_DIR OUTPUT_FILE\n";
    return 2;
  }
  try {
    return Generate(argv[1], argv[2], argv[3], argv[4]);
  } catch (const std::exception& error) {
    std::cerr << "font_generator: " << error.what() << "\n";
    return 1;
  }
}
