// The free-format modes on a display: the size they open at (the window's, the display's) and
// the picture shown one to one in its own shape.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/kernel/DriverImage.h"
#include "platform/kernel/Kernel.h"
#include "platform/sdl/display/FreeFormatShowing.h"
#include "platform/sdl/present/PaletteExpansion.h"
#include "platform/sdl/tests/DummyDisplay.h"

namespace sdl {
namespace {

TEST(FreeFormatArea, OneToOneWhereItFitsElseTheLargestAreaOfItsOwnShape) {
  struct Case {
    int width, height;
    Size picture;
    bool scale;
    Area area;
  };
  for (const Case& c : std::vector<Case>{
           {1920, 1080, {1920, 1080}, false, {0, 0, 1920, 1080}},  // the display's own size
           {1920, 1080, {1920, 1080}, true, {0, 0, 1920, 1080}},
           {10240, 4320, {7680, 4320}, false, {1280, 0, 7680, 4320}},  // beyond the bound
           {7680, 4800, {7680, 4320}, false, {0, 240, 7680, 4320}},
           {8000, 5000, {7680, 4320}, false, {160, 340, 7680, 4320}},  // never scaled up
           {1280, 600, {640, 480}, true, {240, 0, 800, 600}},          // a window made wider
           {640, 800, {640, 480}, true, {0, 160, 640, 480}},
           {320, 400, {640, 480}, true, {0, 80, 320, 240}},      // and smaller
           {1366, 768, {1920, 1080}, false, {0, 0, 1365, 768}},  // too large: shrunk, not cut
       }) {
    EXPECT_EQ(FreeFormatArea(c.width, c.height, c.picture, c.scale), c.area)
        << c.picture.width << "x" << c.picture.height << " in " << c.width << "x" << c.height;
  }
}

// huepix's way into mode 26: the menu in mode 1, then the chart's mode.
struct FreeFormatOnDummy {
  explicit FreeFormatOnDummy(bool window) : display(window) {
    kernel.InstallUserDriver("VGA256", [this] { return mode; });
    kernel.RegisterBGIdriver(kernel::Vga256Driver());
  }
  void Open(std::int16_t wanted) {
    mode = wanted;
    std::int16_t driver = 0;
    std::int16_t chosen = 0;
    kernel.InitGraph(driver, chosen, "");
    ASSERT_EQ(kernel.GraphResult(), 0);
  }
  // The frame with a pixel pattern, presented.
  void DrawAndPresent() {
    for (int y = 0; y <= kernel.GetMaxY(); ++y) {
      for (int x = 0; x <= kernel.GetMaxX(); ++x) {
        kernel.PutPixel(x, y, (x * 7 + y * 3) % 256);
      }
    }
    // Shown by the host in a wait that holds a refresh.
    display.host->WaitUntil(display.host->NowMicros() + 40000);
  }
  sdl::Window& Window() const { return *display.Sdl().CurrentWindow(); }
  // Every output pixel of `area` shows the frame's pixel under it by nearest neighbour, and the
  // output outside it is black.
  void ExpectShownIn(const Area& area) const {
    std::vector<std::uint32_t> shown;
    int width = 0;
    int height = 0;
    ASSERT_TRUE(Window().ReadBack(shown, width, height)) << SDL_GetError();
    const host::FrameBuffer& frame = display.screen.graphics;
    const ColourTable colours = ExpandPalette(frame.palette);
    const std::vector<int> columns = NearestColumns(frame.width, area.width);
    const std::vector<int> rows = NearestColumns(frame.height, area.height);
    int wrong = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const bool inside =
            x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
        const std::uint32_t wanted =
            inside ? colours[frame.At(columns[static_cast<std::size_t>(x - area.x)],
                                      rows[static_cast<std::size_t>(y - area.y)])]
                   : 0xFF000000u;
        if (shown[static_cast<std::size_t>(y * width + x)] != wanted && ++wrong <= 3) {
          ADD_FAILURE() << "output " << x << "," << y;
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }

  testing::DummyDisplay display;
  kernel::Kernel kernel{display.screen, *display.host};
  std::int16_t mode = 1;
};

TEST(FreeFormatOnADisplay, InAWindowTheModeTakesTheWindowsSizeUntilTheNextInitGraph) {
  FreeFormatOnDummy run(true);
  run.Open(1);  // 320 x 200: a 640 x 480 window
  run.Open(26);
  EXPECT_EQ(run.kernel.GetMaxX(), 639);
  EXPECT_EQ(run.kernel.GetMaxY(), 479);
  run.DrawAndPresent();
  run.ExpectShownIn({0, 0, 640, 480});

  // The user makes the window wide: the picture keeps its size and shape, scaled, centred.
  SDL_SetWindowSize(run.Window().Handle(), 1000, 600);
  run.Window().NoteResized(1000, 600);
  run.DrawAndPresent();
  run.ExpectShownIn({100, 0, 800, 600});
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(run.Window().Handle(), &width, &height);
  EXPECT_EQ(width, 1000) << "the window keeps the user's size";

  // The next InitGraph takes the window's new size, shown one to one.
  run.Open(26);
  EXPECT_EQ(run.kernel.GetMaxX(), 999);
  EXPECT_EQ(run.kernel.GetMaxY(), 599);
  run.DrawAndPresent();
  run.ExpectShownIn({0, 0, 1000, 600});

  // A mode of the table is shown in its 4:3 area again.
  run.Open(3);
  EXPECT_EQ(run.kernel.GetMaxX(), 639);
  run.DrawAndPresent();
  run.ExpectShownIn({100, 0, 800, 600});
}

TEST(FreeFormatOnADisplay, AFirstWindowOpensAtTheDefaultSizeWithinTheDisplay) {
  FreeFormatOnDummy run(true);
  run.Open(26);
  // 1152 x 864 does not fit the dummy's 1024 x 768: the largest size of its shape that does.
  EXPECT_EQ(run.kernel.GetMaxX() + 1, 1024);
  EXPECT_EQ(run.kernel.GetMaxY() + 1, 768);
  run.DrawAndPresent();
  run.ExpectShownIn({0, 0, 1024, 768});
}

TEST(FreeFormatOnADisplay, FullScreenTheModeTakesTheDisplaysSizeOneToOne) {
  FreeFormatOnDummy run(false);
  run.Open(1);
  run.Open(26);  // the dummy display's desktop is 1024 x 768
  EXPECT_EQ(run.kernel.GetMaxX(), 1023);
  EXPECT_EQ(run.kernel.GetMaxY(), 767);
  EXPECT_EQ(run.kernel.AspectFactor(), 1.0);
  run.DrawAndPresent();
  run.ExpectShownIn({0, 0, 1024, 768});
}

}  // namespace
}  // namespace sdl
