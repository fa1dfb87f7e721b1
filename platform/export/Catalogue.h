#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/PictureSize.h"

namespace exporter {

// What a picture is drawn on: the graphics frame buffer or the 80 x 25 text screen (exported at
// its 720 x 400 image size).
enum class ScreenKind { Graphics, Text };

// One way of drawing a picture: the keys that reach it from the program's start and the size it
// is drawn in. Where the command line gives a mode the driver does not have, width and height
// are 0: the run then ends in the program's failure line.
struct PictureDrawing {
  std::string keys;  // key script, as --keys takes it
  int width = 0;
  int height = 0;
  int passWaitMs = 0;  // running pictures: the picture's own wait in each pass, before its key test
  // A free-format mode: square pixels at the display's size, which --aspect leaves as they are.
  bool freeFormat = false;
};

// A picture or screen of a program. `key` and `name` make up its file names
// (`<NN>-<key>-<name>-<W>x<H>.png`), so they hold lower-case letters, digits and '-' only.
struct CataloguePicture {
  std::string key;   // the keys in short: "alt-f3", "right-3" (Right three times), "start"
  std::string name;  // "combi", "colour-bars"
  ScreenKind kind = ScreenKind::Graphics;
  std::vector<PictureDrawing> drawings;  // one per resolution
  // A running picture loops until a key waits; it is exported as stills after some passes.
  bool running = false;
  int exitCode = 0;  // the exit code its run ends with once the keys are used up
};

// A key script's keys as a catalogue key: lower case, '+' and blanks as '-' ("Alt+F3" gives
// "alt-f3", "F2 Up" gives "f2-up").
inline std::string CatalogueKey(std::string_view keys) {
  std::string key;
  for (const char c : keys) {
    key += c == '+' || c == ' ' ? '-' : static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  return key;
}

// The pictures of a program for its command words, in catalogue order, with the free-format
// modes drawn at `freeFormat` (--size).
using CatalogueFunction = std::vector<CataloguePicture> (*)(std::span<const std::string> words,
                                                            host::PictureSize freeFormat);

}  // namespace exporter
