#pragma once

#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "platform/host/Host.h"
#include "platform/host/HostOptions.h"
#include "platform/host/Screen.h"

namespace host {

// Why no display can be used, and whether --headless is the way out (it is not when only
// --display names a monitor that is not there).
struct NoDisplay {
  std::string reason;
  bool headlessHelps = true;
};

// The host that shows a run on a real display. It is defined by the display library a program
// is linked with; a build without one links a definition that always answers nullptr. Returns
// nullptr, with the reason in `whyNot`, when no display can be used. `program` names the window
// and the host's own messages; `screen` is what the host presents; `echo` takes the text
// screen's echo while no window shows it; `errors` takes the host's messages during the run.
std::unique_ptr<Host> MakeDisplayHost(const HostOptions& options, std::string_view program,
                                      const Screen& screen, std::ostream& echo,
                                      std::ostream& errors, NoDisplay& whyNot);

// A display host may start the same program again as a helper process of its own (on Windows
// the one that gives a monitor its mode back after a killed run), with this first word, which
// is no host option and so never reaches a program. The launcher then runs the helper with the
// words after it, before anything else, and returns its exit code (2 for a host without one).
inline constexpr std::string_view kDisplayHelperWord = "--display-helper";
int RunDisplayHelper(std::span<const std::string> words);

}  // namespace host
