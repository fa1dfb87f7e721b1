/*
 * Passes the launcher the program's name, usage text, pictures and driver, with a callback that
 * builds and runs HuePix on the supplied kernel and console.
 */
#include "huepix/HuePix.h"
#include "huepix/PictureCatalogue.h"
#include "huepix/Synopsis.h"
#include "platform/launcher/RunProgram.h"

int main(int argc, char** argv) {
  return launcher::RunProgram(
      argc, argv,
      {"huepix", huepix::kSynopsis, huepix::PictureCatalogue, graphics::Vga256DriverImage},
      [](kernel::Kernel& k, console::Console& c) { huepix::HuePix(k, c).Run(); });
}
