// font_sheet: draws every font with all CP437 codes 32..254 at a few sizes, sample lines and
// the start picture's logo into PNG files, for looking at the fonts.
//
//   font_sheet OUTPUT_FOLDER

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/fonts/FontImages.h"
#include "platform/host/Cp437.h"
#include "platform/host/testing/FakeHost.h"
#include "platform/kernel/Kernel.h"
#include "platform/kernel/TextDrawing.h"

namespace {

using kernel::StrokeFont;
using kernel::TextStyle;

// Indexes into the palette that Paper sets up: black text, light grey guide lines and a white
// ground.
constexpr std::uint8_t kInk = 0;
constexpr std::uint8_t kGuide = 7;
constexpr std::uint8_t kPaper = 15;

// Writes the frame as a PNG with 16 palette colours. Returns false when the file can't be opened,
// when libpng reports an error, or when closing fails.
bool WritePng(const std::filesystem::path& file, const host::FrameBuffer& frame) {
  FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // With no error handlers given, libpng reports an error by jumping back to this point, where
  // setjmp then returns nonzero. The structs and the file are released here because the jump skips
  // the normal ending.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(out);
    return false;
  }
  png_init_io(png, out);
  // At 8 bits per palette pixel one byte is one index, so rows of frame.pixels can be handed over
  // without conversion.
  png_set_IHDR(png, info, static_cast<png_uint_32>(frame.width),
               static_cast<png_uint_32>(frame.height), 8, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> palette(16);
  for (std::size_t i = 0; i < palette.size(); ++i) {
    palette[i] = {host::To8Bit(frame.palette[i].r), host::To8Bit(frame.palette[i].g),
                  host::To8Bit(frame.palette[i].b)};
  }
  // The palette must be set before png_write_info, which writes the chunks that come ahead of the
  // image rows.
  png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  png_write_info(png, info);
  for (int y = 0; y < frame.height; ++y) {
    png_write_row(png, frame.pixels.data() +
                           static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width));
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Buffered bytes may reach the disk only at this close, so a full disk can show up here and has
  // to count as a failure.
  return std::fclose(out) == 0;
}

host::FrameBuffer Paper(int width, int height) {
  host::FrameBuffer frame;
  frame.width = width;
  frame.height = height;
  frame.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kPaper);
  // The 16 standard colours with components from 0 to 63. WritePng widens them to 8 bits.
  const host::Rgb6 colours[16] = {{0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},
                                  {42, 0, 0},   {42, 0, 42},  {42, 21, 0},  {42, 42, 42},
                                  {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
                                  {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63}};
  for (std::size_t i = 0; i < 16; ++i) frame.palette[i] = colours[i];
  return frame;
}

struct Font {
  const char* label;
  // A refused image also leaves this empty, so main checks the fonts first; otherwise such a font
  // would be drawn as font 0 under the wrong label.
  std::optional<StrokeFont> stroked;  // none: font 0
};

// One block: codes 32..254 in rows of 32, each in a cell, with its top line and baseline shown.
int DrawCodeTable(host::FrameBuffer& frame, const Font& font, const TextStyle& style, int top) {
  kernel::Raster raster(frame);
  const StrokeFont* stroked = font.stroked ? &*font.stroked : nullptr;
  const int height = kernel::TextHeight(style, stroked);
  // W and 0 stand in for the widest characters, and 6 pixels keep neighbours apart. main repeats
  // this formula to size the frame, so the two have to change together.
  const int width =
      std::max(kernel::TextWidth(style, stroked, "W"), kernel::TextWidth(style, stroked, "0")) + 6;
  std::string label = std::string(font.label) + " size " + std::to_string(style.size);
  // Size 0 means that the style scales by its multX/divX and multY/divY ratios, so the label shows
  // those numbers.
  if (style.size == 0) {
    label += " (" + std::to_string(style.multX) + ", " + std::to_string(style.divX) + ", " +
             std::to_string(style.multY) + ", " + std::to_string(style.divY) + ")";
  }
  if (style.direction == kernel::kVerticalText) label += " turned";
  // The label is in font 0 with the default style, so it stays readable whatever font and size the
  // block shows.
  kernel::DrawText(raster, TextStyle{}, nullptr, 4, top, label, kInk);
  top += 12;
  for (int row = 0; row < 7; ++row) {
    const int y = top + row * (height + 6);
    // The guide goes in before the row's characters, so their ink lies over it.
    raster.HorizontalSpan(0, frame.width - 1, y, kGuide);
    for (int column = 0; column < 32; ++column) {
      const int code = 32 + row * 32 + column;
      // Seven rows of 32 would reach code 255, one past the last code of the fonts; the final cell
      // stays blank.
      if (code > 254) break;
      const char text[1] = {static_cast<char>(code)};
      // The array has no terminating zero, so the view is given its length of 1.
      kernel::DrawText(raster, style, stroked, 4 + column * width, y, std::string_view(text, 1),
                       kInk);
    }
  }
  // With a text height of 10, the rows take 7 * 16 = 112 pixels, and 8 more separate the next
  // block.
  return top + 7 * (height + 6) + 8;
}

int DrawSamples(host::FrameBuffer& frame, const Font& font, TextStyle style, int top) {
  kernel::Raster raster(frame);
  const StrokeFont* stroked = font.stroked ? &*font.stroked : nullptr;
  const char* lines[] = {
      "Höhere Auflösungen können von VGA-Karten mit 512KB, 1MB o. 2MB",
      "ÄÖÜ äöü ß Straße Größe Maß  àáâåçéèêëïîìñ ÇÉÑÅÆæ ¢£¥ƒ ¿¡ «» ⌂ ½ ¼ ª º ⌐ ¬ ₧",
      "αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■  ░░▒▒▓▓██▄▄▌▐▀▀",
      "╔═╦═╗ ┌─┬─┐ ╒═╤═╕ ╓─╥─╖ ░░▒▒▓▓██▄▄▌▐▀▀",
      "║ ║ ║ │ │ │ │ │ │ ║ ║ ║ ░░▒▒▓▓██▄▄▌▐▀▀",
      "╠═╬═╣ ├─┼─┤ ╞═╪═╡ ╟─╫─╢",
      "║ ║ ║ │ │ │ │ │ │ ║ ║ ║",
      "╚═╩═╝ └─┴─┘ ╘═╧═╛ ╙─╨─╜",
  };
  // The sample lines are drawn level even for a turned style; the turned text gets its own part
  // below.
  TextStyle flat = style;
  flat.direction = kernel::kHorizontalText;
  const int height = kernel::TextHeight(flat, stroked);
  for (const char* line : lines) {
    kernel::DrawText(raster, flat, stroked, 4, top, host::Utf8ToCp437(line), kInk);
    // Lines follow at exactly the text height, with no gap, so that frame characters of
    // neighbouring lines can meet.
    top += height;
  }
  if (style.direction != kernel::kVerticalText) return top + 8;
  // Turned: every code in columns of 32, read bottom to top.
  top += 8;
  int bottom = top;
  for (int column = 0; column < 7; ++column) {
    std::string codes;
    // Each column takes 32 codes, from 32 + 32 * column. The last one starts at 224 and stops at
    // 254, so it holds 31.
    for (int code = 32 + 32 * column; code < 64 + 32 * column && code <= 254; ++code)
      codes.push_back(static_cast<char>(code));
    kernel::DrawText(raster, style, stroked, 4 + column * (height + 8), top, codes, kInk);
    // For turned text the width runs down the screen, so the longest column decides where this
    // block ends.
    bottom = std::max(bottom, top + kernel::TextWidth(style, stroked, codes) + 2);
  }
  return bottom + 8;
}

// The logo of the start picture, drawn through the kernel as the program draws it.
bool WriteLogo(const std::filesystem::path& file) {
  host::Screen screen;
  host::testing::FakeHost host;
  kernel::Kernel k(screen, host);
  // The driver and its detection function are put in place before InitGraph. Driver 0 is the BGI
  // request for detection, and the function answers with mode 4.
  k.InstallUserDriver("OAK16", [] { return std::int16_t{4}; });
  k.RegisterBGIdriver(kernel::Oak16Driver());
  std::int16_t driver = 0;
  std::int16_t mode = 0;
  k.InitGraph(driver, mode, "");
  // Font 1 is left out on purpose until further down, where the fallback to font 0 is shown first.
  k.RegisterBGIfont(fonts::EuroImage());
  k.RegisterBGIfont(fonts::SmallImage());
  k.SetColor(7);
  // A flood fill runs until it meets its border colour, so each area first gets a closed rectangle
  // in the same colour as its fill. The areas are filled from the outside in, and the lettering
  // comes afterwards, on the finished ground.
  k.Rectangle(0, 0, 639, 479);
  k.SetFillStyle(1, 7);
  k.FloodFill(1, 1, 7);
  k.SetColor(0);
  k.Rectangle(165, 116, 473, 200);
  k.SetFillStyle(1, 0);
  k.FloodFill(194, 120, 0);
  k.SetColor(14);
  k.Rectangle(170, 171, 468, 197);
  k.SetFillStyle(1, 14);
  k.FloodFill(194, 174, 14);
  k.SetTextStyle(9, 0, 6);
  // The ratios replace the size 6 just set: twice the width and three quarters of the height.
  k.SetUserCharSize(2, 1, 3, 4);
  // Sixteen copies, shifted by up to 3 pixels in x and in y, thicken the thin strokes into heavy
  // letters.
  for (int y : {120, 121, 119, 118}) {
    for (int x = 187; x <= 190; ++x) k.OutTextXY(x, y, "TARVO");
  }
  k.SetTextStyle(2, 0, 1);
  k.SetUserCharSize(5, 1, 2, 1);
  k.SetColor(0);
  // The same method with nine copies, shifted by up to 2 pixels each way.
  for (int y = 172; y <= 174; ++y) {
    for (int x = 183; x <= 185; ++x) k.OutTextXY(x, y, "ELECTRON");
    for (int x = 437; x <= 439; ++x) k.OutTextXY(x, y, "C");
  }
  // Four neighbouring lines make one upright bar, 4 pixels wide.
  for (int x = 425; x <= 428; ++x) k.Line(x, 192, x, 177);
  k.SetTextStyle(2, 0, 6);
  k.SetColor(1);
  k.OutTextXY(
      10, 10,
      host::Utf8ToCp437("stellt werden. Servicearbeiten, wie Einstellung des Focus, Konver-,"));
  k.OutTextXY(10, 25,
              host::Utf8ToCp437("Höhere Auflösungen können von VGA-Karten mit 512KB, 1MB o. 2MB"));
  k.SetTextStyle(2, 0, 5);
  k.OutTextXY(
      10, 45,
      host::Utf8ToCp437(
          "Bei einigen VGA-Karten (billig OEM Versionen) werden vereinzelt Modis nicht unter-"));
  k.SetTextStyle(1, 0, 4);
  // In BGI, reading GraphResult also clears it, so the error from the unregistered font doesn't
  // linger.
  k.GraphResult();
  k.SetColor(15);
  k.OutTextXY(45, 385, "Font 1 is not registered here: this line comes in font 0.");
  k.RegisterBGIfont(fonts::TriplexImage());
  // The style is set again because the earlier call came before font 1 was registered.
  k.SetTextStyle(1, 0, 4);
  // A black copy 3 pixels to the left and 3 lower goes first, so the white text on top appears to
  // cast a shadow.
  k.SetColor(0);
  k.OutTextXY(47, 245, "Testprogramm");
  k.SetColor(15);
  k.OutTextXY(50, 242, "Testprogramm");
  k.SetColor(4);
  k.SetTextStyle(2, 1, 5);
  // Four turned words stand 40 pixels apart, at x = 500, 540, 580 and 620.
  for (int i = 0; i < 4; ++i) k.OutTextXY(500 + 40 * i, 215, i % 2 ? "lightgreen" : "lightmagenta");
  return WritePng(file, k.Frame());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: font_sheet OUTPUT_FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  std::vector<Font> fonts;
  // The order matters: Sheet::font is an index into this list.
  fonts.push_back({"font 0", std::nullopt});
  fonts.push_back({"TRIP", StrokeFont::FromImage(fonts::TriplexImage())});
  fonts.push_back({"LITT", StrokeFont::FromImage(fonts::SmallImage())});
  fonts.push_back({"SANS", StrokeFont::FromImage(fonts::SansSerifImage())});
  fonts.push_back({"EURO", StrokeFont::FromImage(fonts::EuroImage())});
  for (const Font& font : fonts) {
    // The first entry is font 0 and has no strokes by design; in the others an empty font means a
    // refused image.
    if (&font != &fonts.front() && !font.stroked) {
      std::cerr << "font_sheet: image of " << font.label << " not accepted\n";
      return 1;
    }
  }
  // Each font at every size the programs pass (font 0 and SANS, which no text uses, at 1 and 4).
  struct Sheet {
    std::size_t font;
    TextStyle style;
    const char* file;
  };
  const auto sized = [](int size, int direction = kernel::kHorizontalText) {
    TextStyle style;
    style.size = size;
    style.direction = direction;
    return style;
  };
  const auto user = [](int mx, int dx, int my, int dy) {
    TextStyle style;
    style.size = 0;
    style.multX = mx;
    style.divX = dx;
    style.multY = my;
    style.divY = dy;
    return style;
  };
  const Sheet sheets[] = {
      {0, sized(1), "font0-1"},
      {1, sized(4), "TRIP-4"},
      {1, sized(5), "TRIP-5"},
      {2, sized(1), "LITT-1"},
      {2, sized(4), "LITT-4"},
      {2, sized(5), "LITT-5"},
      {2, sized(5, kernel::kVerticalText), "LITT-5-turned"},
      {2, sized(6), "LITT-6"},
      {2, sized(7), "LITT-7"},
      {2, sized(9), "LITT-9"},
      {2, user(5, 1, 2, 1), "LITT-user-5-1-2-1"},
      {3, sized(4), "SANS-4"},
      {4, sized(6), "EURO-6"},
      {4, user(2, 1, 3, 4), "EURO-user-2-1-3-4"},
  };
  bool ok = true;
  for (const Sheet& sheet : sheets) {
    const Font& font = fonts[sheet.font];
    const StrokeFont* stroked = font.stroked ? &*font.stroked : nullptr;
    TextStyle flat = sheet.style;
    flat.direction = kernel::kHorizontalText;
    const int cell =
        std::max(kernel::TextWidth(flat, stroked, "W"), kernel::TextWidth(flat, stroked, "0")) + 6;
    // The code table starts at x = 4, so 8 pixels cover both margins. A cell of 30 needs 8 + 32 *
    // 30 = 968 pixels; narrow cells get 640, leaving room for the sample lines.
    const int width = std::max(640, 8 + 32 * cell);
    // The height isn't known until everything is drawn, so the frame starts very tall and is cut
    // to the used part below. Rows are stored one after another, so cutting the tail keeps the
    // upper picture intact.
    host::FrameBuffer frame = Paper(width, 8000);
    int top = DrawCodeTable(frame, font, flat, 4);
    top = DrawSamples(frame, font, sheet.style, top);
    frame.height = std::min(top, frame.height);
    frame.pixels.resize(static_cast<std::size_t>(frame.width) *
                        static_cast<std::size_t>(frame.height));
    // WritePng stands before the && so that it still runs after an earlier failure: one bad file
    // doesn't keep the others from being written.
    ok = WritePng(folder / (std::string(sheet.file) + ".png"), frame) && ok;
  }
  ok = WriteLogo(folder / "logo.png") && ok;
  return ok ? 0 : 1;
}
