// The vgatest program; the German build is compiled with VGATEST_GERMAN_BUILD.
#include "platform/launcher/RunProgram.h"
#include "vgatest/VgaTest.h"

namespace {

#ifdef VGATEST_GERMAN_BUILD
constexpr launcher::ProgramInfo kInfo{"vgatest-de", "VGA-Testbilder (deutsche Ausgabe)"};
const vgatest::BuildTexts& Texts() { return vgatest::GermanTexts(); }
#else
constexpr launcher::ProgramInfo kInfo{"vgatest", "VGA test pictures (English build)"};
const vgatest::BuildTexts& Texts() { return vgatest::EnglishTexts(); }
#endif

}  // namespace

int main(int argc, char** argv) {
  return launcher::RunProgram(argc, argv, kInfo, [](kernel::Kernel& k, console::Console& c) {
    vgatest::VgaTest(k, c, Texts()).Run();
  });
}
