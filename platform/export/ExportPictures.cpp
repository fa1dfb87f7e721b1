#include "platform/export/ExportPictures.h"

#include <deque>
#include <future>
#include <optional>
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
#include "platform/host/OutputFolder.h"
#include "platform/host/PrintableText.h"
#include "platform/host/StopSignal.h"
#include "platform/host/TextScreenImage.h"
#include "platform/run/ProgramRun.h"

namespace exporter {
namespace {

std::string SizeText(int width, int height) {
  return std::to_string(width) + "x" + std::to_string(height);
}

// The picture files of `exported` (a text picture's .txt too).
void RemovePictureFiles(const std::filesystem::path& programFolder, const ProgramExport& exported) {
  std::error_code ignored;
  for (const ExportedPicture& picture : exported.pictures) {
    if (!IsPlainFileName(picture.file)) continue;
    std::filesystem::path file = programFolder / picture.file;
    std::filesystem::remove(file, ignored);
    if (picture.planned.kind == ScreenKind::Text) {
      std::filesystem::remove(file.replace_extension(".txt"), ignored);
    }
  }
}

// Files of the folder's previous export, so that pictures of other command words do not stay.
// Its manifest goes first: should this export fail before it writes its own, no list names
// files that are gone.
void RemovePreviousExport(const std::filesystem::path& programFolder) {
  const std::optional<ProgramExport> previous = ReadManifest(programFolder);
  if (!previous) return;
  std::error_code ignored;
  std::filesystem::remove(programFolder / kManifestName, ignored);
  RemovePictureFiles(programFolder, *previous);
}

// Runs one planned picture and, when it was drawn as catalogued, writes its files; a failure
// of the run is kept in the result. Nothing when a stop signal cut the run short. Runs on a
// worker: each run has its own host, kernel and screen, and the screen is let go once written.
std::optional<ExportedPicture> DrawAndWrite(const PlannedPicture& planned, const std::string& stem,
                                            const ExportSetup& setup,
                                            const launcher::ProgramBody& body,
                                            const std::filesystem::path& programFolder) {
  ExportedPicture exported;
  exported.planned = planned;
  const PictureRunResult run =
      RunToPicture(body, setup.words, planned.keys, host::kDefaultPace, setup.freeFormat);
  if (host::PendingStopCode() != 0) return std::nullopt;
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
  exported.file = stem + ".png";
  exported.written = WritePictureFiles(programFolder / stem, run.screen, setup.form);
  return exported;
}

// Why a picture of the plan cannot be written in this form: libpng takes at most 1 000 000
// pixels a side.
std::string WrittenSizeProblem(const std::vector<PlannedPicture>& plan, const PictureForm& form) {
  constexpr int kMaxSide = 1'000'000;
  for (const PlannedPicture& planned : plan) {
    if (planned.width <= 0 || planned.height <= 0) continue;
    const ImageSize written =
        WrittenSize({planned.width, planned.height}, FormFor(form, planned.freeFormat));
    if (written.width > kMaxSide || written.height > kMaxSide) {
      return SizeText(planned.width, planned.height) + " would be written as " +
             SizeText(written.width, written.height) +
             ", over 1000000 pixels a side; choose a smaller --scale or --aspect";
    }
  }
  return {};
}

// Writes the manifest and then the contact sheet; the reasons when they failed, one a line.
// Pictures that no manifest lists are removed (the next export would not know to remove them),
// and so is a sheet that cannot be rewritten, so that none is left that links to removed
// pictures.
std::vector<std::string> WriteListAndSheet(const std::filesystem::path& folder,
                                           const std::filesystem::path& programFolder,
                                           const ProgramExport& exported) {
  std::vector<std::string> failures;
  try {
    WriteManifest(programFolder, exported);
  } catch (const host::HostError& failure) {
    failures.emplace_back(failure.what());
    RemovePictureFiles(programFolder, exported);
  }
  try {
    WriteContactSheet(folder);
  } catch (const host::HostError& failure) {
    failures.emplace_back(failure.what());
    std::error_code ignored;
    std::filesystem::remove(folder / kContactSheetName, ignored);
  }
  return failures;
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
  if (options.keysFile) return "--export types its own keys; leave out --keys-file";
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
  const std::vector<CataloguePicture> pictures = catalogue(setup.words, setup.freeFormat);
  const std::vector<PlannedPicture> plan = PlanExport(pictures, host::kDefaultPace);
  if (const std::string problem = WrittenSizeProblem(plan, setup.form); !problem.empty()) {
    err << setup.program << ": " << problem << " (see --help)\n";
    return launcher::kExitBadCommandLine;
  }
  const std::filesystem::path programFolder = setup.folder / setup.program;
  if (const std::string problem = host::MakeOutputFolder(programFolder, "export folder");
      !problem.empty()) {
    err << setup.program << ": " << problem << '\n';
    return launcher::kExitBadCommandLine;
  }
  RemovePreviousExport(programFolder);

  ProgramExport exported{setup.program, {}, {}};
  for (const std::string& word : setup.words) {
    exported.words += (exported.words.empty() ? "" : " ") + word;
  }
  ProgressLine progress(err, setup.program, static_cast<int>(plan.size()), setup.quiet,
                        setup.progressInPlace);
  // Pictures are drawn and written on the workers and taken back here in catalogue order. At
  // most `window` are out at a time; only the running ones hold a screen, and the window is wide
  // enough that a slow picture at its head does not leave the other workers idle. A stop signal
  // or a file that cannot be written stops the handing out; the pictures already out run to
  // their end, and of those only the written ones join the list, so that it holds exactly the
  // files in the folder.
  const int workers = setup.workers > 0 ? setup.workers : WorkerPool::DefaultWorkers();
  const std::size_t window = workers > 1 ? 8 * static_cast<std::size_t>(workers) : 1;
  std::deque<std::future<std::optional<ExportedPicture>>> out;
  int stopCode = 0;
  std::string writeFailure;
  bool stopping = false;
  std::size_t next = 0;
  WorkerPool pool(workers);
  progress.Show(0);
  for (;;) {
    if (const int stop = host::PendingStopCode(); stop != 0 && stopCode == 0) {
      stopCode = stop;
      stopping = true;
    }
    for (; !stopping && next < plan.size() && out.size() < window; ++next) {
      out.push_back(
          pool.Submit([&, &planned = plan[next], stem = FileStem(plan[next], pictures.size())] {
            return DrawAndWrite(planned, stem, setup, body, programFolder);
          }));
    }
    if (out.empty()) break;
    std::future<std::optional<ExportedPicture>> oldest = std::move(out.front());
    out.pop_front();
    try {
      std::optional<ExportedPicture> picture = oldest.get();
      if (picture && (!stopping || !picture->file.empty())) {
        exported.pictures.push_back(std::move(*picture));
      }
    } catch (const host::WriteInterrupted&) {
      stopping = true;  // an urgent stop: the signal's code is taken above
    } catch (const host::HostError& failure) {
      if (writeFailure.empty()) writeFailure = failure.what();
      stopping = true;
    }
    progress.Show(static_cast<int>(exported.pictures.size()));
  }
  progress.End();
  // Also after a failure: the list and the sheet show exactly the pictures that were written.
  std::vector<std::string> failures = WriteListAndSheet(setup.folder, programFolder, exported);
  if (!writeFailure.empty()) failures.insert(failures.begin(), writeFailure);
  if (!failures.empty()) {
    for (const std::string& line : failures) err << setup.program << ": " << line << '\n';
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
    err << setup.program << ": " << written << " pictures in "
        << host::PrintableText(programFolder.string());
    if (notDrawn > 0) err << ", " << notDrawn << " not drawn (see the contact sheet)";
    err << "; contact sheet " << host::PrintableText((setup.folder / kContactSheetName).string())
        << '\n';
  }
  return asCatalogued ? 0 : kExitNotAsCatalogued;
}

}  // namespace exporter
