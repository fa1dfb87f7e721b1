#pragma once

#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "huepix/HuePix.h"
#include "huepix/PictureCatalogue.h"
#include "platform/export/Manifest.h"
#include "platform/launcher/RunProgram.h"
#include "svga/PictureCatalogue.h"
#include "svga/Svga.h"
#include "vgatest/PictureCatalogue.h"
#include "vgatest/VgaTest.h"

namespace exporter::testing {

struct Program {
  launcher::ProgramInfo info;
  launcher::ProgramBody body;
};

// The static is built on the first call and then shared, so the reference stays valid for later
// tests.
inline const Program& Vgatest() {
  static const Program program{{"vgatest", "", vgatest::PictureCatalogue},
                               [](kernel::Kernel& k, console::Console& c) {
                                 // Every run of the body makes a new program object, so no state
                                 // in it carries over between pictures.
                                 vgatest::VgaTest(k, c, vgatest::EnglishTexts()).Run();
                               }};
  return program;
}

inline const Program& Svga() {
  static const Program program{
      {"svga", "", svga::PictureCatalogue},
      [](kernel::Kernel& k, console::Console& c) { svga::Svga(k, c).Run(); }};
  return program;
}

inline const Program& Huepix() {
  static const Program program{
      {"huepix", "", huepix::PictureCatalogue},
      [](kernel::Kernel& k, console::Console& c) { huepix::HuePix(k, c).Run(); }};
  return program;
}

struct LauncherRun {
  int exitCode = 0;
  std::string out;
  std::string err;
};

// The program's main on these words (host options and program words).
inline LauncherRun Launch(const Program& program, const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = launcher::RunProgram(args, program.info, program.body, out, err);
  return {code, out.str(), err.str()};
}

// The picture of the export with this name (PictureName, without the catalogue index), or
// nullptr: what a test looks for, so that inserting a picture changes no other test's names.
inline const ExportedPicture* FindPicture(const ProgramExport& exported, std::string_view name) {
  for (const ExportedPicture& picture : exported.pictures) {
    if (PictureName(picture.planned) == name) return &picture;
  }
  return nullptr;
}

// Exports quietly into `folder` and returns what the program's manifest says.
inline ProgramExport ExportInto(const Program& program, const std::filesystem::path& folder,
                                std::vector<std::string> args) {
  args.insert(args.begin(), {"--export=" + folder.string(), "--quiet"});
  const LauncherRun run = Launch(program, args);
  // A failed run gives an empty export, as does a missing manifest, so callers must check that
  // there are pictures.
  if (run.exitCode != 0) return {};
  return ReadManifest(folder / std::string(program.info.name)).value_or(ProgramExport{});
}

}  // namespace exporter::testing
