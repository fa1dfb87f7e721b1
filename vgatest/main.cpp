// The vgatest program; the German build is compiled with VGATEST_GERMAN_BUILD.
#include "platform/launcher/RunProgram.h"
#include "vgatest/PictureCatalogue.h"
#include "vgatest/Synopsis.h"
#include "vgatest/VgaTest.h"

namespace {

#ifdef VGATEST_GERMAN_BUILD
constexpr launcher::ProgramInfo kInfo{"vgatest-de", vgatest::kGermanSynopsis,
                                      vgatest::PictureCatalogue, graphics::Oak16DriverImage};
// Chosen by the same switch as kInfo, so that the program name, the help and the screen texts
// agree.
const vgatest::BuildTexts& Texts() { return vgatest::GermanTexts(); }
#else
constexpr launcher::ProgramInfo kInfo{"vgatest", vgatest::kEnglishSynopsis,
                                      vgatest::PictureCatalogue, graphics::Oak16DriverImage};
const vgatest::BuildTexts& Texts() { return vgatest::EnglishTexts(); }
#endif

}  // namespace

int main(int argc, char** argv) {
  return launcher::RunProgram(argc, argv, kInfo, [](kernel::Kernel& k, console::Console& c) {
    // Run does not return: it leaves through ExitProgram, whose code becomes the exit code. Texts
    // yields a reference that VgaTest keeps, so it must outlive the run.
    vgatest::VgaTest(k, c, Texts()).Run();
  });
}
