// Every text that every program's catalogue draws, judged at the moment it is drawn: its ink
// stays on the screen, and the same character at the same size and direction draws the same
// pixels everywhere in one picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/kernel/TextProbe.h"
#include "references/ReferencePrograms.h"

namespace references {
namespace {

class TextInkChecker : public kernel::TextProbe {
 public:
  void NewScreen(int width, int height) override {
    width_ = width;
    height_ = height;
    canvas_.width = width + 2 * kMargin;
    canvas_.height = height + 2 * kMargin;
    canvas_.pixels.assign(
        static_cast<std::size_t>(canvas_.width) * static_cast<std::size_t>(canvas_.height), 0);
    seen_.clear();
  }
  host::FrameBuffer& Canvas() override { return canvas_; }

  void Glyph(const kernel::GlyphDrawn& glyph) override {
    // The lit pixels of the glyph, taken out of the canvas for the next one.
    std::vector<std::pair<long long, long long>> lit;
    const long long left = std::max(0LL, glyph.left + kMargin);
    const long long right = std::min<long long>(canvas_.width - 1, glyph.right + kMargin);
    const long long top = std::max(0LL, glyph.top + kMargin);
    const long long bottom = std::min<long long>(canvas_.height - 1, glyph.bottom + kMargin);
    for (long long y = top; y <= bottom; ++y) {
      for (long long x = left; x <= right; ++x) {
        std::uint8_t& pixel = canvas_.pixels[static_cast<std::size_t>(y * canvas_.width + x)];
        if (pixel == 0) continue;
        pixel = 0;
        lit.emplace_back(x - kMargin, y - kMargin);
      }
    }
    if (lit.empty()) return;
    ++glyphs_;
    long long minX = lit.front().first;
    long long minY = lit.front().second;
    bool offScreen = false;
    for (auto [x, y] : lit) {
      minX = std::min(minX, x);
      minY = std::min(minY, y);
      offScreen = offScreen || x < 0 || y < 0 || x >= width_ || y >= height_;
    }
    const std::string where = Describe(glyph, minX, minY);
    if (offScreen) Fault("ink off the screen: " + where);
    for (auto& [x, y] : lit) {
      x -= minX;
      y -= minY;
    }
    const kernel::TextStyle& s = glyph.style;
    const Key key{glyph.font, s.direction, s.size, s.multX, s.divX, s.multY, s.divY, glyph.code};
    const auto [known, added] = seen_.emplace(key, lit);
    if (!added && known->second != lit) Fault("other pixels than before: " + where);
  }

  // The run that drew the glyphs seen since the last call was the one of this picture.
  void PictureDrawn(const std::string& name) {
    for (const std::string& fault : pending_) {
      const std::string named = name + ": " + fault;
      if (std::find(faults_.begin(), faults_.end(), named) == faults_.end()) {
        faults_.push_back(named);
      }
    }
    pending_.clear();
  }
  const std::vector<std::string>& Faults() const { return faults_; }
  long long GlyphsSeen() const { return glyphs_; }

 private:
  using Key = std::tuple<int, int, int, int, int, int, int, int>;

  std::string Describe(const kernel::GlyphDrawn& glyph, long long x, long long y) const {
    const char shown = glyph.code >= 32 && glyph.code < 127 ? static_cast<char>(glyph.code) : '?';
    return "font " + std::to_string(glyph.font) + " size " + std::to_string(glyph.style.size) +
           " code " + std::to_string(glyph.code) + " '" + shown + "' at (" + std::to_string(x) +
           ", " + std::to_string(y) + ")";
  }

  void Fault(const std::string& what) { pending_.push_back(what); }

  host::FrameBuffer canvas_;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::string> pending_;
  std::map<Key, std::vector<std::pair<long long, long long>>> seen_;
  std::vector<std::string> faults_;
  long long glyphs_ = 0;
};

class TextInk : public ::testing::TestWithParam<ReferenceProgram> {};

TEST_P(TextInk, EveryDrawnTextStaysOnTheScreenAndEachCharacterKeepsItsPixels) {
  TextInkChecker checker;
  kernel::SetTextProbe(&checker);
  DrawReferencePictures(GetParam(), [&](const DrawnPicture& picture) {
    checker.PictureDrawn(GetParam().folder + "/" + picture.name);
  });
  kernel::SetTextProbe(nullptr);
  EXPECT_GT(checker.GlyphsSeen(), 100) << "the probe saw the texts";
  std::string report;
  for (const std::string& fault : checker.Faults()) report += fault + "\n";
  EXPECT_TRUE(checker.Faults().empty()) << checker.Faults().size() << " faults:\n" << report;
}

INSTANTIATE_TEST_SUITE_P(Programs, TextInk, ::testing::ValuesIn(ReferencePrograms()),
                         [](const auto& test) {
                           std::string name = test.param.folder;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace references
