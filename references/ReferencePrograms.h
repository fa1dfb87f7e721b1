#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/export/Catalogue.h"
#include "platform/host/Screen.h"
#include "platform/run/HeadlessRun.h"

namespace references {

// A program on one command line whose every catalogue picture is held by a reference.
struct ReferenceProgram {
  std::string folder;  // "svga-4-5-6-7": the program and its words, as the table names it
  exporter::CatalogueFunction catalogue = nullptr;
  launcher::ProgramBody body;
  std::vector<std::string> words;
};

// vgatest, vgatest-de, svga and huepix on the command lines a workshop uses.
const std::vector<ReferenceProgram>& ReferencePrograms();

// One picture as drawn now.
struct DrawnPicture {
  std::string name;  // the export's file name without its catalogue index and extension
  int exitCode = 0;
  const host::Screen& screen;
};

// Draws every picture of the program's catalogue (running pictures as their stills) the way the
// export does, in catalogue order, and hands each to `visit` while its screen is still there.
// Throws std::runtime_error, before drawing, when two pictures of the run share a name.
void DrawReferencePictures(const ReferenceProgram& program,
                           const std::function<void(const DrawnPicture&)>& visit);

}  // namespace references
