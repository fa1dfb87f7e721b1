#pragma once

#include <string>
#include <vector>

#include "platform/run/HeadlessRun.h"
#include "svga/Svga.h"

namespace svga {

// A whole headless run of the program on a command line such as {"--keys=F3", "4", "51"}.
inline launcher::RunResult RunSvga(const std::vector<std::string>& args,
                                   const launcher::KernelFactory& makeKernel = {}) {
  return launcher::RunHeadless(
      args, [](kernel::Kernel& kernel, console::Console& console) { Svga(kernel, console).Run(); },
      makeKernel);
}

inline int PixelAt(const launcher::RunResult& run, int x, int y) {
  const host::FrameBuffer& frame = run.screen.graphics;
  if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) return -1;
  return frame.At(x, y);
}

}  // namespace svga
