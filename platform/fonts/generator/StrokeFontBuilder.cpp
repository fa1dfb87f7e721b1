/*
 * Assembles the glyphs of one stroked font, codes 32 to 254, as strokes and filled boxes. The
 * sources are laid over one another in a single map: Hershey files first, then pixel drawings or a
 * shortened hyphen, then recipes that build on what the map already holds. The order is therefore
 * part of the result, since a later source may replace an earlier glyph or take its measures from
 * it. Horizontal values are converted to the font's own x units as they come in, while vertical
 * ones are in half units with y growing downwards.
 */
#include "platform/fonts/generator/StrokeFontBuilder.h"

#include <algorithm>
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
              const Recipes& recipes, const PixelGlyphs* pixelGlyphs)
      : font_(font), hersheyDir_(hersheyDir), recipes_(recipes), pixelGlyphs_(pixelGlyphs) {}

  std::map<int, Glyph> Build() {
    const std::map<int, Glyph> letters = Read(font_.letters);
    for (int code = kFirstCode; code <= kLastAscii; ++code)
      glyphs_[code] = Scaled(From(letters, code, font_.letters));
    // The blank starts again from the unscaled record, so that it is scaled once. At 75 percent,
    // edges of -8 and 8 become -8 and 4.
    Glyph blank = From(letters, ' ', font_.letters);
    blank.right = blank.left + (blank.right - blank.left) * font_.blankPercent / 100;
    glyphs_[' '] = Scaled(blank);
    for (const auto& borrowed : font_.borrowed) {
      const std::map<int, Glyph> source = Read(borrowed.file);
      for (char c : borrowed.characters) glyphs_[c] = Scaled(From(source, c, borrowed.file));
    }
    const std::map<int, Glyph> greek = Read(font_.greek);
    // The two tables run in parallel: entry i of greekLetters is the character in the Greek file
    // whose shape goes to kGreekCodes[i].
    for (std::size_t i = 0; i < std::size(kGreekCodes); ++i) {
      glyphs_[kGreekCodes[i]] = Scaled(From(greek, font_.greekLetters.at(i), font_.greek));
    }
    const std::map<int, Glyph> maths = Read(kMathFile);
    for (const MathSign& sign : kMathSigns)
      glyphs_[sign.code] = Scaled(From(maths, sign.character, kMathFile));
    if (pixelGlyphs_) {
      // Has to follow the Hershey steps: a drawing without an advance of its own takes that of the
      // glyph it replaces.
      for (const auto& [code, drawn] : pixelGlyphs_->glyphs)
        glyphs_[code] = FromPixels(code, drawn);
    } else {
      glyphs_['-'] = Hyphen();
    }

    // Taken once '0' has its final form and before the recipes, whose box and block characters are
    // fitted to it.
    cell_ = Cell();
    for (const auto& [code, recipe] : recipes_.glyphs) {
      if (code <= kLastAscii) continue;                                // the Hershey glyph stands
      if (pixelGlyphs_ && pixelGlyphs_->glyphs.count(code)) continue;  // drawn on the grid
      // Catches codes above 126 already filled by an earlier step, which the recipe would
      // otherwise silently replace.
      if (glyphs_.count(code)) throw Error("code " + std::to_string(code) + " has two sources");
      // The recipe's type selects the Make overload. A base must be stored already, so a recipe
      // built on another recipe's glyph depends on coming later in recipes_.glyphs.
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

  // Hershey half units across to the font's x units, rounded half up.
  int X(int halfUnits) const {
    const int num = font_.xScaleNumerator;
    const int den = font_.xScaleDenominator;
    // Integer division truncates towards zero, hence the step down for a negative remainder. At a
    // scale of 1/3, -5 gives -10 + 3 = -7, then -7 / 6 = -1, corrected to -2. At 1/2, -3 gives -4
    // / 4 = -1, the half rounded up.
    const int scaled2 = 2 * halfUnits * num + den;
    const int q = scaled2 / (2 * den);
    return (scaled2 % (2 * den) != 0 && scaled2 < 0) ? q - 1 : q;
  }

  Point X(Point p) const { return {X(p.x), p.y}; }

  Glyph Scaled(const Glyph& glyph) const {
    Glyph scaled;
    scaled.left = X(glyph.left);
    scaled.right = X(glyph.right);
    for (const auto& stroke : glyph.strokes) {
      std::vector<Point>& added = scaled.strokes.emplace_back();
      for (Point p : stroke) added.push_back(X(p));
    }
    for (const FilledBox& b : glyph.boxes) scaled.boxes.push_back({X(b.corner1), X(b.corner2)});
    return scaled;
  }

  // x units and half units per pixel of the design size.
  double XUnitsPerPixel() const {
    // The cap height gives half units per pixel, which the width ratio turns into x units. With 40
    // half units over 10 pixels and a ratio of 1/2 this is 40 * 2 / (10 * 1) = 8.
    return 1.0 * (kBaseline - kCapLine) * font_.widthDenominator /
           (1.0 * font_.capPixels * font_.widthNumerator);
  }
  Point FromPixel(PixelPoint p, double dx) const {
    // Two scales, so that capPixels lands on the cap line and -descenderPixels on the descender
    // line whatever their proportion; both meet at 0 on the baseline.
    const double y = p.y >= 0 ? p.y * (kBaseline - kCapLine) / font_.capPixels
                              : p.y * (kDescenderLine - kBaseline) / font_.descenderPixels;
    return {static_cast<int>(std::lround(p.x * XUnitsPerPixel() + dx)),
            static_cast<int>(std::lround(kBaseline - y))};
  }

  // Strokes on the pixel grid; a stroke of one point becomes a solid dot, one pixel at design
  // size and a small filled square at the larger sizes.
  void AddPixelStrokes(Glyph& glyph, const std::vector<PixelStroke>& strokes, double dx) const {
    for (const PixelStroke& stroke : strokes) {
      if (stroke.size() == 1) {
        const Point centre = FromPixel(stroke[0], dx);
        const int rx = static_cast<int>(std::lround(0.2 * XUnitsPerPixel()));
        // Three short lines one above another make the dot, each reaching a fifth of a pixel to
        // either side.
        for (int dy : {-kHalfUnits, 0, kHalfUnits}) {
          glyph.strokes.push_back({{centre.x - rx, centre.y + dy}, {centre.x + rx, centre.y + dy}});
        }
        continue;
      }
      std::vector<Point>& added = glyph.strokes.emplace_back();
      for (PixelPoint p : stroke) added.push_back(FromPixel(p, dx));
    }
  }

  // An accent centred over a glyph drawn on the grid, each point moved onto a whole column
  // counted from the glyph's left ink column, so that its dots stay apart.
  std::vector<PixelStroke> OnColumns(const Glyph& base, const std::vector<PixelStroke>& accent) {
    const InkBox ink = InkOf(base);
    // The ink width is rounded to whole pixels before halving. For ink 5 pixels wide the middle is
    // 2.5, and accent points at -1 and 1 go to columns 2 and 4.
    const double middle = std::round((ink.maxX - ink.minX) / XUnitsPerPixel()) / 2;
    std::vector<PixelStroke> placed = accent;
    for (PixelStroke& stroke : placed) {
      for (PixelPoint& p : stroke) p.x = std::floor(middle + p.x + 0.5);
    }
    return placed;
  }

  Glyph FromPixels(int code, const PixelGlyph& drawn) const {
    const auto hershey = glyphs_.find(code);
    double advance = hershey != glyphs_.end()
                         ? (hershey->second.right - hershey->second.left) / XUnitsPerPixel()
                         : 0;
    if (drawn.advance) advance = *drawn.advance;
    if (advance <= 0) throw Error("code " + std::to_string(code) + " needs an advance");
    double span = 0;
    for (const PixelStroke& stroke : drawn.strokes) {
      for (PixelPoint p : stroke) span = std::max(span, p.x);
    }
    // Left by default, with what the pixel grid leaves beyond one free column shared out.
    const double spare = std::floor(advance) - span - 2;
    // An advance of 8.6 and points up to x = 3 give 8 - 3 - 2 = 3 spare columns, of which 1 goes
    // to the left. Ink too wide for its advance starts at 0.
    const double left = drawn.inkLeft ? *drawn.inkLeft : std::max(0.0, std::floor(spare / 2));
    Glyph glyph;
    glyph.left = 0;
    glyph.right = static_cast<int>(std::lround(advance * XUnitsPerPixel()));
    AddPixelStrokes(glyph, drawn.strokes, left * XUnitsPerPixel());
    return glyph;
  }

  // A hyphen, not a dash: the Hershey stroke shortened to two fifths of "n"'s advance, with an
  // advance of three quarters of it.
  Glyph Hyphen() const {
    const Glyph& n = glyphs_.at('n');
    const Glyph& dash = glyphs_.at('-');
    const InkBox ink = InkOf(dash);
    const double width = n.right - n.left;
    const double centre = (ink.minX + ink.maxX) / 2.0;
    // max avoids a division by zero for a dash without horizontal extent. For an "n" 50 wide the
    // ink becomes 20 wide and the advance 38, with the ink centred on 19.
    const double factor = 0.4 * width / std::max(1, ink.maxX - ink.minX);
    Glyph hyphen;
    const int advance = static_cast<int>(std::lround(0.75 * width));
    hyphen.left = 0;
    hyphen.right = advance;
    for (const auto& stroke : dash.strokes) {
      std::vector<Point>& added = hyphen.strokes.emplace_back();
      for (Point p : stroke) {
        added.push_back(
            {static_cast<int>(std::lround(advance / 2.0 + (p.x - centre) * factor)), p.y});
      }
    }
    return hyphen;
  }

  // Works on a copy in the file's own units, so callers scale the result, corrected edges
  // included. A glyph without ink keeps its edges even at zero width.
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

  // Returns a reference into glyphs_ or to dotlessI_. The next request for "dotless-i" overwrites
  // the latter, so a glyph that must last has to be copied.
  const Glyph& Base(const std::string& name) {
    if (name == "dotless-i") {
      dotlessI_ = Base("i");
      // Drops the strokes lying wholly more than kHalfUnits above the x-height, which takes away
      // the dot; one point lower down is enough to keep a stroke.
      std::erase_if(dotlessI_.strokes, [](const std::vector<Point>& stroke) {
        for (Point p : stroke) {
          if (p.y >= kXHeight - kHalfUnits) return false;
        }
        return true;
      });
      return dotlessI_;
    }
    int code = -1;
    // The length is tested first, so "#" means the sign itself and "#130" the code 130.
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
    const int dx = centre.x - (ink.minX + ink.maxX) / 2;
    const int dy = centre.y - (ink.minY + ink.maxY) / 2;
    AddMoved(glyph, period, dx, dy);
    // A Hershey period is a ring: filled, so that the dots stay solid at the large sizes.
    if (!pixelGlyphs_) {
      glyph.boxes.push_back({{ink.minX + dx, ink.minY + dy}, {ink.maxX + dx, ink.maxY + dy}});
    }
  }

  // Recipe points are scaled here, while dx and dy are added afterwards and must be in the glyph's
  // units already. A Box reads two points, its opposite corners, and a Dot one, so the recipe has
  // to supply them.
  void AddLines(Glyph& glyph, const std::vector<RecipeLine>& lines, int dx, int dy) {
    for (const RecipeLine& line : lines) {
      switch (line.kind) {
        case RecipeLine::Kind::Stroke: {
          std::vector<Point>& stroke = glyph.strokes.emplace_back();
          for (Point p : line.points) stroke.push_back({X(p.x) + dx, p.y + dy});
          break;
        }
        case RecipeLine::Kind::Box:
          glyph.boxes.push_back({{X(line.points[0].x) + dx, line.points[0].y + dy},
                                 {X(line.points[1].x) + dx, line.points[1].y + dy}});
          break;
        case RecipeLine::Kind::Dot:
          AddDot(glyph, {X(line.points[0].x) + dx, line.points[0].y + dy});
          break;
      }
    }
  }

  Glyph Make(const DrawnGlyph& drawn) {
    Glyph glyph;
    glyph.left = X(drawn.left);
    glyph.right = X(drawn.right);
    AddLines(glyph, drawn.lines, 0, 0);
    return glyph;
  }

  Glyph Make(const ComposedGlyph& composed) {
    Glyph glyph = Base(composed.base);
    if (pixelGlyphs_) {
      // The grid's own accent, its "-high" form over capitals.
      const auto& own = pixelGlyphs_->accents;
      auto accent = own.find(composed.accent + (composed.high ? "-high" : ""));
      // A font with the plain accent but no high form stops here instead of falling back to the
      // recipe's accent. With neither form, the recipe below is used.
      if (accent == own.end() && composed.high && own.count(composed.accent)) {
        throw Error("accent '" + composed.accent + "' has no -high form");
      }
      if (accent != own.end()) {
        // The columns count from the ink's left edge, so that edge is the offset. It is measured
        // before the accent is added, which may reach further left.
        AddPixelStrokes(glyph, OnColumns(glyph, accent->second), InkOf(glyph).minX);
        return glyph;
      }
    }
    const auto accent = recipes_.accents.find(composed.accent);
    if (accent == recipes_.accents.end()) throw Error("no accent '" + composed.accent + "'");
    const InkBox ink = InkOf(glyph);
    // Centred on the ink, not on the advance; the raise is negative because y grows downwards.
    AddLines(glyph, accent->second, (ink.minX + ink.maxX) / 2, composed.high ? -kCapitalRaise : 0);
    return glyph;
  }

  Glyph Make(const JoinedGlyph& joined) {
    // Needs at least one base. The first gives the left edge, and the loop carries the right edge
    // along to the last.
    Glyph glyph = Base(joined.bases.front());
    for (std::size_t i = 1; i < joined.bases.size(); ++i) {
      const Glyph& next = Base(joined.bases[i]);
      // Spaced from ink to ink, whatever the side bearings: with ink ending at 20, a gap of 4 and
      // the next ink beginning at -6, dx is 30 and that ink starts at 24.
      const int dx = InkOf(glyph).maxX + X(joined.gap) - InkOf(next).minX;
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
      // x is mirrored within the advance, so the base's edges still fit. The cap line and the
      // baseline change places before dy is added.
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
    Glyph glyph = Moved(base, X(shifted.dx), shifted.dy);
    // Takes the base's edges, so that the ink moves inside an unchanged advance.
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
    // The descender's pixels are measured at the cap height's scale: 3 pixels, with 40 half units
    // over 10, make a margin of 12.
    const int capUnits = kBaseline - kCapLine;
    const int topMargin =
        static_cast<int>(std::lround(1.0 * font_.descenderPixels * capUnits / font_.capPixels));
    cell.top = kCapLine - topMargin;
    cell.bottom = kDescenderLine;
    cell.gapY = std::max(1, static_cast<int>(std::lround((cell.bottom - cell.top) / 10.0)));
    // The same distance as gapY, expressed in x units; max keeps both gaps at 1 or more however
    // small the cell.
    cell.gapX = std::max(1, static_cast<int>(std::lround(1.0 * cell.gapY * font_.widthDenominator /
                                                         font_.widthNumerator)));
    return cell;
  }

  // The references and the pointer are not owned; the caller's objects have to outlive the
  // builder.
  const StrokeFontDefinition& font_;
  const std::filesystem::path& hersheyDir_;
  const Recipes& recipes_;
  const PixelGlyphs* pixelGlyphs_;
  std::map<int, Glyph> glyphs_;
  // Storage behind the reference that Base returns for "dotless-i", which has no entry in glyphs_.
  Glyph dotlessI_;
  CellGeometry cell_;
};

}  // namespace

std::map<int, Glyph> BuildStrokeFont(const StrokeFontDefinition& font,
                                     const std::filesystem::path& hersheyDir,
                                     const Recipes& recipes, const PixelGlyphs* pixelGlyphs) {
  return FontBuilder(font, hersheyDir, recipes, pixelGlyphs).Build();
}

}  // namespace fontgen
