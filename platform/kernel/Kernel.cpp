#include "platform/kernel/Kernel.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <iterator>

#include "platform/kernel/DefaultPalettes.h"
#include "platform/kernel/Ellipse.h"
#include "platform/kernel/TextDrawing.h"
#include "platform/kernel/TextProbe.h"

namespace kernel {
namespace {

constexpr int kUserDriverBase = 10;  // driver numbers handed out by InstallUserDriver
// With the base of 10 this gives the driver numbers 10 to 19.
constexpr std::size_t kMaxUserDrivers = 10;
constexpr std::uintmax_t kMaxFontFileBytes = 64 * 1024;

// The 4-letter file names of the stroked font numbers.
constexpr std::string_view kFontFileNames[11] = {"",     "TRIP", "LITT", "SANS", "GOTH", "SCRI",
                                                 "SIMP", "TSCR", "LCOM", "EURO", "BOLD"};

// The form of std::equal with both ends also compares the lengths, so a name that is only the
// beginning of the other does not match. The casts matter because toupper is undefined for
// negative char values.
bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::toupper(static_cast<unsigned char>(x)) ==
           std::toupper(static_cast<unsigned char>(y));
  });
}

// The sum is formed in long long and then clamped, so INT_MAX + 1 stays INT_MAX instead of
// overflowing.
int SaturatingAdd(int a, int b) {
  const long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

// All of an opened regular file of at most kMaxFontFileBytes; nullopt when it is not one, cannot
// be read or grew beyond the bound since fstat.
std::optional<std::vector<std::uint8_t>> ReadSmallFile(int fd) {
  // The descriptor is examined rather than the path, so the file checked is the file read.
  struct stat opened {};
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_size < 0 ||
      static_cast<std::uintmax_t>(opened.st_size) > kMaxFontFileBytes) {
    return std::nullopt;
  }
  // One byte more than the bound: a file that grew after fstat fills that extra byte and is
  // refused below, where a buffer of exactly the bound would cut it short unnoticed.
  std::vector<std::uint8_t> bytes(kMaxFontFileBytes + 1);
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    // A read may deliver less than asked for, so the loop goes on until end of file (0) or a full
    // buffer; a read interrupted by a signal is simply repeated.
    const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    filled += static_cast<std::size_t>(got);
  }
  if (filled > kMaxFontFileBytes) return std::nullopt;
  bytes.resize(filled);
  return bytes;
}

// Opens the file once, without waiting (a FIFO or a device put there must not block the run),
// checks what was opened and reads it from the same descriptor.
std::optional<StrokeFont> ReadFontFile(const std::string& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  // The descriptor is closed before the result is looked at, so that neither outcome leaks it.
  const std::optional<std::vector<std::uint8_t>> bytes = ReadSmallFile(fd);
  ::close(fd);
  if (!bytes) return std::nullopt;
  return StrokeFont::FromImage(*bytes);
}

}  // namespace

// Only the references are kept, so the screen and the host must outlive the kernel.
Kernel::Kernel(host::Screen& screen, host::Host& host) : screen_(screen), host_(host) {}

// The file name is replaced only when one is given; a failure without a file leaves the earlier
// name in place for GraphErrorMsg.
void Kernel::Fail(int code, std::string_view fileName) {
  result_ = code;
  if (!fileName.empty()) errorFileName_ = std::string(fileName);
}

// Installing a known name again replaces only its callback: its number and any image registered
// for it stay. Numbers follow from the place in drivers_, so entries must not be removed or
// reordered; the third driver installed is number 12.
int Kernel::InstallUserDriver(std::string_view name, DetectCallback detect) {
  for (std::size_t i = 0; i < drivers_.size(); ++i) {
    if (SameName(drivers_[i].name, name)) {
      drivers_[i].detect = std::move(detect);
      result_ = grOk;
      return kUserDriverBase + static_cast<int>(i);
    }
  }
  // Checked after the search, so a driver already installed can still be updated when the table is
  // full.
  if (drivers_.size() >= kMaxUserDrivers || name.empty()) {
    Fail(grError);
    return grError;
  }
  drivers_.push_back({std::string(name), std::move(detect), nullptr});
  result_ = grOk;
  return kUserDriverBase + static_cast<int>(drivers_.size() - 1);
}

