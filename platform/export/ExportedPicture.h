#pragma once

#include <string>
#include <vector>

#include "platform/export/ExportPlan.h"
#include "platform/export/PictureForm.h"

namespace exporter {

// What became of one planned picture.
struct ExportedPicture {
  PlannedPicture planned;
  std::string file;      // the PNG's name in the program's folder; empty when not written
  ImageSize written;     // the PNG's size (scaled or stretched)
  std::string failure;   // why it was not written: the program's failure line
  bool expected = true;  // false when the catalogue said it would be drawn
};

// The export of one program into its folder.
struct ProgramExport {
  std::string program;  // the folder's name: vgatest, svga, ...
  std::string words;    // the command words, blank-separated
  std::vector<ExportedPicture> pictures;
};

}  // namespace exporter
