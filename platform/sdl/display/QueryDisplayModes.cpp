// --list-modes through SDL: the modes a display offers and, for each picture size, the mode and
// area that the full-screen window would show it in.
#include <SDL.h>

#include <algorithm>
#include <optional>
#include <string>

#include "platform/host/DisplayModes.h"
#include "platform/sdl/VideoDriverChoice.h"
#include "platform/sdl/display/FreeFormatShowing.h"
#include "platform/sdl/display/ModeChoice.h"
#include "platform/sdl/display/OfferedModes.h"
#include "platform/sdl/display/PictureArea.h"

namespace host {
namespace {

DisplayMode FromOffered(const sdl::OfferedMode& mode) {
  return {mode.width, mode.height, mode.refreshHz};
}

// The mode a picture of `picture`'s size is shown in: the one chosen for it where modes are
// switched and one fits, else the desktop's.
DisplayMode ModeFor(PictureSize picture, std::span<const sdl::OfferedMode> offered,
                    const SDL_DisplayMode& desktop, bool modeset) {
  if (modeset) {
    if (const std::optional<sdl::OfferedMode> chosen =
            sdl::ChooseMode(offered, picture.width, picture.height, desktop.refresh_rate)) {
      return FromOffered(*chosen);
    }
  }
  return {desktop.w, desktop.h, desktop.refresh_rate};
}

// As the full-screen window does it: with mode switching, the chosen mode, and a picture of the
// mode's own size over the whole display; else the desktop's mode; the picture spread over the
// largest centred 4:3 area.
PictureShowing ShowingOf(PictureSize picture, std::span<const sdl::OfferedMode> offered,
                         const SDL_DisplayMode& desktop, bool modeset) {
  const DisplayMode mode = ModeFor(picture, offered, desktop, modeset);
  if (modeset && mode.width == picture.width && mode.height == picture.height) {
    return {mode, mode.width, mode.height};
  }
  const sdl::Area area = sdl::FourByThreeArea(mode.width, mode.height);
  return {mode, area.width, area.height};
}

// As the full-screen window shows a free-format picture of `size`: in the mode chosen for it
// (the preferred one, of exactly that size) or the desktop's, one to one.
PictureShowing FreeFormatShowing(PictureSize size, std::span<const sdl::OfferedMode> offered,
                                 const SDL_DisplayMode& desktop, bool modeset) {
  const DisplayMode mode = ModeFor(size, offered, desktop, modeset);
  const sdl::Area area =
      sdl::FreeFormatArea(mode.width, mode.height, {size.width, size.height}, false);
  return {mode, area.width, area.height};
}

}  // namespace

std::optional<DisplayModes> QueryDisplayModes(const HostOptions& options, std::string_view program,
                                              std::span<const PictureSize> pictures,
                                              std::string& whyNot) {
  if (NoDisplay problem; !sdl::StartVideo(options.display, program, problem)) {
    whyNot = problem.reason;
    return std::nullopt;
  }
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const bool wayland = sdl::OnWaylandDesktop() || driver == "wayland";
  const bool modeset = !options.noModeset && !wayland;

  DisplayModes modes;
  const char* name = SDL_GetDisplayName(options.display);
  modes.display = std::to_string(options.display) + " (" + (name ? name : "no name") + ", " +
                  std::string(driver) + ")";
  if (wayland && !options.noModeset) {
    modes.note = sdl::WaylandModesNote() + ".";
    modes.note[0] = 'T';
  }
  const std::vector<sdl::OfferedMode> offered = sdl::OfferedModes(options.display);
  for (const sdl::OfferedMode& mode : offered) {
    // SDL lists a mode once per pixel format.
    const DisplayMode listed = FromOffered(mode);
    if (std::find(modes.offered.begin(), modes.offered.end(), listed) == modes.offered.end()) {
      modes.offered.push_back(listed);
    }
  }
  SDL_DisplayMode desktop{};
  SDL_GetDesktopDisplayMode(options.display, &desktop);
  // The free-format modes take the monitor's preferred mode (the desktop's without switching),
  // one to one, centred where it is larger than they can be.
  modes.freeFormat = sdl::FullScreenFreeFormatSize(options.display, modeset);
  for (const PictureSize picture : pictures) {
    if (picture == PictureSize{}) {
      modes.showings.push_back(FreeFormatShowing(modes.freeFormat, offered, desktop, modeset));
      continue;
    }
    modes.showings.push_back(ShowingOf(picture, offered, desktop, modeset));
  }
  SDL_Quit();
  return modes;
}

}  // namespace host