// Attaches the image to the driver already installed under the same name and returns its number;
// an image whose name is not installed is refused. The address is stored, not a copy, so the image
// must live as long as InitGraph may use it.
int Kernel::RegisterBGIdriver(const DriverImage& image) {
  if (!image.Valid()) {
    Fail(grInvalidDriver, std::string(image.name) + ".BGI");
    return grInvalidDriver;
  }
  for (std::size_t i = 0; i < drivers_.size(); ++i) {
    if (SameName(drivers_[i].name, image.name)) {
      drivers_[i].image = &image;
      return kUserDriverBase + static_cast<int>(i);
    }
  }
  Fail(grInvalidDriver, std::string(image.name) + ".BGI");
  return grInvalidDriver;
}

int Kernel::RegisterBGIfont(std::span<const std::uint8_t> image) {
  std::optional<StrokeFont> font = StrokeFont::FromImage(image);
  if (!font || font->Number() < 1 || font->Number() > 10) {
    Fail(grInvalidFont, std::string(StrokeFont::NameInImage(image)) + ".CHR");
    return grInvalidFont;
  }
  const int number = font->Number();
  SetFont(number, std::move(*font));
  return number;
}

void Kernel::InitGraph(std::int16_t& driver, std::int16_t& mode, std::string_view /*path*/) {
  const auto fail = [&](int code, std::string_view fileName = {}) {
    Fail(code, fileName);
    driver = static_cast<std::int16_t>(code);
    if (open_) CloseGraph();
  };
  InstalledDriver* chosen = nullptr;
  int chosenMode = mode;
  if (driver == 0) {
    if (drivers_.empty()) return fail(grNotDetected);
    chosen = &drivers_.back();
    chosenMode = chosen->detect ? chosen->detect() : static_cast<int>(grError);
  } else {
    const int index = driver - kUserDriverBase;
    if (index < 0 || index >= static_cast<int>(drivers_.size())) return fail(grNotDetected);
    chosen = &drivers_[static_cast<std::size_t>(index)];
  }
  if (chosen->image == nullptr) return fail(grFileNotFound, chosen->name + ".BGI");
  const DriverImage& image = *chosen->image;
  if (chosenMode < 1 || chosenMode > image.ModeCount()) return fail(grInvalidMode);

  // The free-format mode takes the host's size, held within the bounds whatever the host says.
  const bool freeFormat = image.modes[static_cast<std::size_t>(chosenMode - 1)].FreeFormat();
  const host::PictureSize size = freeFormat
                                     ? host::FreeFormatSizeWithin(host_.FreeFormatSize())
                                     : image.OpenedSize(chosenMode, host::kDefaultFreeFormatSize);
  host::FrameBuffer& frame = screen_.graphics;
  frame.width = size.width;
  frame.height = size.height;
  frame.colours = image.colours;
  const std::size_t pixels =
      static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height);
  // A frame that is blank already (ClearDevice before InitGraph) is only cut or extended with
  // blank pixels; otherwise it is cleared. The memory is reused either way (both keep the
  // capacity), so only a larger mode allocates.
  if (knownFrame_.Blank()) {
    frame.pixels.resize(pixels, 0);
  } else {
    frame.pixels.assign(pixels, 0);
  }
  frame.freeFormat = freeFormat;
  if (image.colours == 256) {
    frame.palette = DefaultPalette256();
  } else {
    frame.palette = {};
    std::copy(DefaultPalette16().begin(), DefaultPalette16().end(), frame.palette.begin());
  }
  knownFrame_.Uniform(0);
  filler_.Prepare(size.width, size.height);
  if (columnMask_.size() < static_cast<std::size_t>(size.width)) {
    columnMask_.assign(static_cast<std::size_t>(size.width), 0);
  }
  // The frame is the new mode's now, so is the state, even where the host cannot show it: a
  // colour of the mode before would be drawn as another than the one the frame is told of.
  ResetState();
  if (TextProbe* probe = CurrentTextProbe()) probe->NewScreen(size.width, size.height);
  screen_.mode = host::VideoMode::Graphics;
  open_ = true;
  if (!host_.ShowMode(screen_)) return fail(grNotDetected);
  result_ = grOk;
  driver = static_cast<std::int16_t>(kUserDriverBase + (chosen - drivers_.data()));
  mode = static_cast<std::int16_t>(chosenMode);
}

