/*
 * Unpacks a console bitmap font into rows of bytes per glyph and, where the file has one, a map
 * from Unicode to glyph index. The unpacked file is held in memory and read through a
 * bounds-checked view, so a truncated font ends in an exception instead of a read past the end.
 * The leading bytes choose between two layouts. In both the height is set first, then the glyphs
 * are cut out, then the table is read, because the later steps use font.height and the number of
 * glyphs stored.
 */
#include "platform/fonts/generator/PsfReader.h"

#include <zlib.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace fontgen {
namespace {

// Limits the unpacked size, about which the compressed size says little.
constexpr std::size_t kMaxFileBytes = 4 << 20;
constexpr std::uint8_t kPsf1Magic[2] = {0x36, 0x04};
constexpr std::uint8_t kPsf2Magic[4] = {0x72, 0xB5, 0x4A, 0x86};
constexpr unsigned kPsf1Has512 = 0x01;
constexpr unsigned kPsf1HasTable = 0x02;
constexpr unsigned kPsf2HasTable = 0x01;

// Lets unique_ptr close the file when ReadGzip throws, too; it is not called for a null handle.
struct GzCloser {
  void operator()(gzFile_s* f) const { gzclose(f); }
};

std::vector<std::uint8_t> ReadGzip(const std::filesystem::path& file) {
  std::unique_ptr<gzFile_s, GzCloser> in(gzopen(file.c_str(), "rb"));
  if (!in) throw std::runtime_error("cannot open " + file.string());
  std::vector<std::uint8_t> bytes;
  std::uint8_t buffer[16384];
  for (;;) {
    const int n = gzread(in.get(), buffer, sizeof buffer);
    if (n < 0) throw std::runtime_error(file.string() + ": not readable as gzip");
    if (n == 0) break;
    bytes.insert(bytes.end(), buffer, buffer + n);
    if (bytes.size() > kMaxFileBytes) throw std::runtime_error(file.string() + ": too large");
  }
  return bytes;
}

// Refers to the caller's path and data without copying them, so both must outlive it.
class Bytes {
 public:
  Bytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes)
      : file_(file), bytes_(bytes) {}
  std::size_t Size() const { return bytes_.size(); }
  std::uint8_t At(std::size_t i) const {
    if (i >= bytes_.size()) Fail("ends early");
    return bytes_[i];
  }
  std::uint32_t Le16(std::size_t i) const { return At(i) | (At(i + 1) << 8U); }
  std::uint32_t Le32(std::size_t i) const { return Le16(i) | (Le16(i + 2) << 16U); }
  std::vector<std::uint8_t> Slice(std::size_t from, std::size_t count) const {
    // Compared by subtraction because from + count could wrap round for large values.
    if (from > bytes_.size() || count > bytes_.size() - from) Fail("ends early");
    return {bytes_.begin() + static_cast<std::ptrdiff_t>(from),
            bytes_.begin() + static_cast<std::ptrdiff_t>(from + count)};
  }
  [[noreturn]] void Fail(const std::string& what) const {
    throw std::runtime_error(file_.string() + ": " + what);
  }

 private:
  const std::filesystem::path& file_;
  const std::vector<std::uint8_t>& bytes_;
};

void ReadGlyphs(const Bytes& bytes, PsfFont& font, std::size_t at, std::size_t count) {
  for (std::size_t g = 0; g < count; ++g) {
    font.glyphs.push_back(bytes.Slice(at + g * static_cast<std::size_t>(font.height),
                                      static_cast<std::size_t>(font.height)));
  }
}

// Version 1 table: per glyph 16-bit code points, 0xFFFE before combining sequences (skipped),
// 0xFFFF ending the glyph's entry.
void ReadPsf1Table(const Bytes& bytes, PsfFont& font, std::size_t at) {
  for (std::size_t glyph = 0; glyph < font.glyphs.size(); ++glyph) {
    bool inSequence = false;
    for (;;) {
      const std::uint32_t value = bytes.Le16(at);
      at += 2;
      if (value == 0xFFFF) break;
      // The flag holds until 0xFFFF, so the marker itself and what follows it are passed over.
      if (value == 0xFFFE) inSequence = true;
      // emplace keeps an existing entry: when two glyphs list the same character, the first one
      // wins.
      if (!inSequence) font.glyphOfUnicode.emplace(static_cast<char32_t>(value), glyph);
    }
  }
}

