// The X error handler that passes over a late message to a window that is gone, and hands
// every other error on to Xlib's, which ends the program.
#include <gtest/gtest.h>

// After gtest: Xlib defines None and Bool as macros.
#include <X11/Xlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "platform/host/testing/TempFolder.h"
#include "platform/sdl/tests/xvfb/XvfbSession.h"
#include "platform/sdl/x11/X11LateWakeups.h"

namespace sdl::xvfb {
namespace {

// The exit code of `request` run in a child process on its own X connection.
int ExitCodeOf(const std::string& display, const std::function<void(Display*, Window)>& request) {
  const pid_t child = fork();
  if (child == 0) {
    PassOverLateWakeups();
    Display* x = XOpenDisplay(display.c_str());
    if (x == nullptr) _exit(3);
    const Window gone = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 8, 8, 0, 0, 0);
    XDestroyWindow(x, gone);
    request(x, gone);
    XSync(x, False);
    XCloseDisplay(x);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(LateWakeup, AMessageToAWindowThatIsGoneIsPassedOverAndOtherErrorsStillEndTheProgram) {
  host::testing::TempFolder folder;
  XvfbSession session(folder.Path());
  if (!session.Usable()) {
    if (InCi()) FAIL() << "CI=true and no X server for the display tests: " << session.Error();
    GTEST_SKIP() << session.Error();
  }
  EXPECT_EQ(ExitCodeOf(session.DisplayName(),
                       [](Display* x, Window gone) {
                         XEvent wakeup{};
                         wakeup.xclient.type = ClientMessage;
                         wakeup.xclient.window = gone;
                         wakeup.xclient.format = 32;
                         XSendEvent(x, gone, False, NoEventMask, &wakeup);
                       }),
            0);
  EXPECT_EQ(ExitCodeOf(session.DisplayName(), [](Display* x, Window gone) { XMapWindow(x, gone); }),
            1)
      << "any other error ends the program, as Xlib's own handler does";
}

}  // namespace
}  // namespace sdl::xvfb
