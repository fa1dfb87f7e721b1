/*
 * Lists the program runs whose pictures are held by references, and draws those pictures. Each
 * entry joins a catalogue function, a body that starts the program and its command-line words,
 * under a folder name that serves as the key elsewhere. Drawing asks the catalogue for the
 * pictures, turns them into a plan, checks the names and then makes a separate run for each
 * planned picture, handing the result to the visitor.
 */
#include "references/ReferencePrograms.h"

#include <set>
#include <stdexcept>

#include "huepix/HuePix.h"
#include "huepix/PictureCatalogue.h"
#include "platform/export/ExportPlan.h"
#include "platform/export/PictureRun.h"
#include "platform/host/HostOptions.h"
#include "svga/PictureCatalogue.h"
#include "svga/Svga.h"
#include "vgatest/PictureCatalogue.h"
#include "vgatest/VgaTest.h"

namespace references {
namespace {

// The program object is built anew on each call, so nothing held in it carries over from one
// picture's run to the next.
void RunVgatest(kernel::Kernel& k, console::Console& c) {
  vgatest::VgaTest(k, c, vgatest::EnglishTexts()).Run();
}
void RunVgatestGerman(kernel::Kernel& k, console::Console& c) {
  vgatest::VgaTest(k, c, vgatest::GermanTexts()).Run();
}
void RunSvga(kernel::Kernel& k, console::Console& c) { svga::Svga(k, c).Run(); }
void RunHuepix(kernel::Kernel& k, console::Console& c) { huepix::HuePix(k, c).Run(); }

ReferenceProgram Program(std::string name, exporter::CatalogueFunction catalogue,
                         launcher::ProgramBody body, std::vector<std::string> words) {
  // The words become part of the name: "svga" with 4, 51, 53, 54 gives "svga-4-51-53-54". Changing
  // a word therefore changes the key under which table rows and images are found. This must happen
  // before the words are moved into the result.
  std::string folder = std::move(name);
  for (const std::string& word : words) folder += "-" + word;
  return {std::move(folder), catalogue, std::move(body), std::move(words)};
}

}  // namespace

const std::vector<ReferenceProgram>& ReferencePrograms() {
  // The German run takes no words, as its language comes from the body, so "-de" is written into
  // the name to keep it apart from "vgatest".
  static const std::vector<ReferenceProgram> programs = {
      Program("vgatest", vgatest::PictureCatalogue, RunVgatest, {}),
      Program("vgatest-de", vgatest::PictureCatalogue, RunVgatestGerman, {}),
      Program("svga", svga::PictureCatalogue, RunSvga, {"4", "5", "6", "7"}),
      Program("svga", svga::PictureCatalogue, RunSvga, {"4", "51", "53", "54"}),
      Program("svga", svga::PictureCatalogue, RunSvga, {"1"}),
      Program("huepix", huepix::PictureCatalogue, RunHuepix, {"1", "2", "3", "4", "5", "6", "6"}),
      Program("huepix", huepix::PictureCatalogue, RunHuepix,
              {"27", "33", "36", "17", "18", "43", "74"}),
  };
  return programs;
}

void DrawReferencePictures(const ReferenceProgram& program,
                           const std::function<void(const DrawnPicture&)>& visit) {
  const std::vector<exporter::CataloguePicture> catalogue =
      program.catalogue(program.words, host::kDefaultFreeFormatSize);
  const std::vector<exporter::PlannedPicture> plan =
      exporter::PlanExport(catalogue, host::kDefaultPace);
  // A reference is found by the picture's name alone, so no two pictures of a run may share one.
  std::set<std::string> names;
  // The whole plan is checked first, so a clash stops the run before the visitor has seen a
  // picture.
  for (const exporter::PlannedPicture& planned : plan) {
    if (!names.insert(exporter::PictureName(planned)).second) {
      throw std::runtime_error(program.folder + ": two pictures named " +
                               exporter::PictureName(planned));
    }
  }
  for (const exporter::PlannedPicture& planned : plan) {
    const exporter::PictureRunResult run =
        exporter::RunToPicture(program.body, program.words, planned.keys, host::kDefaultPace);
    // The screen is passed by reference and belongs to this iteration's result; a visitor that
    // needs it later must copy it.
    visit({exporter::PictureName(planned), run.exitCode, run.screen});
  }
}

}  // namespace references
