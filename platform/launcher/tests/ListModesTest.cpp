/*
 * Runs the launcher in-process with --list-modes where no list can be given, and expects exit code
 * 1, nothing on the output stream and one exact line on the error stream.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/launcher/RunProgram.h"

namespace launcher {
namespace {

void NeverRuns(kernel::Kernel&, console::Console&) { FAIL() << "the program ran"; }

TEST(ListModes, WithoutADisplayItSaysSoAndEndsWithExitCode1) {
  const ProgramInfo withDriver{"demo", "", nullptr, kernel::Vga16Driver};
  const ProgramInfo withoutDriver{"demo", ""};
  const std::vector<std::pair<std::vector<std::string>, const ProgramInfo*>> cases = {
      {{"--list-modes", "--headless", "4", "5"}, &withDriver},
      {{"--list-modes"}, &withoutDriver},
  };
  // Entry i is the error text for case i, so both lists must keep the same order and length.
  const std::vector<std::string> lines = {
      "demo: no display to list the modes of (--headless has no display)\n",
      "demo: --list-modes: the program names no display driver\n",
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunProgram(cases[i].first, *cases[i].second, NeverRuns, out, err), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), lines[i]);
  }
}

}  // namespace
}  // namespace launcher
