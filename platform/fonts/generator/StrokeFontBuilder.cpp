#include "platform/fonts/generator/StrokeFontBuilder.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/fonts/generator/BoxDrawing.h"
#include "platform/fonts/generator/HersheyReader.h"

namespace fontgen {
namespace {

// How far an accent drawn for small letters is raised to stand over a capital.
constexpr int kCapitalRaise = 5 * kHalfUnits;
constexpr int kMissingEdgeBearing = 2 * kHalfUnits;
constexpr int kFirstCode = 32;
constexpr int kLastAscii = 126;
constexpr int kLastCode = 254;

class FontBuilder {
 public:
  FontBuilder(const StrokeFontDefinition& font, const std::filesystem::path& hersheyDir,
              const Recipes& recipes)
      : font_(font), hersheyDir_(hersheyDir), recipes_(recipes) {}

  std::map<int, Glyph> Build() {
    const std::map<int, Glyph> letters = Read(font_.letters);
    for (int code = kFirstCode; code <= kLastAscii; ++code)
      glyphs_[code] = From(letters, code, font_.letters);
    Glyph& blank = glyphs_[' '];
    blank.right = blank.left + (blank.right - blank.left) * font_.blankPercent / 100;
    for (const auto& borrowed : font_.borrowed) {
      const std::map<int, Glyph> source = Read(borrowed.file);
      for (char c : borrowed.characters) glyphs_[c] = From(source, c, borrowed.file);
    }
    const std::map<int, Glyph> greek = Read(font_.greek);
    for (std::size_t i = 0; i < std::size(kGreekCodes); ++i) {
      glyphs_[kGreekCodes[i]] = From(greek, font_.greekLetters.at(i), font_.greek);
    }
    const std::map<int, Glyph> maths = Read(kMathFile);
    for (const MathSign& sign : kMathSigns)
      glyphs_[sign.code] = From(maths, sign.character, kMathFile);

    cell_ = Cell();
    for (const auto& [code, recipe] : recipes_.glyphs) {
      if (code <= kLastAscii) continue;  // the Hershey glyph stands
      if (glyphs_.count(code)) throw Error("code " + std::to_string(code) + " has two sources");
      glyphs_[code] = std::visit([this](const auto& r) { return Make(r); }, recipe);
    }
    for (int code = kFirstCode; code <= kLastCode; ++code) {
      if (!glyphs_.count(code)) throw Error("no glyph for code " + std::to_string(code));
    }
    return std::move(glyphs_);
  }

 private:
  std::runtime_error Error(const std::string& what) const {
    return std::runtime_error("font " + font_.fileName + ": " + what);
  }

  std::map<int, Glyph> Read(const std::string& file) const {
    return ReadHersheyFile(hersheyDir_ / file);
  }

  Glyph From(const std::map<int, Glyph>& source, int code, const std::string& file) const {
    const auto found = source.find(code);
    if (found == source.end()) throw Error(file + " has no glyph for code " + std::to_string(code));
    Glyph glyph = found->second;
    // A few records give no width (rowmant.jhf's "J"): the ink with a small bearing instead.
    if (const InkBox ink = InkOf(glyph); !ink.empty && glyph.right <= glyph.left) {
      glyph.left = ink.minX - kMissingEdgeBearing;
      glyph.right = ink.maxX + kMissingEdgeBearing;
    }
    return glyph;
  }

  const Glyph& Base(const std::string& name) {
    if (name == "dotless-i") {
      dotlessI_ = Base("i");
      std::erase_if(dotlessI_.strokes, [](const std::vector<Point>& stroke) {
        for (Point p : stroke) {
          if (p.y >= kXHeight - kHalfUnits) return false;
        }
        return true;
      });
      return dotlessI_;
    }
    int code = -1;
    if (name.size() == 1) {
      code = static_cast<unsigned char>(name[0]);
    } else if (name.size() > 1 && name[0] == '#') {
      code = std::stoi(name.substr(1));
    }
    const auto found = glyphs_.find(code);
    if (found == glyphs_.end()) throw Error("base '" + name + "' not built yet");
    return found->second;
  }

  // The font's period, placed with its ink centre at `centre`.
  void AddDot(Glyph& glyph, Point centre) {
    const Glyph& period = Base(".");
    const InkBox ink = InkOf(period);
    AddMoved(glyph, period, centre.x - (ink.minX + ink.maxX) / 2,
             centre.y - (ink.minY + ink.maxY) / 2);
  }

