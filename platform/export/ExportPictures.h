#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/export/Catalogue.h"
#include "platform/export/PictureForm.h"
#include "platform/host/HostOptions.h"
#include "platform/run/HeadlessRun.h"

namespace exporter {

inline constexpr int kExitNotAsCatalogued = 1;

struct ExportSetup {
  std::string program;             // the folder it writes into, under `folder`
  std::vector<std::string> words;  // the program's command words
  std::filesystem::path folder;    // --export=DIR
  PictureForm form;
  bool quiet = false;
  bool progressInPlace = false;  // stderr is a terminal: rewrite the progress line in place
  // Threads that draw the pictures and write their files; 0: one a core, at least 2; 1: none,
  // each picture is drawn and written before the next on the calling thread.
  int workers = 0;
  host::PictureSize freeFormat = host::kDefaultFreeFormatSize;  // --size
};

// Walks the program's catalogue: runs the program headless in-process for every picture, writes
// `<folder>/<program>/<NN>-<key>-<name>-<W>x<H>.png` (text screens also `.txt`) and the
// folder's contact sheet `index.html`, with a progress line on `err` unless quiet. Exit code 0
// when every picture was written or, as the catalogue foresaw, could not be drawn; 1 when a
// picture was not drawn as catalogued; 2 when the folder cannot be made; 3 when a file cannot
// be written; 130 or 143 after SIGINT or SIGTERM.
int ExportPictures(const ExportSetup& setup, CatalogueFunction catalogue,
                   const launcher::ProgramBody& body, std::ostream& err);

// Why these host options do not go together with --export, or the export's own options
// without it; empty when they do.
std::string ExportOptionsProblem(const host::HostOptions& options);

// The export's form from the host options.
PictureForm FormFromOptions(const host::HostOptions& options);

}  // namespace exporter
