// The reasons given when no display can be used: what was tried, the device files closed to the
// user with the groups to join, the monitors there are.
#include <grp.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "platform/host/testing/TempFolder.h"
#include "platform/sdl/linux/NoDisplayReason.h"

namespace sdl {
namespace {

// The fields are the device's path, whether the user can open it, and the group that would give
// access.
const ConsoleDevice kCard{"/dev/dri/card0", true, "video"};
const ConsoleDevice kClosedCard{"/dev/dri/card0", false, "video"};
const ConsoleDevice kInput{"/dev/input/event0", true, "input"};
const ConsoleDevice kClosedInput{"/dev/input/event0", false, "input"};

// An empty problem means the console is usable, which takes one accessible card and one accessible
// input device; further closed ones beside them do not matter.
TEST(NoDisplayReason, ConsoleProblemNamesTheClosedDevicesAndTheGroupsToJoin) {
  struct Case {
    ConsoleDevices devices;
    std::string problem;
  };
  // Two closed inputs are reported as event* with their shared group named once. When both kinds
  // are closed, the groups are joined into a single usermod command. A closed device with no group
  // gets no advice on joining one.
  const Case cases[] = {
      {{{kCard}, {kInput}}, ""},
      {{{kClosedCard, kCard}, {kClosedInput, kInput}}, ""},
      {{{}, {kInput}}, "there is no /dev/dri/card* for the console's KMS/DRM graphics"},
      {{{kCard}, {}}, "there is no /dev/input/event* for the console's keyboard"},
      {{{kClosedCard}, {kInput}},
       "the console's /dev/dri/card0 is not accessible; join the group video with sudo usermod "
       "-aG video \"$USER\" and log in again"},
      {{{kCard}, {kClosedInput, kClosedInput}},
       "the console's /dev/input/event* are not accessible; join the group input with sudo "
       "usermod -aG input \"$USER\" and log in again"},
      {{{kClosedCard}, {kClosedInput}},
       "the console's /dev/dri/card0 and /dev/input/event* are not accessible; join the groups "
       "video and input with sudo usermod -aG video,input \"$USER\" and log in again"},
      {{{{"/dev/dri/card0", false, ""}}, {kInput}},
       "the console's /dev/dri/card0 is not accessible"},
  };
  for (const Case& c : cases) EXPECT_EQ(ConsoleProblem(c.devices), c.problem);
}

// The reason is built in a fixed order, Wayland, X, then the console's problem, separated by
// semicolons. A display that is not named is left out, unless neither is.
TEST(NoDisplayReason, NoVideoDriverNamesEachDisplayTried) {
  const std::string console = "there is no /dev/dri/card* for the console's KMS/DRM graphics";
  EXPECT_EQ(NoVideoDriverReason({}, ":99", console),
            "the X display \":99\" could not be opened; " + console);
  EXPECT_EQ(NoVideoDriverReason({"wayland-1"}, ":0", console),
            "the Wayland display \"wayland-1\" could not be reached; the X display \":0\" could "
            "not be opened; " +
                console);
  // The second field marks a missing XDG_RUNTIME_DIR, which changes the wording for the Wayland
  // display.
  EXPECT_EQ(
      NoVideoDriverReason({"wayland-1", true}, "", console),
      "the Wayland display \"wayland-1\" could not be reached without XDG_RUNTIME_DIR; " + console);
  // An empty console problem means the devices looked usable, so the text says that the graphics
  // did not start instead of naming a device.
  EXPECT_EQ(NoVideoDriverReason({}, "", ""),
            "no X or Wayland display is named (DISPLAY and WAYLAND_DISPLAY are not set); the "
            "console's KMS/DRM graphics did not start, perhaps held by a desktop or another "
            "program");
  EXPECT_EQ(
      NoVideoDriverReason({}, "", console),
      "no X or Wayland display is named (DISPLAY and WAYLAND_DISPLAY are not set); " + console)
      << "both causes";
  // Xlib's own words, as one line in ours.
  EXPECT_EQ(NoVideoDriverReason({}, ":91", console,
                                "Authorization required, but no authorization protocol "
                                "specified\n\n"),
            "the X display \":91\" could not be opened: \"Authorization required, but no "
            "authorization protocol specified\"; " +
                console);
  // Line breaks, outer spaces and the escape byte are dropped, so quoted text cannot send control
  // sequences to the terminal. Only the printable "[2J" of the sequence is left.
  EXPECT_EQ(NoVideoDriverReason({}, ":91", console, " \n\x1b[2J\n"),
            "the X display \":91\" could not be opened: \"[2J\"; " + console);
}

// Displays are numbered from 0, so with one monitor --display=1 is already out of range. A monitor
// without a name is listed by its number alone, and an empty list has its own wording.
TEST(NoDisplayReason, DisplayOutOfRangeListsTheMonitors) {
  EXPECT_EQ(DisplayOutOfRange(1, {"DP-1"}),
            "--display=1 is not there: the only monitor is "
            "--display=0 \"DP-1\"");
  EXPECT_EQ(DisplayOutOfRange(2, {"DP-1", ""}),
            "--display=2 is not there: the monitors are --display=0 \"DP-1\", --display=1");
  EXPECT_EQ(DisplayOutOfRange(0, {}), "--display=0 is not there: no monitor found");
}

// Runs the search on a temporary folder in place of /dev, so the result does not depend on the
// machine's own devices.
TEST(NoDisplayReason, FindsTheCardsAndInputDevicesWithTheirGroups) {
  host::testing::TempFolder dev;
  std::filesystem::create_directories(dev.Path() / "dri");
  std::filesystem::create_directories(dev.Path() / "input");
  // card1 is created before card0 although the result must list card0 first. renderD128 and mice
  // are decoys: they lie in the searched folders but are neither card* nor event*.
  for (const char* name :
       {"dri/card1", "dri/card0", "dri/renderD128", "input/event0", "input/mice"}) {
    std::ofstream(dev.Path() / name).put('x');
  }
  const ConsoleDevices found = FindConsoleDevices(dev.Path());
  // The sizes are asserted, not just expected, because the lines after them index into the lists.
  ASSERT_EQ(found.cards.size(), 2u);
  EXPECT_EQ(found.cards[0].path, (dev.Path() / "dri/card0").string());
  EXPECT_EQ(found.cards[1].path, (dev.Path() / "dri/card1").string());
  ASSERT_EQ(found.inputs.size(), 1u);
  EXPECT_EQ(found.inputs[0].path, (dev.Path() / "input/event0").string());
  // The files have the test's group; root's is no group to join.
  const group* own = getgrgid(getegid());
  // A group id without an entry in the group database is expected as its number in text form.
  EXPECT_EQ(found.inputs[0].group,
            getegid() == 0 ? "" : (own != nullptr ? own->gr_name : std::to_string(getegid())));

  // A folder that does not exist gives empty lists rather than an error. Cards and inputs are then
  // both missing, yet only the missing card is reported.
  EXPECT_EQ(ConsoleProblem(FindConsoleDevices(dev.Path() / "none")),
            "there is no /dev/dri/card* for the console's KMS/DRM graphics");
}

}  // namespace
}  // namespace sdl
