/*
 * Holds a monitor's claim as ownership of an X selection by one hidden window per process, whose
 * title tells other runs who the holder is. A claimer that finds another owner reads that title
 * and looks for the ending mark on the owner's window. With the mark it polls until the selection
 * is free or the time is up; without it, it gives up at once.
 */
#include "platform/sdl/x11/OutputClaim.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <chrono>
#include <thread>

namespace sdl {
namespace {

// The window that owns this process's claims and names their holder.
Window claimWindow = 0;

constexpr auto kEndingWait = std::chrono::seconds(5);
constexpr auto kEndingPoll = std::chrono::milliseconds(20);

Atom SelectionFor(Display* display, const std::string& output) {
  return XInternAtom(display, ("_TARVO_FULL_SCREEN_" + output).c_str(), False);
}

Atom EndingAtom(Display* display) { return XInternAtom(display, "_TARVO_CLAIM_ENDING", False); }

// The property's presence is what counts, not its value. An owner without the property reads as
// zero items, which is not ending.
bool IsEnding(Display* display, Window owner) {
  Atom type = 0;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* value = nullptr;
  const bool read =
      XGetWindowProperty(display, owner, EndingAtom(display), 0, 1, False, AnyPropertyType, &type,
                         &format, &items, &after, &value) == Success;
  if (value != nullptr) XFree(value);
  return read && items > 0;
}

std::string NameOf(Display* display, Window owner) {
  char* name = nullptr;
  std::string text = "another program";
  if (XFetchName(display, owner, &name) != 0 && name != nullptr && *name != '\0') text = name;
  if (name != nullptr) XFree(name);
  return text;
}

}  // namespace

ClaimResult ClaimOutput(Display* display, const std::string& output, const std::string& holder) {
  // Made on the first claim only, so later claims reuse the window and the first holder's name.
  // The window belongs to the connection that made it, so further claims and the ending mark must
  // use that same connection.
  if (claimWindow == 0) {
    claimWindow = XCreateWindow(display, DefaultRootWindow(display), -1, -1, 1, 1, 0,
                                CopyFromParent, InputOnly, CopyFromParent, 0, nullptr);
    XStoreName(display, claimWindow, holder.c_str());
  }
  const Atom selection = SelectionFor(display, output);
  const auto end = std::chrono::steady_clock::now() + kEndingWait;
  while (true) {
    // Under the grab no other client can take the selection between the look and the taking,
    // nor can its owner go.
    XGrabServer(display);
    const Window owner = XGetSelectionOwner(display, selection);
    ClaimResult result;
    bool ending = false;
    if (owner == None || owner == claimWindow) {
      XSetSelectionOwner(display, selection, claimWindow, CurrentTime);
      // Setting a selection owner returns no result, so the owner is read back to learn whether it
      // took.
      result.claimed = XGetSelectionOwner(display, selection) == claimWindow;
    } else {
      result.holder = NameOf(display, owner);
      ending = IsEnding(display, owner);
    }
    XUngrabServer(display);
    XFlush(display);
    // The grab is released before the sleep; held on, it would block the very requests with which
    // the ending holder puts its mode back.
    if (!ending || std::chrono::steady_clock::now() > end) return result;
    std::this_thread::sleep_for(kEndingPoll);
  }
}

void MarkClaimsEnding(Display* display) {
  if (claimWindow == 0) return;
  const unsigned char yes = 1;
  XChangeProperty(display, claimWindow, EndingAtom(display), XA_CARDINAL, 8, PropModeReplace, &yes,
                  1);
  XFlush(display);
}

}  // namespace sdl