// Needs the frame's colour count, so it runs after the mode is set: drawing and filling start with
// colour 15 of 16, or 255 of 256.
void Kernel::ResetState() {
  state_ = DrawingState{};
  const int highest = screen_.graphics.colours - 1;
  state_.colour = highest;
  state_.fillColour = highest;
}

// Reading the result resets it, so a second call in a row returns grOk; callers needing it twice
// must keep it.
int Kernel::GraphResult() {
  const int result = result_;
  result_ = grOk;
  return result;
}

std::string Kernel::GraphErrorMsg(int code) const { return GraphErrorText(code, errorFileName_); }

// Leaves result_ alone, so that the code of a failed InitGraph outlasts the closing. Calling it
// again has no effect.
void Kernel::CloseGraph() {
  if (!open_) return;
  open_ = false;
  screen_.mode = host::VideoMode::Text;
  screen_.text = host::TextScreen{};
  host_.CloseGraphics();
  host_.ShowMode(screen_);
}

void Kernel::ClearDevice() {
  filler_.FrameChanged();
  if (!knownFrame_.Blank()) {
    std::fill(screen_.graphics.pixels.begin(), screen_.graphics.pixels.end(), std::uint8_t{0});
    knownFrame_.Uniform(0);
  }
  if (TextProbe* probe = CurrentTextProbe()) {
    probe->NewScreen(screen_.graphics.width, screen_.graphics.height);
  }
  state_.x = 0;
  state_.y = 0;
}

int Kernel::GetMaxX() const { return screen_.graphics.width - 1; }
int Kernel::GetMaxY() const { return screen_.graphics.height - 1; }

double Kernel::AspectFactor() const {
  // The width test avoids a division by zero while the frame has no size. Otherwise a 320 x 200
  // frame gives 4/3 * 200 / 320, about 0.83.
  if (screen_.graphics.freeFormat || screen_.graphics.width == 0) return 1.0;
  return 4.0 / 3.0 * screen_.graphics.height / screen_.graphics.width;
}

// Out-of-range colours wrap instead of failing: with 16 colours 17 becomes 1 and -1 becomes 15.
std::uint8_t Kernel::ColourByte(int colour) const {
  const int mask = screen_.graphics.colours == 256 ? 0xFF : 0x0F;
  return static_cast<std::uint8_t>(colour & mask);
}

Raster Kernel::DrawingRaster() {
  return DrawingRaster(static_cast<std::uint8_t>(state_.colour));  // held as a colour byte
}

// For drawing whose extent is not tracked: the colour may now be anywhere and the ground is
// unknown, so the next fill reads pixels and the next ClearDevice really clears. It must be called
// before each such drawing, even if clipping then leaves no pixel changed.
Raster Kernel::DrawingRaster(std::uint8_t colour) {
  knownFrame_.Forget();
  knownFrame_.PaintedAnywhere(colour);
  filler_.FrameChanged();
  return Raster(screen_.graphics);
}

void Kernel::DrawLine(long x1, long y1, long x2, long y2) {
  Raster raster = DrawingRaster();
  const std::uint8_t colour = ColourByte(state_.colour);
  if (state_.lineThickness != kThickWidth) return raster.ThinLine(x1, y1, x2, y2, colour);
  // Thick lines widen across their direction: up and down for flat lines, sideways for steep.
  const bool flat = std::labs(x2 - x1) >= std::labs(y2 - y1);
  // Three parallel thin lines, at offsets -1, 0 and 1, make the width of 3.
  for (long offset = -1; offset <= 1; ++offset) {
    if (flat) {
      raster.ThinLine(x1, y1 + offset, x2, y2 + offset, colour);
    } else {
      raster.ThinLine(x1 + offset, y1, x2 + offset, y2, colour);
    }
  }
}

