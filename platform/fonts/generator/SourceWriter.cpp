#include "platform/fonts/generator/SourceWriter.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace fontgen {
namespace {

void WriteArray(std::ostringstream& out, const ByteTable& table) {
  out << "constexpr std::array<std::uint8_t, " << table.bytes.size() << "> " << table.name
      << " = {";
  for (std::size_t i = 0; i < table.bytes.size(); ++i) {
    out << (i % 20 == 0 ? "\n    " : " ") << static_cast<int>(table.bytes[i]) << ",";
  }
  out << "\n};\n\n";
}

}  // namespace

void WriteFontSource(const std::filesystem::path& file, const std::vector<ByteTable>& strokeImages,
                     const ByteTable& bitmap8x8, const ByteTable& bitmap8x16) {
  std::ostringstream out;
  out << "// Generated at build time by font_generator from the Debian font packages and the\n"
         "// glyph data in platform/fonts/data. Do not edit.\n"
         "#include <array>\n\n"
         "#include \"platform/fonts/FontImages.h\"\n\n"
         "namespace fonts {\nnamespace {\n\n";
  for (const ByteTable& image : strokeImages) WriteArray(out, image);
  WriteArray(out, bitmap8x8);
  WriteArray(out, bitmap8x16);
  out << "}  // namespace\n\n";
  for (const ByteTable& image : strokeImages) {
    out << "std::span<const std::uint8_t> " << image.function << "() { return " << image.name
        << "; }\n";
  }
  out << "std::span<const std::uint8_t, 256 * 8> Bitmap8x8() { return " << bitmap8x8.name << "; }\n"
      << "std::span<const std::uint8_t, 256 * 16> TextMode8x16() { return " << bitmap8x16.name
      << "; }\n\n}  // namespace fonts\n";

  const std::string text = out.str();
  {
    std::ifstream existing(file, std::ios::binary);
    const std::string old((std::istreambuf_iterator<char>(existing)),
                          std::istreambuf_iterator<char>());
    if (old == text) return;
  }
  std::ofstream written(file, std::ios::binary | std::ios::trunc);
  written << text;
  if (!written) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace fontgen
