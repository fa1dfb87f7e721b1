/*
 * Puts a filter in front of the process's X error handler: BadWindow in answer to a SendEvent
 * request is logged and dropped, and other errors go to the handler found before.
 */
#include "platform/sdl/x11/X11LateWakeups.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace sdl {
namespace {

XErrorHandler handlerBefore = nullptr;

extern "C" int PassOverOrHandOn(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) {
    SDL_LogDebug(SDL_LOG_CATEGORY_VIDEO, "a message to window 0x%lx that is gone: passed over",
                 error->resourceid);
    return 0;
  }
  return handlerBefore != nullptr ? handlerBefore(display, error) : 0;
}

}  // namespace

void PassOverLateWakeups() {
  const XErrorHandler before = XSetErrorHandler(PassOverOrHandOn);
  // On a second call the filter finds itself installed; kept as the handler before, it would call
  // itself without end.
  if (before != PassOverOrHandOn) handlerBefore = before;
}

}  // namespace sdl
