#include "platform/sdl/display/Window.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/sdl/display/FreeFormatShowing.h"
#include "platform/sdl/display/ModeChoice.h"
#include "platform/sdl/display/OfferedModes.h"
#include "platform/sdl/x11/X11FullScreen.h"

namespace sdl {
namespace {

constexpr int kFallbackRefreshHz = 60;

// The window's frame (title bar and borders) as the window manager draws it; none before the
// window shows or without a window manager.
Borders FrameOf(SDL_Window* window) {
  Borders borders;
  if (window == nullptr || SDL_GetWindowBordersSize(window, &borders.top, &borders.left,
                                                    &borders.bottom, &borders.right) != 0) {
    return {};
  }
  return borders;
}

// A window size for the picture whose whole window, frame included, fits the usable part of
// the display, kept 4:3.
Size FittingWindowSize(Size picture, int display, const Borders& frame) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
    return WindowSizeFor(picture.width, picture.height);
  }
  return WindowSizeWithin(picture, {usable.w, usable.h}, frame);
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowSetup& wanted, Size picture, std::string& error,
                                     bool* outputHeld) {
  WindowSetup setup = wanted;
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  // Wayland only pretends to switch modes; the bare console has no desktop windows.
  if (driver == "wayland") setup.modeset = false;
  if (driver == "KMSDRM" && setup.windowed) {
    setup.windowed = false;
    setup.modeset = false;
  }
  const int displays = SDL_GetNumVideoDisplays();
  if (setup.display >= displays) {
    error = "display " + std::to_string(setup.display) + " is not there (" +
            std::to_string(std::max(displays, 0)) + " found)";
    return nullptr;
  }

  // On X11 the host makes full screen itself: SDL would switch the whole X screen, and without
  // a window manager its full-screen window keeps its first size and place.
  std::unique_ptr<X11FullScreen> x11;
  if (driver == "x11" && !setup.windowed) {
    x11 = X11FullScreen::ForDisplay(setup.display, setup.modeset, error);
    if (!x11) {
      if (outputHeld != nullptr) *outputHeld = true;
      return nullptr;
    }
  }

  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
  Size size = picture;
  int x = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(setup.display));
  int y = x;
  if (x11) {
    // The first picture's mode is the first mode set; the window shows once it can draw.
    const Area area = x11->SwitchFor(picture);
    // Resizable: a fixed size would be a size hint that keeps a window manager from fitting it.
    flags |= SDL_WINDOW_BORDERLESS | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN;
    size = {area.width, area.height};
    x = area.x;
    y = area.y;
  } else if (setup.windowed) {
    flags |= SDL_WINDOW_RESIZABLE;
    size = FittingWindowSize(picture, setup.display, {});
  } else {
    flags |= setup.modeset ? SDL_WINDOW_FULLSCREEN : SDL_WINDOW_FULLSCREEN_DESKTOP;
    // At the size of the mode it will get, so that SDL does not pass through another first.
    if (setup.modeset) {
      const std::vector<OfferedMode> offered = OfferedModes(setup.display);
      if (const auto chosen = ChooseMode(offered, picture.width, picture.height, 0)) {
        size = {chosen->width, chosen->height};
      }
    }
  }
  SDL_Window* handle = SDL_CreateWindow(setup.title.c_str(), x, y, size.width, size.height, flags);
  if (handle == nullptr) {
    error = SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<Window> window(new Window(setup, handle));
  window->x11_ = std::move(x11);
  window->path_ = MakePresentPath(handle, error);
  if (window->path_ == nullptr) return nullptr;
  // After the present path, which may have made the X window anew.
  if (driver == "x11") window->guard_ = X11WindowGuard::For(handle, !setup.windowed);
  SDL_LogDebug(SDL_LOG_CATEGORY_VIDEO, "window on display %d (%s): %s, %dx%d, through %s",
               setup.display, std::string(driver).c_str(),
               setup.windowed ? "window" : (setup.modeset ? "full screen" : "desktop full screen"),
               size.width, size.height, window->PresentPathName().c_str());
  window->picture_ = picture;
  if (window->x11_) {
    // A renderer may have made the window anew: the state goes on the one that shows.
    X11FullScreen::AskForFullScreen(handle);
    SDL_ShowWindow(handle);
    window->x11_->Cover(handle);
  } else {
    window->SetPictureSize(picture);
  }
  // A window on X11 refreshes with its monitor, whose RandR mode gives the exact period.
  if (driver == "x11" && !window->x11_) {
    window->refreshNanos_ = X11FullScreen::MonitorRefreshNanos(setup.display);
  }
  if (!setup.windowed) SDL_SetWindowKeyboardGrab(handle, SDL_TRUE);
  return window;
}

Window::Window(const WindowSetup& setup, SDL_Window* window) : setup_(setup), window_(window) {}

Window::~Window() {
  path_.reset();
  // Leaving full screen puts the display's own mode back (on X11 the RandR output does).
  if (guard_) guard_->BeforeSdlDestroysIt();
  SDL_DestroyWindow(window_);
  guard_.reset();
  x11_.reset();
}

void Window::NoteResized(int width, int height) {
  if (setup_.windowed && (width != requested_.width || height != requested_.height)) {
    userSized_ = true;
  }
}