  void AddLines(Glyph& glyph, const std::vector<RecipeLine>& lines, int dx, int dy) {
    for (const RecipeLine& line : lines) {
      switch (line.kind) {
        case RecipeLine::Kind::Stroke: {
          std::vector<Point>& stroke = glyph.strokes.emplace_back();
          for (Point p : line.points) stroke.push_back({p.x + dx, p.y + dy});
          break;
        }
        case RecipeLine::Kind::Box:
          glyph.boxes.push_back({{line.points[0].x + dx, line.points[0].y + dy},
                                 {line.points[1].x + dx, line.points[1].y + dy}});
          break;
        case RecipeLine::Kind::Dot:
          AddDot(glyph, {line.points[0].x + dx, line.points[0].y + dy});
          break;
      }
    }
  }

  Glyph Make(const DrawnGlyph& drawn) {
    Glyph glyph;
    glyph.left = drawn.left;
    glyph.right = drawn.right;
    AddLines(glyph, drawn.lines, 0, 0);
    return glyph;
  }

  Glyph Make(const ComposedGlyph& composed) {
    Glyph glyph = Base(composed.base);
    const auto accent = recipes_.accents.find(composed.accent);
    if (accent == recipes_.accents.end()) throw Error("no accent '" + composed.accent + "'");
    const InkBox ink = InkOf(glyph);
    AddLines(glyph, accent->second, (ink.minX + ink.maxX) / 2, composed.high ? -kCapitalRaise : 0);
    return glyph;
  }

  Glyph Make(const JoinedGlyph& joined) {
    Glyph glyph = Base(joined.bases.front());
    for (std::size_t i = 1; i < joined.bases.size(); ++i) {
      const Glyph& next = Base(joined.bases[i]);
      const int dx = InkOf(glyph).maxX + joined.gap - InkOf(next).minX;
      AddMoved(glyph, next, dx, 0);
      glyph.right = next.right + dx;
    }
    return glyph;
  }

  // Turned half round about the middle of the band from cap line to baseline.
  Glyph Make(const TurnedGlyph& turned) {
    const Glyph& base = Base(turned.base);
    Glyph glyph;
    glyph.left = base.left;
    glyph.right = base.right;
    const auto turn = [&](Point p) {
      return Point{base.left + base.right - p.x, kCapLine + kBaseline - p.y + turned.dy};
    };
    for (const auto& stroke : base.strokes) {
      std::vector<Point>& added = glyph.strokes.emplace_back();
      for (Point p : stroke) added.push_back(turn(p));
    }
    for (const FilledBox& b : base.boxes) glyph.boxes.push_back({turn(b.corner1), turn(b.corner2)});
    return glyph;
  }

  Glyph Make(const ShiftedGlyph& shifted) {
    const Glyph& base = Base(shifted.base);
    Glyph glyph = Moved(base, shifted.dx, shifted.dy);
    glyph.left = base.left;
    glyph.right = base.right;
    return glyph;
  }

  Glyph Make(const BoxArms& arms) { return BoxDrawingGlyph(arms, cell_); }
  Glyph Make(const CellPattern& pattern) { return BlockGlyph(pattern, cell_); }

  // The cell of box-drawing and block characters: as wide as the digits, from the top line
  // (one descender depth above the cap line) to the descender line.
  CellGeometry Cell() const {
    const Glyph& zero = glyphs_.at('0');
    CellGeometry cell;
    cell.width = zero.right - zero.left;
    const int capUnits = kBaseline - kCapLine;
    const int topMargin =
        static_cast<int>(std::lround(1.0 * font_.descenderPixels * capUnits / font_.capPixels));
    cell.top = kCapLine - topMargin;
    cell.bottom = kDescenderLine;
    cell.gapY = std::max(1, static_cast<int>(std::lround((cell.bottom - cell.top) / 10.0)));
    cell.gapX = std::max(1, static_cast<int>(std::lround(1.0 * cell.gapY * font_.widthDenominator /
                                                         font_.widthNumerator)));
    return cell;
  }

  const StrokeFontDefinition& font_;
  const std::filesystem::path& hersheyDir_;
  const Recipes& recipes_;
  std::map<int, Glyph> glyphs_;
  Glyph dotlessI_;
  CellGeometry cell_;
};

}  // namespace

std::map<int, Glyph> BuildStrokeFont(const StrokeFontDefinition& font,
                                     const std::filesystem::path& hersheyDir,
                                     const Recipes& recipes) {
  return FontBuilder(font, hersheyDir, recipes).Build();
}

}  // namespace fontgen
