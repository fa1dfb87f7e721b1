#include "platform/sdl/x11/X11WindowGuard.h"

#include <SDL_syswm.h>
#include <X11/Xproto.h>

#include <algorithm>
#include <array>

namespace sdl {
namespace {

constexpr auto kFrontSpacing = std::chrono::milliseconds(100);
constexpr double kMaxTakings = 5;

// The guarded windows (one per run, a few at most in tests) and whether each is gone.
struct Guarded {
  Window window = 0;
  bool destroyed = false;
};
std::array<Guarded, 8> guarded{};
XErrorHandler handlerBefore = nullptr;
bool handlerInstalled = false;

Guarded* Find(Window window) {
  for (Guarded& entry : guarded) {
    if (entry.window != 0 && entry.window == window) return &entry;
  }
  return nullptr;
}

// Errors on a guarded window are the run's own requests on a window another client destroyed
// (or, for the focus, one not shown yet): passed over. The rest goes to the handler before.
extern "C" int PassOverGuardedWindow(Display* display, XErrorEvent* error) {
  if (Guarded* entry = Find(error->resourceid)) {
    if (error->error_code == BadWindow || error->error_code == BadDrawable) {
      entry->destroyed = true;
    }
    return 0;
  }
  if (error->request_code == X_SetInputFocus && error->error_code == BadMatch) return 0;
  return handlerBefore != nullptr ? handlerBefore(display, error) : 0;
}

bool X11Of(SDL_Window* window, SDL_SysWMinfo& info) {
  SDL_VERSION(&info.version);
  return SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11;
}

}  // namespace

std::unique_ptr<X11WindowGuard> X11WindowGuard::For(SDL_Window* window, bool fullScreen) {
  SDL_SysWMinfo info;
  if (!X11Of(window, info)) return nullptr;
  Guarded* free = nullptr;
  for (Guarded& entry : guarded) {
    if (entry.window == 0 && free == nullptr) free = &entry;
  }
  if (free == nullptr) return nullptr;
  *free = {info.info.x11.window, false};
  if (!handlerInstalled) {
    // Over SDL's own handler, which is installed when its video starts.
    handlerBefore = XSetErrorHandler(PassOverGuardedWindow);
    handlerInstalled = true;
  }
  Display* display = info.info.x11.display;
  // Being covered is told to the window's own client, through the events SDL passes on.
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display, info.info.x11.window, &attributes) != 0) {
    XSelectInput(display, info.info.x11.window,
                 attributes.your_event_mask | VisibilityChangeMask | StructureNotifyMask);
  }
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  return std::unique_ptr<X11WindowGuard>(
      new X11WindowGuard(window, info.info.x11.window, fullScreen));
}

X11WindowGuard::X11WindowGuard(SDL_Window* window, unsigned long xWindow, bool fullScreen)
    : window_(window), xWindow_(xWindow), fullScreen_(fullScreen) {}

X11WindowGuard::~X11WindowGuard() {
  // A window another client destroyed stays passed over: SDL's requests on it may still be
  // answered with errors until its connection closes.
  if (Guarded* entry = Find(xWindow_); entry != nullptr && !entry->destroyed) *entry = {};
}

bool X11WindowGuard::Destroyed() const {
  const Guarded* entry = Find(xWindow_);
  return entry != nullptr && entry->destroyed;
}

void X11WindowGuard::Note(const SDL_SysWMmsg& message) {
  if (message.subsystem != SDL_SYSWM_X11) return;
  const XEvent& event = message.msg.x11.event;
  const Window window = xWindow_;
  if (event.type == DestroyNotify && event.xdestroywindow.window == window) {
    if (Guarded* entry = Find(window)) entry->destroyed = true;
    SDL_LogDebug(SDL_LOG_CATEGORY_VIDEO, "the window was destroyed by another client");
    return;
  }
  if (event.type == VisibilityNotify && event.xvisibility.window == window &&
      event.xvisibility.state != VisibilityUnobscured && fullScreen_) {
    SDL_LogDebug(SDL_LOG_CATEGORY_VIDEO, "another window covers the picture: on top again");
    TakeFront();
  }
}

void X11WindowGuard::FocusLost() {
  if (!fullScreen_ || Destroyed()) return;
  SDL_LogDebug(SDL_LOG_CATEGORY_VIDEO, "another window took the focus: taken back");
  TakeFront();
}

void X11WindowGuard::BeforeSdlDestroysIt() {
  SDL_SysWMinfo info;
  if (!Destroyed() || !X11Of(window_, info)) return;
  // The notice SDL waits for, as the server would have sent it.
  XEvent unmapped{};
  unmapped.xunmap.type = UnmapNotify;
  unmapped.xunmap.display = info.info.x11.display;
  unmapped.xunmap.event = xWindow_;
  unmapped.xunmap.window = xWindow_;
  XPutBackEvent(info.info.x11.display, &unmapped);
}

void X11WindowGuard::Tick() {
  if (owed_ && std::chrono::steady_clock::now() - lastTaken_ >= kFrontSpacing) TakeFront();
}

void X11WindowGuard::TakeFront() {
  const auto now = std::chrono::steady_clock::now();
  if (Destroyed()) return;
  if (now - lastTaken_ < kFrontSpacing) {
    owed_ = true;
    return;
  }
  owed_ = false;
  takings_ = std::max(0.0, takings_ - std::chrono::duration<double>(now - lastTaken_).count());
  lastTaken_ = now;
  if (takings_ >= kMaxTakings) {
    SDL_LogDebug(SDL_LOG_CATEGORY_VIDEO, "another window keeps covering the picture: left so");
    return;
  }
  takings_ += 1;
  SDL_SysWMinfo info;
  if (!X11Of(window_, info)) return;
  Display* display = info.info.x11.display;
  XRaiseWindow(display, info.info.x11.window);
  XSetInputFocus(display, info.info.x11.window, RevertToParent, CurrentTime);
  XFlush(display);
}

}  // namespace sdl
