/*
 * Hands the launcher the command line, synopsis, picture catalogue and driver image, with a
 * callback that constructs and runs the program.
 */
#include "platform/launcher/RunProgram.h"
#include "svga/PictureCatalogue.h"
#include "svga/Svga.h"
#include "svga/Synopsis.h"

int main(int argc, char** argv) {
  return launcher::RunProgram(
      argc, argv, {"svga", svga::kSynopsis, svga::PictureCatalogue, graphics::Vga16DriverImage},
      [](kernel::Kernel& kernel, console::Console& console) { svga::Svga(kernel, console).Run(); });
}
