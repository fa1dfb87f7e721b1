#include "platform/sdl/Window.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/sdl/FreeFormatShowing.h"
#include "platform/sdl/ModeChoice.h"
#include "platform/sdl/OfferedModes.h"
#include "platform/sdl/X11FullScreen.h"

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

// SDL's accelerated renderer with vsync, OpenGL ES 2 first where there is one: every renderer
// only copies the spread picture, and that copy costs least through OpenGL ES 2 (measured with
// Mesa: about 5 ms of CPU for 1440 x 1080 against 6 ms through OpenGL and 8 ms in software).
// SDL_RENDER_DRIVER in the environment chooses another.
SDL_Renderer* CreateRenderer(SDL_Window* window) {
  constexpr Uint32 kFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
  const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (chosen == nullptr || *chosen == '\0') {
    for (int n = 0; n < SDL_GetNumRenderDrivers(); ++n) {
      SDL_RendererInfo info{};
      if (SDL_GetRenderDriverInfo(n, &info) != 0 || std::string_view(info.name) != "opengles2") {
        continue;
      }
      if (SDL_Renderer* renderer = SDL_CreateRenderer(window, n, kFlags)) return renderer;
    }
  }
  return SDL_CreateRenderer(window, -1, kFlags);
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowSetup& wanted, Size picture, std::string& error) {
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
    x11 = X11FullScreen::ForDisplay(setup.display, setup.modeset);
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
  window->renderer_ = CreateRenderer(handle);
  if (window->renderer_ == nullptr) {
    window->renderer_ = SDL_CreateRenderer(handle, -1, SDL_RENDERER_SOFTWARE);
  }
  if (window->renderer_ == nullptr) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_LogDebug(SDL_LOG_CATEGORY_VIDEO, "window on display %d (%s): %s, %dx%d, renderer %s",
               setup.display, std::string(driver).c_str(),
               setup.windowed ? "window" : (setup.modeset ? "full screen" : "desktop full screen"),
               size.width, size.height, window->RendererName().c_str());
  window->picture_ = picture;
  if (window->x11_) {
    // A renderer may have made the window anew: the state goes on the one that shows.
    X11FullScreen::AskForFullScreen(handle);
    SDL_ShowWindow(handle);
    window->x11_->Cover(handle, window->renderer_);
  } else {
    window->SetPictureSize(picture);
  }
  if (!setup.windowed) SDL_SetWindowKeyboardGrab(handle, SDL_TRUE);
  return window;
}

Window::Window(const WindowSetup& setup, SDL_Window* window) : setup_(setup), window_(window) {}

Window::~Window() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  // Leaving full screen puts the display's own mode back (on X11 the RandR output does).
  SDL_DestroyWindow(window_);
  x11_.reset();
}

void Window::NoteResized(int width, int height) {
  if (setup_.windowed && (width != requested_.width || height != requested_.height)) {
    userSized_ = true;
  }
}

std::string Window::RendererName() const {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) != 0 || info.name == nullptr) return {};
  return info.name;
}

Uint32 Window::Id() const { return SDL_GetWindowID(window_); }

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
    x11_->Cover(window_, renderer_);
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
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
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
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  return host::FreeFormatSizeWithin({width, height});
}

void Window::Present(const std::uint8_t* pixels, int width, int height, const ColourTable& colours,
                     int firstRow, int lastRow) {
  const Area area = PictureAreaNow();
  // The expansion spreads the pixels itself, so the renderer only copies the texture 1:1. A
  // graphics card spreading a small texture rounds the ties between two source pixels either
  // way; this mapping is exact at every scale and on every renderer.
  if (texture_ == nullptr || textureWidth_ != area.width || textureHeight_ != area.height) {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    // 32-bit pixels without alpha: the window's own format in the software renderer, so that
    // the copy to the window is a plain copy.
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                 area.width, area.height);
    textureHolds_ = {};
    if (texture_ == nullptr) return;
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    textureWidth_ = area.width;
    textureHeight_ = area.height;
  }
  if (columnsFor_ != width || static_cast<int>(columns_.size()) != area.width) {
    columns_ = NearestColumns(width, area.width);
    columnsFor_ = width;
  }
  // The texture keeps the last picture: only the rows that changed are spread and uploaded
  // again, which makes a running picture's present several times cheaper.
  RowSpan rows{0, area.height};
  if (lastRow >= 0 && textureHolds_ == Size{width, height}) {
    rows = OutputRowsShowing(firstRow, lastRow, height, area.height);
  }
  if (rows.count > 0) {
    const SDL_Rect changed{0, rows.first, area.width, rows.count};
    void* out = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, &changed, &out, &pitch) != 0) return;
    ExpandScaledRows(pixels, width, height, colours, columns_, area.height, rows.first, rows.count,
                     out, pitch);
    SDL_UnlockTexture(texture_);
  }
  textureHolds_ = {width, height};

  int outputWidth = 0;
  int outputHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  // Black around the picture: the strips left and right, or above and below, of the area.
  const SDL_Rect borders[2] = {
      area.x > 0 ? SDL_Rect{0, 0, area.x, outputHeight} : SDL_Rect{0, 0, outputWidth, area.y},
      area.x > 0
          ? SDL_Rect{area.x + area.width, 0, outputWidth - area.x - area.width, outputHeight}
          : SDL_Rect{0, area.y + area.height, outputWidth, outputHeight - area.y - area.height}};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderFillRects(renderer_, borders, 2);
  const SDL_Rect target{area.x, area.y, area.width, area.height};
  SDL_RenderCopy(renderer_, texture_, nullptr, &target);
  SDL_RenderPresent(renderer_);
  ++presentCount_;
}

bool Window::ReadBack(std::vector<std::uint32_t>& pixels, int& width, int& height) const {
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return false;
  pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                              width * 4) == 0;
}

std::int64_t Window::RefreshMicros() const {
  if (x11_) return 1000000 / (x11_->RefreshHz() > 0 ? x11_->RefreshHz() : kFallbackRefreshHz);
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  int hz = kFallbackRefreshHz;
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
    hz = mode.refresh_rate;
  }
  return 1000000 / hz;
}

}  // namespace sdl
