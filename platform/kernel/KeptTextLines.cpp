#include "platform/kernel/KeptTextLines.h"

#include <algorithm>
#include <cstring>

namespace kernel {

std::uint64_t KeptTextLines::Hash(const Style& style, std::ptrdiff_t pitch, std::string_view text) {
  // Eight characters at a time, each step a multiply and a shift.
  std::uint64_t hash = 0x9E3779B97F4A7C15ULL ^ text.size();
  const auto mix = [&hash](std::uint64_t value) {
    hash = (hash ^ value) * 0xFF51AFD7ED558CCDULL;
    hash ^= hash >> 32;
  };
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t chunk;
    std::memcpy(&chunk, text.data() + i, 8);
    mix(chunk);
  }
  std::uint64_t tail = 0;
  for (; i < text.size(); ++i) tail = tail << 8 | static_cast<std::uint8_t>(text[i]);
  mix(tail);
  // The style and the frame width folded into one value: a text is rarely drawn in many.
  std::uint64_t terms = static_cast<std::uint64_t>(pitch) * 2 + (style.turned ? 1 : 0);
  for (int term : style.size) terms = terms * 31 + static_cast<std::uint32_t>(term);
  mix(terms);
  return hash;
}

bool KeptTextLines::Matches(const Line& line, const Style& style, std::ptrdiff_t pitch,
                            std::string_view text) const {
  return line.used && line.pitch == pitch && line.style == style &&
         line.textLength == text.size() &&
         std::equal(text.begin(), text.end(), texts_.begin() + line.textFirst);
}

const KeptTextLines::Line* KeptTextLines::Find(const Style& style, std::ptrdiff_t pitch,
                                               std::string_view text) {
  if (lines_.empty()) return nullptr;
  // A text is often drawn several times in a row (bold by offsets, or shadowed): the line
  // found last is compared first, without the hash.
  if (Matches(lines_[lastFound_], style, pitch, text)) return &lines_[lastFound_];
  const std::uint64_t hash = Hash(style, pitch, text);
  for (std::size_t probe = 0; probe < kProbes; ++probe) {
    const std::size_t place = (hash + probe) % kLines;
    const Line& line = lines_[place];
    if (line.hash == hash && Matches(line, style, pitch, text)) {
      lastFound_ = place;
      return &line;
    }
  }
  return nullptr;
}

void KeptTextLines::Reserve() {
  if (!lines_.empty()) return;
  lines_.resize(kLines);
  words_.reserve(kWordCapacity);
  texts_.reserve(kTextCapacity);
  scratch_.pixels.assign(kScratchBytes, 0);
}

void KeptTextLines::DropAll() {
  std::fill(lines_.begin(), lines_.end(), Line{});
  words_.clear();
  texts_.clear();
}

host::FrameBuffer* KeptTextLines::Scratch(int width, int height) {
  if (width <= 0 || height <= 0 || width % kWordBytes != 0 || width > kMaxWidth ||
      static_cast<std::size_t>(width) * static_cast<std::size_t>(height) > kScratchBytes) {
    return nullptr;
  }
  Reserve();
  scratch_.width = width;
  scratch_.height = height;
  return &scratch_;
}

void KeptTextLines::Keep(const Style& style, std::ptrdiff_t pitch, std::string_view text, int left,
                         int top) {
  const int width = scratch_.width;
  const int height = scratch_.height;
  std::uint8_t* const pixels = scratch_.pixels.data();
  const std::size_t area = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  // Each word starts at the first pixel of its row that no word holds yet, so that a row's
  // pixels take the fewest words; but no word reaches past the box's width (as the box is a
  // whole number of words wide): one that would starts further left, without the bytes before
  // that pixel in its mask, which an earlier word may hold.
  const auto forEachWord = [&](auto&& take) {
    for (int y = 0; y < height; ++y) {
      const std::uint8_t* const row = pixels + static_cast<std::size_t>(y) * width;
      for (int x = 0; x < width;) {
        std::uint64_t eight;
        if (x % 8 == 0) {  // eight blank bytes at once
          std::memcpy(&eight, row + x, 8);
          if (eight == 0) {
            x += 8;
            continue;
          }
        }
        if (row[x] == 0) {
          ++x;
          continue;
        }
        const int start = std::min(x, width - kWordBytes);
        std::uint8_t bytes[kWordBytes] = {};
        std::memcpy(bytes + (x - start), row + x, static_cast<std::size_t>(start + kWordBytes - x));
        take(y, start, bytes);
        x = start + kWordBytes;
      }
    }
  };
  std::size_t count = 0;
  forEachWord([&count](int, int, const std::uint8_t*) { ++count; });
  if (count > kWordCapacity || text.size() > kTextCapacity) {
    std::fill(pixels, pixels + area, std::uint8_t{0});
    return;
  }
  if (words_.size() + count > kWordCapacity || texts_.size() + text.size() > kTextCapacity) {
    DropAll();
  }
  const std::uint64_t hash = Hash(style, pitch, text);
  // A free place among the probes, else the first probe's line is given up.
  std::size_t place = hash % kLines;
  for (std::size_t probe = 0; probe < kProbes; ++probe) {
    if (!lines_[(hash + probe) % kLines].used) {
      place = (hash + probe) % kLines;
      break;
    }
  }
  const auto first = static_cast<std::uint32_t>(words_.size());
  int reach = 0;  // the bytes from the box's left that the words cover
  forEachWord([&](int y, int x, const std::uint8_t* bytes) {
    std::uint64_t low;
    std::uint64_t high;
    std::memcpy(&low, bytes, 8);
    std::memcpy(&high, bytes + 8, 8);
    // The scratch holds 1 where the text sets a pixel.
    words_.push_back({{low * 0xFF, high * 0xFF}, static_cast<std::ptrdiff_t>(y) * pitch + x});
    reach = std::max(reach, x + kWordBytes);
  });
  lines_[place] = {style,
                   pitch,
                   hash,
                   static_cast<std::uint32_t>(texts_.size()),
                   static_cast<std::uint32_t>(text.size()),
                   first,
                   static_cast<std::uint32_t>(count),
                   left,
                   top,
                   reach,
                   height,
                   true};
  texts_.insert(texts_.end(), text.begin(), text.end());
  std::fill(pixels, pixels + area, std::uint8_t{0});
}

}  // namespace kernel