std::string Window::PresentPathName() const { return path_->Name(); }

Uint32 Window::Id() const { return SDL_GetWindowID(window_); }

void Window::NoteSystemEvent(const SDL_SysWMmsg* message) {
  if (guard_ && message != nullptr) guard_->Note(*message);
}

void Window::NoteFocusLost() {
  if (guard_) guard_->FocusLost();
}

void Window::Tick() {
  if (guard_) guard_->Tick();
}

bool Window::Gone() const { return guard_ && guard_->Destroyed(); }

void Window::SetPictureSize(Size picture) {
  picture_ = picture;
  if (setup_.windowed) {
    if (userSized_ || freeFormat_) return;
    const Size size = FittingWindowSize(picture, setup_.display, FrameOf(window_));
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    requested_ = size;
    if (width != size.width || height != size.height) {
      SDL_SetWindowSize(window_, size.width, size.height);
    }
    KeepOnDisplay(size);
    return;
  }
  if (x11_) {
    x11_->SwitchFor(picture);
    x11_->Cover(window_);
    return;
  }
  if (setup_.modeset) SwitchMode(picture);
}

void Window::KeepOnDisplay(Size size) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(setup_.display, &usable) != 0) return;
  const Borders frame = FrameOf(window_);
  int x = 0;
  int y = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  if (x - frame.left >= usable.x && y - frame.top >= usable.y &&
      x + size.width + frame.right <= usable.x + usable.w &&
      y + size.height + frame.bottom <= usable.y + usable.h) {
    return;
  }
  // A window grown past the display's edge is centred again, frame and all, so that the whole
  // picture shows.
  const int outerWidth = size.width + frame.left + frame.right;
  const int outerHeight = size.height + frame.top + frame.bottom;
  SDL_SetWindowPosition(window_, usable.x + std::max(0, (usable.w - outerWidth) / 2) + frame.left,
                        usable.y + std::max(0, (usable.h - outerHeight) / 2) + frame.top);
}

void Window::SwitchMode(Size picture) {
  const std::vector<OfferedMode> offered = OfferedModes(setup_.display);
  SDL_DisplayMode desktop{};
  SDL_GetDesktopDisplayMode(setup_.display, &desktop);
  const std::optional<OfferedMode> chosen =
      ChooseMode(offered, picture.width, picture.height, desktop.refresh_rate);
  if (!chosen) return;
  SDL_DisplayMode current{};
  if (SDL_GetWindowDisplayMode(window_, &current) == 0 && current.w == chosen->width &&
      current.h == chosen->height && current.refresh_rate == chosen->refreshHz) {
    SDL_LogDebug(SDL_LOG_CATEGORY_VIDEO,
                 "picture %dx%d: display mode %dx%d@%d of %zu offered, kept", picture.width,
                 picture.height, current.w, current.h, current.refresh_rate, offered.size());
    return;
  }
  SDL_DisplayMode mode{};
  mode.w = chosen->width;
  mode.h = chosen->height;
  mode.refresh_rate = chosen->refreshHz;
  const int result = SDL_SetWindowDisplayMode(window_, &mode);
  SDL_LogDebug(SDL_LOG_CATEGORY_VIDEO, "picture %dx%d: display mode %dx%d@%d of %zu offered, %s",
               picture.width, picture.height, mode.w, mode.h, mode.refresh_rate, offered.size(),
               result == 0 ? "set" : SDL_GetError());
}

Area Window::PictureAreaNow() const {
  const auto [width, height] = path_->OutputSize();
  if (freeFormat_) return FreeFormatArea(width, height, picture_, setup_.windowed);
  // A display switched to the picture's own mode shows it whole: the monitor gives it its shape.
  if (!setup_.windowed && setup_.modeset && width == picture_.width && height == picture_.height) {
    return {0, 0, width, height};
  }
  return FourByThreeArea(width, height);
}

host::PictureSize Window::FreeFormatSize() const {
  // A monitor that the host switches itself (X11) is asked through its own output: SDL does
  // not see those switches.
  if (x11_ && x11_->Switches()) return FreeFormatSizeWith(setup_.display, x11_->PreferredMode());
  if (!setup_.windowed) return FullScreenFreeFormatSize(setup_.display, setup_.modeset);
  const Size output = path_->OutputSize();
  return host::FreeFormatSizeWithin({output.width, output.height});
}

void Window::Present(const std::uint8_t* pixels, int width, int height, const ColourTable& colours,
                     int firstRow, int lastRow) {
  path_->Show(pixels, {width, height}, colours, PictureAreaNow(), firstRow, lastRow);
  ++presentCount_;
}

bool Window::ReadBack(std::vector<std::uint32_t>& pixels, int& width, int& height) const {
  return path_->ReadBack(pixels, width, height);
}

std::int64_t Window::RefreshNanos() const {
  if (x11_ && x11_->RefreshNanos() > 0) return x11_->RefreshNanos();
  if (refreshNanos_ > 0) return refreshNanos_;
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  int hz = kFallbackRefreshHz;
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
    hz = mode.refresh_rate;
  }
  return 1'000'000'000 / hz;
}

bool Window::WaitsForVsync() const { return path_->WaitsForVsync(); }

}  // namespace sdl
