#include "platform/export/ExportPictures.h"

#include <system_error>

#include "platform/export/ContactSheet.h"
#include "platform/export/ExportPlan.h"
#include "platform/export/ExportedPicture.h"
#include "platform/export/Manifest.h"
#include "platform/export/PictureFile.h"
#include "platform/export/PictureRun.h"
#include "platform/export/ProgressLine.h"
#include "platform/export/WorkerPool.h"
#include "platform/host/HostError.h"
#include "platform/host/StopSignal.h"
#include "platform/host/TextScreenImage.h"
#include "platform/launcher/run/ProgramRun.h"

namespace exporter {
namespace {

std::string SizeText(int width, int height) {
  return std::to_string(width) + "x" + std::to_string(height);
}

// Files of the folder's previous export, so that pictures of other command words do not stay.
void RemovePreviousExport(const std::filesystem::path& programFolder) {
  const std::optional<ProgramExport> previous = ReadManifest(programFolder);
  if (!previous) return;
  std::error_code ignored;
  for (const ExportedPicture& picture : previous->pictures) {
    if (!IsPlainFileName(picture.file)) continue;
    std::filesystem::path file = programFolder / picture.file;
    std::filesystem::remove(file, ignored);
    if (picture.planned.kind == ScreenKind::Text) {
      std::filesystem::remove(file.replace_extension(".txt"), ignored);
    }
  }
}

// Runs one planned picture; a failure of the run is kept in the result. A picture to be written
// gets its file name, and its screen is left in `screen`.
ExportedPicture RunOne(const PlannedPicture& planned, const std::string& stem,
                       const ExportSetup& setup, const launcher::ProgramBody& body, int& stopCode,
                       host::Screen& screen) {
  ExportedPicture exported;
  exported.planned = planned;
  PictureRunResult run = RunToPicture(body, setup.words, planned.keys, host::kDefaultPace);
  if (const int stop = host::PendingStopCode(); stop != 0) {
    stopCode = stop;
    return exported;
  }
  const bool drawable = planned.width > 0 && planned.height > 0;
  if (run.exitCode != planned.exitCode) {
    exported.failure = run.lastLine.empty()
                           ? "the program ended with exit code " + std::to_string(run.exitCode)
                           : run.lastLine;
    exported.expected = !drawable;
    return exported;
  }
  const bool text = run.screen.mode == host::VideoMode::Text;
  const ImageSize drawn = text ? ImageSize{host::kTextImageWidth, host::kTextImageHeight}
                               : ImageSize{run.screen.graphics.width, run.screen.graphics.height};
  if (!drawable || text != (planned.kind == ScreenKind::Text) ||
      drawn != ImageSize{planned.width, planned.height}) {
    exported.failure = "drawn as " + std::string(text ? "text screen " : "picture ") +
                       SizeText(drawn.width, drawn.height) + ", not as catalogued (" +
                       SizeText(planned.width, planned.height) + ")";
    exported.expected = false;
    return exported;
  }
  screen = std::move(run.screen);
  exported.file = stem + ".png";
  return exported;
}

}  // namespace

PictureForm FormFromOptions(const host::HostOptions& options) {
  return {options.exportRgb, options.scale.value_or(1), options.aspect};
}

std::string ExportOptionsProblem(const host::HostOptions& options) {
  if (!options.exportDir) {
    if (options.exportRgb) return "--export-rgb goes with --export";
    if (options.scale) return "--scale goes with --export";
    if (options.aspect) return "--aspect goes with --export";
    return {};
  }
  if (options.listModes) return "--export and --list-modes do not go together";
  if (!options.keysText.empty() || !options.keys.steps.empty()) {
    return "--export types its own keys; leave out --keys";
  }
  if (options.shots) return "--export writes its own pictures; leave out --shots";
  if (options.speakerLog) return "--export has no sound; leave out --speaker-log";
  return {};
}

int ExportPictures(const ExportSetup& setup, CatalogueFunction catalogue,
                   const launcher::ProgramBody& body, std::ostream& err) {
  if (catalogue == nullptr) {
    err << setup.program << ": this program has no pictures to export\n";
    return launcher::kExitBadCommandLine;
  }
  const std::vector<CataloguePicture> pictures = catalogue(setup.words);
  const std::vector<PlannedPicture> plan = PlanExport(pictures, host::kDefaultPace);
  const std::filesystem::path programFolder = setup.folder / setup.program;
  std::error_code error;
  std::filesystem::create_directories(programFolder, error);
  if (!std::filesystem::is_directory(programFolder)) {
    err << setup.program << ": cannot create the export folder " << programFolder.string() << '\n';
    return launcher::kExitBadCommandLine;
  }
  RemovePreviousExport(programFolder);

  ProgramExport exported{setup.program, {}, {}};
  for (const std::string& word : setup.words) {
    exported.words += (exported.words.empty() ? "" : " ") + word;
  }
  ProgressLine progress(err, setup.program, static_cast<int>(plan.size()), setup.quiet,
                        setup.progressInPlace);
  int stopCode = 0;
  // The files are encoded on worker threads while the next pictures are drawn. The list does
  // not grow beyond its reserve, so a worker's picture stays where it is.
  exported.pictures.reserve(plan.size());
  const int workers = setup.workers > 0 ? setup.workers : WorkerPool::DefaultWorkers();
  WorkerPool writers(workers, 2 * static_cast<std::size_t>(workers));
  try {
    for (const PlannedPicture& planned : plan) {
      progress.Show(static_cast<int>(exported.pictures.size()));
      const std::string stem = FileStem(planned, pictures.size());
      host::Screen drawn;
      ExportedPicture picture = RunOne(planned, stem, setup, body, stopCode, drawn);
      // A run cut short by a signal shows nothing; the list keeps what was written.
      if (stopCode != 0 || writers.Failed()) break;
      exported.pictures.push_back(std::move(picture));
      if (exported.pictures.back().file.empty()) continue;
      ExportedPicture* written = &exported.pictures.back();
      writers.Submit(
          [written, file = programFolder / stem, screen = std::move(drawn), form = setup.form] {
            written->written = WritePictureFiles(file, screen, form);
          });
    }
    writers.Finish();
    progress.Show(static_cast<int>(exported.pictures.size()));
    progress.End();
    WriteManifest(programFolder, exported);
    WriteContactSheet(setup.folder);
  } catch (const host::HostError& failure) {
    progress.End();
    err << setup.program << ": " << failure.what() << '\n';
    return launcher::kExitHostFailure;
  }
  if (stopCode != 0) return stopCode;

  int written = 0;
  int notDrawn = 0;
  bool asCatalogued = true;
  for (const ExportedPicture& picture : exported.pictures) {
    if (!picture.file.empty()) {
      ++written;
      continue;
    }
    ++notDrawn;
    if (!picture.expected) {
      asCatalogued = false;
      err << setup.program << ": " << FileStem(picture.planned, pictures.size()) << ": "
          << picture.failure << '\n';
    }
  }
  if (!setup.quiet) {
    err << setup.program << ": " << written << " pictures in " << programFolder.string();
    if (notDrawn > 0) err << ", " << notDrawn << " not drawn (see the contact sheet)";
    err << "; contact sheet " << (setup.folder / "index.html").string() << '\n';
  }
  return asCatalogued ? 0 : kExitNotAsCatalogued;
}

}  // namespace exporter