// Version 2 table: per glyph UTF-8 characters, 0xFE before sequences (skipped), 0xFF ending it.
void ReadPsf2Table(const Bytes& bytes, PsfFont& font, std::size_t at) {
  for (std::size_t glyph = 0; glyph < font.glyphs.size(); ++glyph) {
    bool inSequence = false;
    for (;;) {
      const std::uint8_t lead = bytes.At(at++);
      if (lead == 0xFF) break;
      if (lead == 0xFE) {
        inSequence = true;
        continue;
      }
      int extra = 0;
      char32_t c = lead;
      if (lead >= 0xF0) {
        extra = 3;
        c = lead & 0x07U;
      } else if (lead >= 0xE0) {
        extra = 2;
        c = lead & 0x0FU;
      } else if (lead >= 0xC0) {
        extra = 1;
        c = lead & 0x1FU;
      } else if (lead >= 0x80) {
        bytes.Fail("bad UTF-8 in the Unicode table");
      }
      // Six bits per following byte: 0xC3 0xA9 starts with 3 and gives 3 * 64 + 41 = 233.
      // Characters in a sequence are decoded too, which keeps `at` on the start of a character.
      for (int k = 0; k < extra; ++k) c = (c << 6U) | (bytes.At(at++) & 0x3FU);
      if (!inSequence) font.glyphOfUnicode.emplace(c, glyph);
    }
  }
}

}  // namespace

PsfFont ReadPsfFile(const std::filesystem::path& file) {
  const std::vector<std::uint8_t> raw = ReadGzip(file);
  const Bytes bytes(file, raw);
  PsfFont font;
  if (bytes.Size() >= 4 && bytes.At(0) == kPsf1Magic[0] && bytes.At(1) == kPsf1Magic[1]) {
    const unsigned mode = bytes.At(2);
    font.height = bytes.At(3);
    if (font.height < 1) bytes.Fail("empty glyphs");
    ReadGlyphs(bytes, font, 4, (mode & kPsf1Has512) ? 512 : 256);
    // The table follows the glyphs directly: with 256 glyphs of height 16 it begins at 4 + 4096 =
    // 4100.
    if (mode & kPsf1HasTable) {
      ReadPsf1Table(bytes, font, 4 + font.glyphs.size() * static_cast<std::size_t>(font.height));
    }
    return font;
  }
  if (bytes.Size() >= 32 && bytes.At(0) == kPsf2Magic[0] && bytes.At(1) == kPsf2Magic[1] &&
      bytes.At(2) == kPsf2Magic[2] && bytes.At(3) == kPsf2Magic[3]) {
    // The glyphs begin where the header says, not at byte 32, so a longer header is stepped over.
    const std::uint32_t headerSize = bytes.Le32(8);
    const std::uint32_t flags = bytes.Le32(12);
    const std::uint32_t count = bytes.Le32(16);
    const std::uint32_t glyphBytes = bytes.Le32(20);
    const std::uint32_t height = bytes.Le32(24);
    const std::uint32_t width = bytes.Le32(28);
    // One byte per row is what PsfFont relies on, so a glyph's size must equal its height. The
    // limits keep the bitmaps within 4096 * 64 = 262144 bytes.
    if (width != 8 || height < 1 || height > 64 || glyphBytes != height || count > 4096) {
      bytes.Fail("not an 8-pixel-wide font");
    }
    font.height = static_cast<int>(height);
    ReadGlyphs(bytes, font, headerSize, count);
    if (flags & kPsf2HasTable)
      ReadPsf2Table(bytes, font, headerSize + std::size_t{count} * glyphBytes);
    return font;
  }
  bytes.Fail("not a PC Screen Font");
}

}  // namespace fontgen