void Kernel::MoveTo(int x, int y) {
  state_.x = x;
  state_.y = y;
}

void Kernel::LineTo(int x, int y) {
  DrawLine(state_.x, state_.y, x, y);
  MoveTo(x, y);
}

void Kernel::LineRel(int dx, int dy) {
  // Ends beyond the int range stop at its limits instead of wrapping to the other side.
  LineTo(SaturatingAdd(state_.x, dx), SaturatingAdd(state_.y, dy));
}

// Unlike LineTo, this neither uses nor moves the current position.
void Kernel::Line(int x1, int y1, int x2, int y2) { DrawLine(x1, y1, x2, y2); }

void Kernel::VerticalLineGroups(int firstX, int lit, int period, int groups, int y, int dy) {
  if (lit <= 0 || groups <= 0) return;
  // The columns are one colour and one length, so only which columns are lit matters, not their
  // order: the groups are taken left to right, and where they coincide (period 0) once.
  long long left = firstX;
  long long step = period;
  long long count = groups;
  const long long lastX = left + step * (count - 1) + (lit - 1);
  if (step < 0) {
    left += step * (count - 1);
    step = -step;
  } else if (step == 0) {
    count = 1;
    step = 1;
  }
  const long long endY = SaturatingAdd(y, dy);
  long long top = y;
  long long bottom = endY;
  long long width = lit;
  if (state_.lineThickness == kThickWidth) {
    // Thick columns widen sideways, a line of no height up and down.
    if (endY == y) {
      --top;
      ++bottom;
    } else {
      --left;
      width += 2;
    }
  }
  // Rows beyond the screen's are held just outside it, so that they fit the raster's long.
  const auto row = [](long long r) {
    return static_cast<long>(std::clamp<long long>(r, -1, INT_MAX));
  };
  Raster raster = DrawingRaster();
  raster.ColumnGroups(left, width, step, count, row(top), row(bottom), ColourByte(state_.colour),
                      columnMask_);
  MoveTo(static_cast<int>(std::clamp<long long>(lastX, INT_MIN, INT_MAX)), static_cast<int>(endY));
}

void Kernel::Rectangle(int x1, int y1, int x2, int y2) {
  if (state_.lineThickness != kThickWidth) {
    const std::uint8_t colour = ColourByte(state_.colour);
    const host::FrameBuffer& frame = screen_.graphics;
    const PixelBox box{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    // An outline wholly on the screen is remembered, for a fill of its inside that follows.
    const bool onScreen =
        box.left >= 0 && box.top >= 0 && box.right < frame.width && box.bottom < frame.height;
    filler_.FrameChanged();
    knownFrame_.Painted(colour, box);
    if (onScreen) {
      knownFrame_.Outline(box, colour);
    } else {
      knownFrame_.Forget();
    }
    Raster(screen_.graphics).Outline(x1, y1, x2, y2, colour);
    return;
  }
  DrawLine(x1, y1, x2, y1);
  DrawLine(x2, y1, x2, y2);
  DrawLine(x2, y2, x1, y2);
  DrawLine(x1, y2, x1, y1);
  // The thick sides widen inwards and outwards but leave the four outer corner pixels.
  Raster raster = DrawingRaster();
  const std::uint8_t colour = ColourByte(state_.colour);
  const long left = std::min(x1, x2) - 1L;
  const long right = std::max(x1, x2) + 1L;
  const long top = std::min(y1, y2) - 1L;
  const long bottom = std::max(y1, y2) + 1L;
  raster.Plot(left, top, colour);
  raster.Plot(right, top, colour);
  raster.Plot(left, bottom, colour);
  raster.Plot(right, bottom, colour);
}

void Kernel::Circle(int x, int y, int radius) {
  // A negative radius draws nothing and leaves the known frame as it was.
  if (radius < 0) return;
  constexpr long kMaxRadius = 32767;
  const long rx = std::min<long>(radius, kMaxRadius);
  // y radius = r * 4/3 * height / width, rounded; r on the square pixels of the free format
  const long long w = std::max(1, screen_.graphics.width);
  const long long h = screen_.graphics.height;
  // Numerator and divisor are doubled so that adding 3 * w, half the divisor, rounds to nearest:
  // radius 50 at 320 x 200 gives (80000 + 960) / 1920 = 42, for an exact 41.67.
  const long ry = screen_.graphics.freeFormat
                      ? rx
                      : static_cast<long>(std::min<long long>(
                            (rx * 4LL * h * 2 + 3 * w) / (3 * w * 2), kMaxRadius));
  Raster raster = DrawingRaster();
  const std::uint8_t colour = ColourByte(state_.colour);
  DrawEllipse(raster, x, y, rx, ry, colour);
  // A thick circle is three ellipses, one pixel inside and one outside the thin one.
  if (state_.lineThickness == kThickWidth) {
    DrawEllipse(raster, x, y, rx - 1, std::max(0L, ry - 1), colour);
    DrawEllipse(raster, x, y, rx + 1, ry + 1, colour);
  }
}

void Kernel::PutPixel(int x, int y, int colour) {
  const std::uint8_t colourByte = ColourByte(colour);
  // The pixel's own colour is reported, not the drawing colour; otherwise a later fill could take
  // this colour for absent.
  Raster raster = DrawingRaster(colourByte);
  raster.Plot(x, y, colourByte);
}

int Kernel::GetPixel(int x, int y) const {
  const host::FrameBuffer& frame = screen_.graphics;
  // Outside the frame the answer is 0, the same as for a pixel of colour 0.
  if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) return 0;
  return frame.At(x, y);
}

