#include "platform/launcher/RunProgram.h"
#include "svga/Svga.h"

int main(int argc, char** argv) {
  return launcher::RunProgram(
      argc, argv,
      {"svga", "SVGA test pictures: raster cards for seven resolutions, colour pictures"},
      [](kernel::Kernel& kernel, console::Console& console) { svga::Svga(kernel, console).Run(); });
}
