#pragma once

#include <string>
#include <vector>

#include "huepix/HuePix.h"
#include "platform/run/HeadlessRun.h"

namespace huepix::testing {

// A whole headless run of the program on a command line such as {"--keys=F3 Esc", "1", "2"}.
inline launcher::RunResult RunHuePix(const std::vector<std::string>& args,
                                     const launcher::KernelFactory& makeKernel = {}) {
  return launcher::RunHeadless(
      args, [](kernel::Kernel& k, console::Console& c) { HuePix(k, c).Run(); }, makeKernel);
}

// Which screen a run ended on: "menu", "help", "mode list page N", "info", "chart WxH" or "text".
inline std::string ScreenShown(const host::Screen& screen) {
  if (screen.mode == host::VideoMode::Text) return "text";
  const host::FrameBuffer& frame = screen.graphics;
  const std::string size = std::to_string(frame.width) + "x" + std::to_string(frame.height);
  if (frame.width != 320) return "chart " + size;
  const int corner = frame.At(0, 0);
  const int inside = frame.At(1, 1);
  const int background = frame.At(315, 195);
  if (inside == 255) return "chart " + size;
  if (inside == 8) return "info";
  if (corner == 15 && inside == 7) return "menu";
  if (corner == 14 && background == 7) return "help";
  struct Page {
    int background, frame;
  };
  constexpr Page kPages[] = {{7, 12}, {1, 9}, {1, 14}, {9, 14}, {7, 2}};
  for (int page = 1; page <= 5; ++page) {
    const Page& p = kPages[page - 1];
    if (corner == p.frame && background == p.background) {
      return "mode list page " + std::to_string(page);
    }
  }
  return "unknown 320x200 screen";
}

}  // namespace huepix::testing
