#pragma once

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <sstream>
#include <string>

#include "platform/host/DisplayHost.h"
#include "platform/host/HostOptions.h"
#include "platform/host/Screen.h"
#include "platform/sdl/SdlHost.h"

namespace sdl::testing {

// SDL's dummy video driver (a software screen of 1024 x 768) and no sound.
inline void UseDummyDrivers() {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
}

// The display host on the dummy driver, with the screen it shows.
struct DummyDisplay {
  explicit DummyDisplay(bool window = true) {
    UseDummyDrivers();
    host::HostOptions options;
    options.window = window;
    host::NoDisplay whyNot;
    host = host::MakeDisplayHost(options, "sdl_tests", screen, echo, errors, whyNot);
    EXPECT_NE(host, nullptr) << whyNot.reason;
  }

  SdlHost& Sdl() const { return static_cast<SdlHost&>(*host); }

  // Opens a graphics mode of this size with the default 16-colour palette's first entries.
  void ShowGraphics(int width, int height, int colours = 16) {
    screen.mode = host::VideoMode::Graphics;
    screen.graphics.width = width;
    screen.graphics.height = height;
    screen.graphics.colours = colours;
    screen.graphics.pixels.assign(static_cast<std::size_t>(width * height), 0);
    ASSERT_TRUE(host->ShowMode(screen));
  }

  host::Screen screen;
  std::ostringstream echo;
  std::ostringstream errors;
  std::unique_ptr<host::Host> host;
};

}  // namespace sdl::testing
