/*
 * Reduces a screen to one 64-bit number and prints it as text for the reference table.
 * `ScreenHash` feeds a tag for the kind of screen and then its contents into one running hash, so
 * the order and width of what is added are part of the result: changing either makes the stored
 * hashes useless.
 */
#include "references/PictureHash.h"

#include <array>
#include <span>
#include <vector>

#include "platform/fonts/FontImages.h"
#include "platform/host/TextScreenImage.h"

namespace references {
namespace {

class Fnv1a {
 public:
  void Add(std::span<const std::uint8_t> bytes) {
    for (const std::uint8_t byte : bytes) {
      // FNV-1a mixes the byte in before it multiplies; the product wraps at 64 bits by design.
      hash_ ^= byte;
      hash_ *= kPrime;
    }
  }
  void Add(std::uint32_t value) {
    // Low byte first on any machine, so hashes agree across platforms: 640 is added as 80 02 00 00
    // in hexadecimal.
    const std::array<std::uint8_t, 4> bytes = {
        static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
        static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
    Add(bytes);
  }
  std::uint64_t Value() const { return hash_; }

 private:
  static constexpr std::uint64_t kPrime = 0x100000001b3ULL;
  std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

}  // namespace

std::uint64_t ScreenHash(const host::Screen& screen) {
  Fnv1a hash;
  if (screen.mode == host::VideoMode::Graphics) {
    const host::FrameBuffer& frame = screen.graphics;
    hash.Add('G');
    hash.Add(static_cast<std::uint32_t>(frame.width));
    hash.Add(static_cast<std::uint32_t>(frame.height));
    hash.Add(static_cast<std::uint32_t>(frame.colours));
    hash.Add(frame.pixels);
    for (int i = 0; i < frame.colours; ++i) {
      const host::Rgb6& entry = frame.palette[static_cast<std::size_t>(i)];
      // The palette's own values go in, without scaling to 8 bits.
      hash.Add(std::array<std::uint8_t, 3>{entry.r, entry.g, entry.b});
    }
    return hash.Value();
  }

  hash.Add('T');
  for (const host::TextCell& cell : screen.text.cells) {
    hash.Add(std::array<std::uint8_t, 2>{cell.character, cell.attribute});
  }
  std::vector<std::uint8_t> pixels(std::size_t{host::kTextImageWidth} * host::kTextImageHeight);
  host::RenderTextScreen(screen.text, fonts::TextMode8x16(),
                         std::span<std::uint8_t, host::kTextImageWidth * host::kTextImageHeight>(
                             pixels.data(), pixels.size()));
  hash.Add(pixels);
  return hash.Value();
}

std::string HashText(std::uint64_t hash) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text(16, '0');
  for (int i = 15; i >= 0; --i) {
    // Fills from the right, lowest four bits first, so leading zeros stay and the text has 16
    // digits.
    text[static_cast<std::size_t>(i)] = kDigits[hash & 0xF];
    hash >>= 4;
  }
  return text;
}

}  // namespace references