void Kernel::SetColor(int colour) { state_.colour = ColourByte(colour); }

void Kernel::SetLineStyle(int style, unsigned pattern, int thickness) {
  state_.lineStyle = style;
  state_.linePattern = pattern;
  // Only 3 selects thick lines; each other thickness becomes 1, so drawing code has just two cases
  // to tell apart.
  state_.lineThickness = thickness == kThickWidth ? kThickWidth : kNormalWidth;
}

void Kernel::SetFillStyle(int pattern, int colour) {
  state_.fillPattern = pattern;
  state_.fillColour = ColourByte(colour);
}

// Empty fill paints with the background colour; every other pattern is drawn solid.
std::uint8_t Kernel::FillColourByte() const {
  return ColourByte(state_.fillPattern == kEmptyFill ? state_.backgroundColour : state_.fillColour);
}

void Kernel::FloodFill(int x, int y, int border) {
  const std::uint8_t borderByte = ColourByte(border);
  const std::uint8_t fill = FillColourByte();
  if (const std::optional<PixelBox> inside = knownFrame_.FillableArea(x, y, borderByte)) {
    // The inside of the rectangle just drawn, on a plain ground: nothing to look at.
    filler_.FillBox(screen_.graphics, *inside, fill);
    knownFrame_.Drawn(*inside);
    knownFrame_.Painted(fill, *inside);
    return;
  }
  knownFrame_.Forget();
  knownFrame_.PaintedAnywhere(fill);
  filler_.Fill(screen_.graphics, x, y, borderByte, fill);
}

