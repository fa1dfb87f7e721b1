#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/HostOptions.h"
#include "platform/host/PictureSize.h"

namespace host {

struct DisplayMode {
  int width = 0;
  int height = 0;
  int refreshHz = 0;  // 0 when the display does not say
  friend bool operator==(const DisplayMode&, const DisplayMode&) = default;
};

// How the display host shows a picture of one size in full screen: the mode it switches the
// display to (the desktop's mode with --no-modeset) and the area of that mode the picture is
// spread over.
struct PictureShowing {
  DisplayMode mode;
  int areaWidth = 0;
  int areaHeight = 0;
};

struct DisplayModes {
  std::string display;                   // the display's name, as the display library has it
  std::vector<DisplayMode> offered;      // every mode the display offers, largest first
  std::vector<PictureShowing> showings;  // one for each picture size asked about, in order
  PictureSize freeFormat;                // the size the free-format modes take in full screen
  std::string note;  // what the user should know about these modes (a Wayland session's), or ""
};

// Asks the display library about the display of `options` (--display, --no-modeset) without
// opening a window: the modes it offers and how each picture size would be shown. A size of
// 0 x 0 stands for the free-format modes, which take the display's own size. Defined by the
// display library a program is linked with; a build without one answers nothing. Nothing, with
// the reason in `whyNot`, when there is no display.
std::optional<DisplayModes> QueryDisplayModes(const HostOptions& options, std::string_view program,
                                              std::span<const PictureSize> pictures,
                                              std::string& whyNot);

}  // namespace host
