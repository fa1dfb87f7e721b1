#include "huepix/HuePix.h"
#include "platform/launcher/RunProgram.h"

int main(int argc, char** argv) {
  return launcher::RunProgram(
      argc, argv, {"huepix", "256-colour test chart in up to seven video modes"},
      [](kernel::Kernel& k, console::Console& c) { huepix::HuePix(k, c).Run(); });
}