void Kernel::RectangleAndFill(int x1, int y1, int x2, int y2, int seedX, int seedY, int border) {
  const host::FrameBuffer& frame = screen_.graphics;
  const PixelBox box{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  const std::uint8_t borderByte = ColourByte(border);
  if (state_.lineThickness == kThickWidth || ColourByte(state_.colour) != borderByte ||
      box.left < 0 || box.top < 0 || box.right >= frame.width || box.bottom >= frame.height ||
      seedX <= box.left || seedX >= box.right || seedY <= box.top || seedY >= box.bottom) {
    Rectangle(x1, y1, x2, y2);
    return FloodFill(seedX, seedY, border);
  }
  // The outline is whole and of the border colour, so the fill stays inside it. Where the inside
  // holds only a ground colour other than the border colour, it need not be looked at; where
  // outline and inside hold only the border colour, nothing changes.
  if (knownFrame_.GroundOf(box) == borderByte) return filler_.FrameChanged();
  // Where no pixel inside has the border colour the fill takes the whole inside.
  const bool insideFree = knownFrame_.GroundOf(box.Inside()).value_or(borderByte) != borderByte ||
                          knownFrame_.Absent(borderByte, box.Inside());
  const std::uint8_t fill = FillColourByte();
  knownFrame_.Painted(borderByte, box);
  knownFrame_.Painted(fill, box);
  filler_.FrameChanged();
  filler_.FillRectangle(screen_.graphics, box.left, box.top, box.right, box.bottom, seedX, seedY,
                        borderByte, fill, insideFree);
  const bool wholeScreen = box.left == 0 && box.top == 0 && box.right == frame.width - 1 &&
                           box.bottom == frame.height - 1;
  if (insideFree && wholeScreen && fill == borderByte) {
    knownFrame_.Uniform(fill);
  } else {
    knownFrame_.Drawn(box);
  }
}

void Kernel::SetRGBPalette(int colour, int r, int g, int b) {
  // Colours outside the mode's range are ignored, not wrapped as drawing colours are. Components
  // keep their low 6 bits, so 63 stays and 64 becomes 0.
  if (colour < 0 || colour >= screen_.graphics.colours) return;
  screen_.graphics.palette[static_cast<std::size_t>(colour)] = {static_cast<std::uint8_t>(r & 63),
                                                                static_cast<std::uint8_t>(g & 63),
                                                                static_cast<std::uint8_t>(b & 63)};
}

// Null for font 0 and for a slot not loaded. The pointer leads into fonts_, so it must not be kept
// across a call that may replace that font.
const StrokeFont* Kernel::FontForText(int font) {
  if (font <= 0 || font > 10) return nullptr;
  return fonts_[static_cast<std::size_t>(font)] ? &*fonts_[static_cast<std::size_t>(font)]
                                                : nullptr;
}

// What was kept of the glyphs of an image before is not this one's.
void Kernel::SetFont(int number, StrokeFont font) {
  fonts_[static_cast<std::size_t>(number)] = std::move(font);
  textCaches_[static_cast<std::size_t>(number)].reset();
}

void Kernel::SetTextStyle(int font, int direction, int size) {
  state_.text.direction = direction == kVerticalText ? kVerticalText : kHorizontalText;
  state_.text.size = std::clamp(size, 0, 10);
  if (font < 0 || font > 10) {
    Fail(grInvalidFontNum);
    state_.text.font = 0;
    state_.text.size = 1;
    return;
  }
  state_.text.font = font;
  if (font == 0 || fonts_[static_cast<std::size_t>(font)]) return;
  // A font not registered is looked for as its file in the current directory.
  const std::string fileName = std::string(kFontFileNames[font]) + ".CHR";
  std::optional<StrokeFont> loaded = ReadFontFile(fileName);
  if (loaded && loaded->Number() == font) {
    SetFont(font, std::move(*loaded));
    return;
  }
  Fail(grFontNotFound, fileName);
  state_.text.font = 0;
  state_.text.size = 1;
}

void Kernel::SetUserCharSize(int multX, int divX, int multY, int divY) {
  // All four factors must be positive, or the style stays entirely as it was; this also keeps zero
  // out of the divisors.
  if (multX <= 0 || divX <= 0 || multY <= 0 || divY <= 0) return;
  state_.text.multX = multX;
  state_.text.divX = divX;
  state_.text.multY = multY;
  state_.text.divY = divY;
  // Size 0 is what makes the factors count; a later SetTextStyle with another size puts them out
  // of use without erasing them.
  state_.text.size = 0;
}

void Kernel::OutTextXY(int x, int y, std::string_view cp437) {
  Raster raster = DrawingRaster();
  const StrokeFont* font = FontForText(state_.text.font);
  TextCaches* caches = nullptr;
  if (font) {
    std::unique_ptr<TextCaches>& kept = textCaches_[static_cast<std::size_t>(font->Number())];
    if (!kept) kept = std::make_unique<TextCaches>();
    caches = kept.get();
  }
  DrawText(raster, state_.text, font, x, y, cp437, ColourByte(state_.colour), caches);
}

}  // namespace kernel
