#pragma once

#include <array>
#include <span>
#include <string_view>

namespace vgatest {

// One line of a text screen: where it stands, its colour and its text.
struct PlacedLine {
  int x;
  int y;
  int colour;
  std::string_view text;
};

// A line placed at a height only; x, colour and size come from the screen that draws it.
struct LineAt {
  int y;
  std::string_view text;
};

// A key's label on the menu screen: where it stands, its colour, and its text in each build.
struct MenuLabel {
  int x;
  int y;
  int colour;
  std::string_view english;
  std::string_view german;
};

// Everything in which the English and the German build differ: texts and a few text positions.
struct BuildTexts {
  // Closing text of ExitToDos, six lines.
  std::array<std::string_view, 6> closingLines;

  // Start picture: the six lines of the text box (y = 385, 400, ..., 460) and the continue line.
  std::array<std::string_view, 6> startBoxLines;
  std::string_view startContinueLine;
  int startContinueX;

  // Help screen lines (x = 10 for all), in drawing order.
  std::span<const PlacedLine> helpLines;

  // Menu: the copyright title, which of the picture table's key labels the build shows, the
  // maker's address, the version line and the two lines of order information.
  std::string_view menuCopyrightLine;
  std::string_view MenuLabel::*menuLabel;
  std::string_view makerStreetLine;
  std::string_view makerTownLine;
  std::string_view versionLine;
  std::array<std::string_view, 2> orderLines;

  // Info screen.
  std::string_view infoTitle;
  std::string_view infoSubtitle;
  std::string_view driverCreditLine;
  std::string_view authorCopyrightLine;
  std::string_view infoContinueLine;
  int infoContinueX;
  std::span<const LineAt> copyingNotice;  // x = 120
  std::array<std::string_view, 3> legalNotice;

  // Labels of the basic adjustment pictures.
  std::string_view white100Label;
  std::string_view white80Label;
  std::string_view blackLabel;
  std::string_view highVoltageLabel;
  std::string_view greenWord;
  std::string_view redWord;
  std::string_view blueWord;

  // Labels of the resolution pictures: 320 x 200, 640 x 200, 640 x 350, 640 x 480.
  std::array<std::string_view, 4> resolutionLabels;
};

const BuildTexts& EnglishTexts();
const BuildTexts& GermanTexts();

}  // namespace vgatest
