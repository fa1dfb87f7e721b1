/*
 * Words the list of a display's modes and says how each mode of a graphics driver comes out on it.
 * FitOf compares one picture with its planned showing and returns the kind of fit;
 * DisplayModesReport calls it for each driver mode and turns the result into a line of text. The
 * result depends on the arguments alone: no display is asked and no state is kept.
 */
#include "platform/host/DisplayModesReport.h"

#include <cstdio>

namespace host {
namespace {

std::string Size(int width, int height) {
  return std::to_string(width) + " x " + std::to_string(height);
}

std::string ModeText(const DisplayMode& mode) {
  std::string text = std::to_string(mode.width) + "x" + std::to_string(mode.height);
  if (mode.refreshHz > 0) text += " " + std::to_string(mode.refreshHz) + " Hz";
  return text;
}

}  // namespace

ModeFitting FitOf(PictureSize picture, const PictureShowing& showing) {
  // An empty picture would make the remainders below divide by zero; it gets the default fitting,
  // Stretched with factor 1.
  if (picture.width <= 0 || picture.height <= 0) return {};
  // Tested before the area, because a picture that fills the whole mode would pass the area test
  // as well and be called Centred.
  if (showing.mode.width == picture.width && showing.mode.height == picture.height) {
    return {ModeFit::Native, 1};
  }
  if (showing.areaWidth == picture.width && showing.areaHeight == picture.height) {
    return {ModeFit::Centred, 1};
  }
  // Both quotients must agree, or the pixels would not stay square: 320 x 200 in an area of 1280 x
  // 800 gives 4 and 4, so factor 4, while 1280 x 1000 gives 4 and 5 and counts as Stretched.
  const bool whole = showing.areaWidth % picture.width == 0 &&
                     showing.areaHeight % picture.height == 0 &&
                     showing.areaWidth / picture.width == showing.areaHeight / picture.height;
  if (whole) return {ModeFit::WholeFactor, showing.areaWidth / picture.width};
  return {ModeFit::Stretched, 1};
}

std::string DisplayModesReport(std::string_view driverName,
                               std::span<const PictureSize> driverModes,
                               const DisplayModes& modes) {
  std::string text = "Display " + modes.display + " offers:";
  for (std::size_t i = 0; i < modes.offered.size(); ++i) {
    // Indexes 0, 6, 12 and so on start a new line, so a row holds at most six modes.
    text += (i % 6 == 0 ? "\n  " : ", ") + ModeText(modes.offered[i]);
  }
  if (modes.offered.empty()) text += " no modes";
  if (!modes.note.empty()) text += "\n" + modes.note;
  text += "\nModes of the driver " + std::string(driverName) + " in full screen:\n";
  // The shorter of the two lists ends the loop, so neither is read past its end.
  for (std::size_t n = 0; n < driverModes.size() && n < modes.showings.size(); ++n) {
    // A 0 x 0 entry must be replaced before FitOf sees it, which would report it as stretched.
    const bool freeFormat = driverModes[n] == PictureSize{};
    const PictureSize picture = freeFormat ? modes.freeFormat : driverModes[n];
    const PictureShowing& showing = modes.showings[n];
    const ModeFitting fitting = FitOf(picture, showing);
    std::string how;
    switch (fitting.fit) {
      case ModeFit::Native:
        how = "native";
        break;
      case ModeFit::WholeFactor:
        how = "scaled " + std::to_string(fitting.factor) + " x in " + ModeText(showing.mode);
        break;
      case ModeFit::Stretched:
        how = "stretched to " + Size(showing.areaWidth, showing.areaHeight) + " in " +
              ModeText(showing.mode);
        break;
      case ModeFit::Centred:
        how = "1:1, centred in " + ModeText(showing.mode);
        break;
    }
    if (freeFormat) how += " (free format: the display's size)";
    char line[48];
    std::snprintf(line, sizeof line, "%4zu  %4d x %-4d  ", n + 1, picture.width, picture.height);
    text += line + how + "\n";
  }
  return text;
}

}  // namespace host
