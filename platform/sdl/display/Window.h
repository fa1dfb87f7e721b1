#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/PictureSize.h"
#include "platform/sdl/display/PictureArea.h"
#include "platform/sdl/present/PaletteExpansion.h"
#include "platform/sdl/present/PresentPath.h"
#include "platform/sdl/x11/X11FullScreen.h"
#include "platform/sdl/x11/X11WindowGuard.h"

namespace sdl {

struct WindowSetup {
  bool windowed = false;  // a resizable desktop window instead of full screen
  bool modeset = true;    // full screen: switch the display to the picture's mode
  int display = 0;
  std::string title;
  // Full screen with switching asked for on a Wayland desktop, where it cannot be done: the
  // host says so once.
  bool waylandNote = false;
};

// The window or full screen that shows the pictures: for each picture size it picks the
// display mode (or window size), and it presents indexed pictures through a colour table,
// spread over the largest centred 4:3 area by nearest neighbour, black around it, through its
// present path (a renderer or the window's surface).
class Window {
 public:
  // Nothing, with the reason in `error`, when no window can be opened; `outputHeld` then says
  // whether another run holds the monitor in full screen.
  static std::unique_ptr<Window> Open(const WindowSetup& setup, Size picture, std::string& error,
                                      bool* outputHeld = nullptr);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Prepares the screen for pictures of this size: a display mode that holds it, or in a window
  // a window size that shows it whole (until the user resizes the window).
  void SetPictureSize(Size picture);

  // Whether the pictures from now on are free-format ones: shown one to one in their own shape
  // (FreeFormatArea), and in a window of the window's size, so the window keeps its size.
  void SetFreeFormat(bool freeFormat) { freeFormat_ = freeFormat; }
  // The size a free-format mode opened now takes: the window's, in pixels; full screen the
  // monitor's (FullScreenFreeFormatSize).
  host::PictureSize FreeFormatSize() const;

  // Shows `width` x `height` colour numbers (rows `width` apart) through `colours`, now. When
  // only source rows `firstRow` to `lastRow` changed since the last present (same picture size
  // and colours), only their output rows are expanded and uploaded again; `lastRow` < 0 (or a
  // new size) expands the whole picture.
  void Present(const std::uint8_t* pixels, int width, int height, const ColourTable& colours,
               int firstRow = 0, int lastRow = -1);

  // The window's size changed. Unless it is the size asked for, the user (or the window
  // manager) chose it, and the window keeps it from now on.
  void NoteResized(int width, int height);

  // Nanoseconds between two refreshes of the display the window is on: the mode's own period
  // where it is known, else SDL's whole refresh rate, else 60 Hz.
  std::int64_t RefreshNanos() const;
  // Whether a present waits for the display's vertical sync.
  bool WaitsForVsync() const;
  // The picture size the window was last prepared for, and whether pictures are free-format.
  Size PictureSizeNow() const { return picture_; }
  bool FreeFormat() const { return freeFormat_; }

  // For tests: the pictures presented so far, and what the last one put on the screen
  // (0xAARRGGBB, row after row), where the present path can read it back.
  int PresentCount() const { return presentCount_; }
  bool ReadBack(std::vector<std::uint32_t>& pixels, int& width, int& height) const;

  // How the pictures reach the screen: "window surface", or the renderer SDL chose
  // ("opengles2", "opengl", ...).
  std::string PresentPathName() const;
  Uint32 Id() const;

  // Events of the window system (SDL_SYSWMEVENT) and the loss of the keyboard focus: on X11 the
  // full-screen picture stays on top and keeps the keys. Tick does what had to be put off.
  void NoteSystemEvent(const SDL_SysWMmsg* message);
  void NoteFocusLost();
  void Tick();
  // Whether another program destroyed the window (it counts as closed).
  bool Gone() const;
  SDL_Window* Handle() const { return window_; }
  Area PictureAreaNow() const;

 private:
  Window(const WindowSetup& setup, SDL_Window* window);
  void SwitchMode(Size picture);
  void KeepOnDisplay(Size size);

  WindowSetup setup_;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<X11FullScreen> x11_;     // full screen on X11, made by the host
  std::unique_ptr<X11WindowGuard> guard_;  // any window on X11
  std::unique_ptr<PresentPath> path_;
  Size picture_;
  Size requested_;  // the window size last asked for
  bool userSized_ = false;
  bool freeFormat_ = false;
  int presentCount_ = 0;
  std::int64_t refreshNanos_ = 0;  // a window's monitor's period, where RandR tells it
};

}  // namespace sdl
