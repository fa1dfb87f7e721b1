/*
 * Gathers the picture sizes of the program's driver, asks the display for its modes and prints the
 * report that matches the two.
 */
#include "platform/launcher/ListModes.h"

#include <vector>

#include "platform/host/DisplayModes.h"
#include "platform/host/DisplayModesReport.h"

namespace launcher {

int ListModes(const host::HostOptions& options, const ProgramInfo& info, std::ostream& out,
              std::ostream& err) {
  if (info.driver == nullptr) {
    err << info.name << ": --list-modes: the program names no display driver\n";
    return 1;
  }
  const kernel::DriverImage& driver = info.driver();
  std::vector<host::PictureSize> sizes;
  // The free-format mode asks as 0 x 0: the display decides its size.
  for (const kernel::ModeEntry& mode : driver.modes) sizes.push_back({mode.width, mode.height});

  // This reason stands when --headless skips the query; otherwise the query gets the string to put
  // its own reason in.
  std::string whyNot = "--headless has no display";
  std::optional<host::DisplayModes> modes;
  // An empty result covers both cases, skipped and failed, so one error path serves them.
  if (!options.headless) modes = host::QueryDisplayModes(options, info.name, sizes, whyNot);
  if (!modes) {
    err << info.name << ": no display to list the modes of (" << whyNot << ")\n";
    return 1;
  }
  out << host::DisplayModesReport(driver.name, sizes, *modes);
  return 0;
}

}  // namespace launcher
