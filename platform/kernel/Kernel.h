#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/Host.h"
#include "platform/host/Screen.h"
#include "platform/kernel/DriverImage.h"
#include "platform/kernel/FloodFill.h"
#include "platform/kernel/GraphErrors.h"
#include "platform/kernel/KnownFrame.h"
#include "platform/kernel/Raster.h"
#include "platform/kernel/StrokeFont.h"
#include "platform/kernel/TextCaches.h"
#include "platform/kernel/TextStyle.h"

namespace kernel {

using DetectCallback = std::function<std::int16_t()>;

inline constexpr int kSolidLine = 0;
inline constexpr int kNormalWidth = 1;
inline constexpr int kThickWidth = 3;
inline constexpr int kEmptyFill = 0;
inline constexpr int kSolidFill = 1;

// Drawing state that InitGraph resets.
struct DrawingState {
  int colour = 15;
  int backgroundColour = 0;
  int fillPattern = kSolidFill;
  int fillColour = 15;
  int lineStyle = kSolidLine;
  unsigned linePattern = 0xFFFF;
  int lineThickness = kNormalWidth;
  TextStyle text;
  int x = 0;
  int y = 0;
};

// The software graphics kernel: user display drivers with a detect callback, fonts registered
// from memory, an indexed frame buffer with palette, clipped drawing, flood fill and stroked
// text, and error codes with their texts. The setup calls are virtual so that tests can make
// them fail.
class Kernel {
 public:
  Kernel(host::Screen& screen, host::Host& host);
  virtual ~Kernel() = default;
  Kernel(const Kernel&) = delete;
  Kernel& operator=(const Kernel&) = delete;

  // Drivers, fonts, opening and errors
  virtual int InstallUserDriver(std::string_view name, DetectCallback detect);
  virtual int RegisterBGIdriver(const DriverImage& image);
  virtual int RegisterBGIfont(std::span<const std::uint8_t> image);
  virtual void InitGraph(std::int16_t& driver, std::int16_t& mode, std::string_view path);
  int GraphResult();
  std::string GraphErrorMsg(int code) const;
  void CloseGraph();
  void ClearDevice();
  int GetMaxX() const;
  int GetMaxY() const;

  // Lines and shapes, in the drawing colour and line style
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void LineRel(int dx, int dy);
  void Line(int x1, int y1, int x2, int y2);
  // The same as MoveTo (x, y), LineRel (0, dy) for x = firstX + period * g + j, g = 0 ..
  // groups - 1, j = 0 .. lit - 1, in that order: groups of `lit` columns every `period` pixels.
  // The columns are counted without overflow (those beyond the int range lie off the screen) and
  // the end position's x is held within it. Drawn row by row, in time bounded by the screen.
  void VerticalLineGroups(int firstX, int lit, int period, int groups, int y, int dy);
  void Rectangle(int x1, int y1, int x2, int y2);
  void Circle(int x, int y, int radius);
  void PutPixel(int x, int y, int colour);
  void SetColor(int colour);
  void SetLineStyle(int style, unsigned pattern, int thickness);

  // Fill and palette
  void SetFillStyle(int pattern, int colour);
  void FloodFill(int x, int y, int border);
  // The same as Rectangle (x1, y1, x2, y2), FloodFill (seedX, seedY, border). Where the outline
  // is thin, on the screen and of the border colour and the seed lies inside it, outline and
  // inside are written row by row in one pass, about twice as fast as the two calls.
  void RectangleAndFill(int x1, int y1, int x2, int y2, int seedX, int seedY, int border);
  void SetRGBPalette(int colour, int r, int g, int b);

  // Text
  void SetTextStyle(int font, int direction, int size);
  void SetUserCharSize(int multX, int divX, int multY, int divY);
  void OutTextXY(int x, int y, std::string_view cp437);

  // Inspection, for hosts and tests
  bool GraphicsOpen() const { return open_; }
  int GetPixel(int x, int y) const;
  const DrawingState& State() const { return state_; }
  const host::FrameBuffer& Frame() const { return screen_.graphics; }
  // 4/3 x height / width, the shape of a picture spread over a 4:3 screen; 1 in the
  // free-format modes, which are shown one to one on square pixels.
  double AspectFactor() const;

 protected:
  // Records a failure for GraphResult; `fileName` fills the "(...)" of the file errors.
  void Fail(int code, std::string_view fileName = {});

 private:
  struct InstalledDriver {
    std::string name;
    DetectCallback detect;
    const DriverImage* image = nullptr;
  };

  void ResetState();
  // A Raster on the frame for a drawing call; what the frame holds is no longer known.
  Raster DrawingRaster();
  // The same for drawing in `colour` rather than the drawing colour.
  Raster DrawingRaster(std::uint8_t colour);
  void DrawLine(long x1, long y1, long x2, long y2);
  std::uint8_t FillColourByte() const;
  const StrokeFont* FontForText(int font);
  void SetFont(int number, StrokeFont font);
  std::uint8_t ColourByte(int colour) const;

  host::Screen& screen_;
  host::Host& host_;
  std::vector<InstalledDriver> drivers_;
  std::array<std::optional<StrokeFont>, 11> fonts_;
  // What text drawing keeps of each stroked font's glyphs and texts, made at its first text and
  // dropped when its image is replaced.
  std::array<std::unique_ptr<TextCaches>, 11> textCaches_;
  int result_ = grOk;
  std::string errorFileName_;
  bool open_ = false;
  // Blank since InitGraph or ClearDevice, so that the ClearDevice that follows InitGraph in most
  // pictures does not write the frame a second time; then what rectangles and fills drew.
  KnownFrame knownFrame_;
  DrawingState state_;
  FloodFiller filler_;
  std::vector<std::uint8_t> columnMask_;  // VerticalLineGroups' scratch row
};

}  // namespace kernel
