// The SDL host on SDL's dummy video driver: presentation, text echo, the end of a run.
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <functional>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/console/Console.h"
#include "platform/host/StopSignal.h"
#include "platform/kernel/Kernel.h"
#include "platform/launcher/RunProgram.h"
#include "platform/sdl/SdlHost.h"
#include "platform/sdl/display/PictureArea.h"
#include "platform/sdl/present/PaletteExpansion.h"
#include "platform/sdl/tests/DummyDisplay.h"

namespace sdl {
namespace {

using testing::DummyDisplay;

// Every source pixel, sampled at the centre of its stretch of the 4:3 area, has its colour.
void ExpectPictureInArea(const Window& window, const host::FrameBuffer& frame, const Area& area) {
  std::vector<std::uint32_t> shown;
  int width = 0;
  int height = 0;
  ASSERT_TRUE(window.ReadBack(shown, width, height)) << SDL_GetError();
  const ColourTable colours = ExpandPalette(frame.palette);
  int wrong = 0;
  for (int y = 0; y < frame.height; ++y) {
    const int row = CentreOfSourcePixel(y, frame.height, area.y, area.height);
    for (int x = 0; x < frame.width; ++x) {
      const int column = CentreOfSourcePixel(x, frame.width, area.x, area.width);
      const std::uint32_t pixel = shown[static_cast<std::size_t>(row * width + column)];
      if (pixel != colours[frame.At(x, y)] && ++wrong <= 3) {
        ADD_FAILURE() << "source " << x << "," << y << " shown at " << column << "," << row;
      }
    }
  }
  EXPECT_EQ(wrong, 0);
  // Black around the area.
  if (area.x > 0) {
    EXPECT_EQ(shown[static_cast<std::size_t>(area.x - 1)], 0xFF000000u);
  }
  if (area.y > 0) {
    EXPECT_EQ(shown[static_cast<std::size_t>((area.y - 1) * width)], 0xFF000000u);
  }
}

void DrawPattern(host::FrameBuffer& frame) {
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      frame.pixels[static_cast<std::size_t>(y * frame.width + x)] =
          static_cast<std::uint8_t>((x / 3 + y) % 16);
    }
  }
  for (int n = 0; n < 16; ++n) {
    frame.palette[static_cast<std::size_t>(n)] = {static_cast<std::uint8_t>(n * 4),
                                                  static_cast<std::uint8_t>(63 - n * 4), 21};
  }
}

TEST(Presentation, PictureFillsTheCentredFourByThreeAreaByNearestNeighbour) {
  DummyDisplay display;
  display.ShowGraphics(320, 200);
  Window& window = *display.Sdl().CurrentWindow();
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window.Handle(), &width, &height);
  EXPECT_EQ(width, 640) << "the window opens at the 4:3 size that holds the picture";
  EXPECT_EQ(height, 480);
  DrawPattern(display.screen.graphics);
  window.Present(display.screen.graphics.pixels.data(), 320, 200,
                 ExpandPalette(display.screen.graphics.palette));
  ExpectPictureInArea(window, display.screen.graphics, {0, 0, 640, 480});

  // A window the user made wide keeps its size; the picture stays 4:3, black at the sides.
  SDL_SetWindowSize(window.Handle(), 900, 480);
  window.NoteResized(900, 480);
  display.ShowGraphics(640, 480);
  DrawPattern(display.screen.graphics);
  display.host->Present();
  display.host->WaitUntil(display.host->NowMicros() + 40000);  // a due present happens here
  SDL_GetWindowSize(window.Handle(), &width, &height);
  EXPECT_EQ(width, 900);
  ExpectPictureInArea(window, display.screen.graphics, {130, 0, 640, 480});

  // A palette change shows at the next present, on pixels already drawn.
  display.screen.graphics.palette[1] = {63, 32, 0};
  display.host->Present();
  display.host->WaitUntil(display.host->NowMicros() + 40000);
  ExpectPictureInArea(window, display.screen.graphics, {130, 0, 640, 480});
}

TEST(Presentation, FullScreenOnTheDummyDisplaysOnlyMode) {
  DummyDisplay display(false);
  display.ShowGraphics(640, 350);
  DrawPattern(display.screen.graphics);
  display.Sdl().CurrentWindow()->Present(display.screen.graphics.pixels.data(), 640, 350,
                                         ExpandPalette(display.screen.graphics.palette));
  // The dummy display offers 1024 x 768 only.
  ExpectPictureInArea(*display.Sdl().CurrentWindow(), display.screen.graphics, {0, 0, 1024, 768});
}

TEST(Presentation, AtMostOncePerDisplayRefresh) {
  DummyDisplay display;
  display.ShowGraphics(640, 480);
  const Window& window = *display.Sdl().CurrentWindow();
  const int before = window.PresentCount();
  const auto start = std::chrono::steady_clock::now();
  int asked = 0;
  // A new picture each time (the count in the first four pixels), until six are shown.
  while (window.PresentCount() - before < 6 &&
         std::chrono::steady_clock::now() - start < std::chrono::seconds(2)) {
    for (std::size_t n = 0; n < 4; ++n) {
      display.screen.graphics.pixels[n] = static_cast<std::uint8_t>(asked >> (8 * n));
    }
    display.host->Present();
    ++asked;
  }
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(window.PresentCount() - before, 6) << "a screen that changes all the time is shown";
  // The dummy display reports no rate and 60 Hz is assumed: five whole refreshes at least
  // between the first of the six and the last.
  EXPECT_GE(took, std::chrono::microseconds(5 * 16'666)) << "of " << asked << " asked";
}

// A program on the dummy display: its kernel and console on the display host.
struct DummyRun {
  DummyRun() { OpenGraphics(); }
  void OpenGraphics() {
    kernel.InstallUserDriver("OAK16", [] { return std::int16_t{4}; });
    kernel.RegisterBGIdriver(kernel::Oak16Driver());
    std::int16_t driver = 0;
    std::int16_t mode = 0;
    kernel.InitGraph(driver, mode, "");
  }
  const Window& Shown() const { return *display.Sdl().CurrentWindow(); }
  // The colour shown at the centre of source pixel (x, y), through the window's 4:3 area.
  std::uint32_t ShownAt(int x, int y) const {
    std::vector<std::uint32_t> shown;
    int width = 0;
    int height = 0;
    EXPECT_TRUE(Shown().ReadBack(shown, width, height));
    const Area area = FourByThreeArea(width, height);
    const host::FrameBuffer& frame = display.screen.graphics;
    const int column = CentreOfSourcePixel(x, frame.width, area.x, area.width);
    const int row = CentreOfSourcePixel(y, frame.height, area.y, area.height);
    return shown[static_cast<std::size_t>(row * width + column)] & 0xFFFFFFu;
  }

  DummyDisplay display;
  kernel::Kernel kernel{display.screen, *display.host};
  console::Console console{display.screen, *display.host, {}};
};

TEST(Presentation, EveryKindOfWaitShowsAChangedScreenAtTheNextRefreshAndAStillOneCostsNothing) {
  DummyRun run;
  const auto colourOf = [&](int colour) {
    return ExpandPalette(run.display.screen.graphics.palette)[static_cast<std::size_t>(colour)] &
           0xFFFFFFu;
  };
  // Drawn straight after opening: one present, with the drawing, at the refresh that comes in
  // the first wait (60 Hz on the dummy display).
  run.kernel.PutPixel(5, 5, 14);
  EXPECT_EQ(run.Shown().PresentCount(), 0) << "nothing is presented before the program waits";
  run.console.WaitMs(20);
  EXPECT_EQ(run.Shown().PresentCount(), 1);
  EXPECT_EQ(run.ShownAt(5, 5), 0xFFFF55u) << "the cleared screen is not shown first";

  struct Case {
    const char* wait;
    std::function<void(console::Console&)> call;
  };
  const std::vector<Case> waits = {
      {"a counting loop of 10 us", [](console::Console& c) { c.CountingLoop(10); }},
      {"WaitMs (1)", [](console::Console& c) { c.WaitMs(1); }},
      {"WaitMs (2)", [](console::Console& c) { c.WaitMs(2); }},
      {"WaitMs (40)", [](console::Console& c) { c.WaitMs(40); }},
      {"KeyWaiting", [](console::Console& c) { c.KeyWaiting(); }},
  };
  int colour = 1;
  for (const Case& wait : waits) {
    // The program draws, then waits (again and again where the wait is short) until the next
    // refresh has come: the change is shown once.
    const int before = run.Shown().PresentCount();
    run.kernel.PutPixel(5, 5, colour);
    const auto start = std::chrono::steady_clock::now();
    while (run.Shown().PresentCount() == before &&
           std::chrono::steady_clock::now() - start < std::chrono::milliseconds(500)) {
      wait.call(run.console);
    }
    EXPECT_EQ(run.Shown().PresentCount(), before + 1) << wait.wait;
    EXPECT_EQ(run.ShownAt(5, 5), colourOf(colour)) << wait.wait;
    ++colour;
  }
  // A palette change alone is a change.
  run.kernel.SetRGBPalette(colour - 1, 63, 0, 63);
  run.console.WaitMs(20);
  EXPECT_EQ(run.ShownAt(5, 5), 0xFF00FFu) << "the new palette";

  // A still picture, the keyboard polled for 2 s as the running pictures poll it.
  const int still = run.Shown().PresentCount();
  const auto start = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - start < std::chrono::seconds(2))
    run.console.KeyWaiting();
  EXPECT_LE(run.Shown().PresentCount() - still, 1) << "nothing changed, nothing presented";
}

// As the variable brightness picture draws its number: red, a wait, yellow, a key check, and at
// once red again for the next level. A refresh shows the frame as it stands at that moment, and
// the yellow one stands only between the key check and the next drawing: it is never shown.
TEST(Presentation, AFrameDrawnOverRightAfterAKeyCheckIsNeverShown) {
  DummyRun run;
  constexpr std::uint32_t kRed = 0xAA0000u;
  for (int level = 0; level < 10; ++level) {
    run.kernel.PutPixel(5, 5, 4);
    run.console.WaitMs(100);
    EXPECT_EQ(run.ShownAt(5, 5), kRed) << "level " << level;
    run.kernel.PutPixel(5, 5, 14);
    const int before = run.Shown().PresentCount();
    EXPECT_FALSE(run.console.KeyWaiting());
    EXPECT_EQ(run.Shown().PresentCount(), before) << "level " << level << ": the yellow frame";
  }
}

TEST(Presentation, ARunningPictureRedrawnRowByRowShowsEveryPixelAsTheWholeSpread) {
  DummyRun run;
  // A band that moves down, a line drawn at the bottom and one at the top, each shown at a wait:
  // only the changed rows are spread again, and the window keeps the rest.
  const auto expectWholeSpread = [&](const char* what) {
    std::vector<std::uint32_t> shown;
    int width = 0;
    int height = 0;
    ASSERT_TRUE(run.Shown().ReadBack(shown, width, height));
    const Area area = FourByThreeArea(width, height);
    const host::FrameBuffer& frame = run.display.screen.graphics;
    std::vector<std::uint32_t> wanted(static_cast<std::size_t>(area.width * area.height));
    ExpandScaled(frame.pixels.data(), frame.width, frame.height, ExpandPalette(frame.palette),
                 NearestColumns(frame.width, area.width), area.height, wanted.data(),
                 area.width * 4);
    int wrong = 0;
    for (int y = 0; y < area.height; ++y) {
      for (int x = 0; x < area.width; ++x) {
        const std::uint32_t pixel =
            shown[static_cast<std::size_t>((area.y + y) * width + area.x + x)];
        if (pixel != wanted[static_cast<std::size_t>(y * area.width + x)]) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0) << what;
  };
  run.kernel.SetColor(15);
  run.kernel.Rectangle(0, 0, 639, 479);
  run.console.WaitMs(20);
  for (int top = 8; top < 100; top += 7) {
    for (int y = top - 7; y < top + 7; ++y) {
      run.kernel.SetColor(y < top ? 0 : top % 15 + 1);
      run.kernel.Line(8, y, 631, y);
    }
    run.console.WaitMs(20);
    expectWholeSpread("the moving band");
  }
  for (const int y : {479, 0, 240}) {
    run.kernel.SetColor(14);
    run.kernel.Line(0, y, 639, y);
    run.console.WaitMs(20);
    expectWholeSpread("a line");
  }
}

SDL_Event KeyEvent(SDL_Keycode sym, bool repeat) {
  SDL_Event down{};
  down.type = SDL_KEYDOWN;
  down.key.state = SDL_PRESSED;
  down.key.repeat = repeat ? 1 : 0;
  down.key.keysym.sym = sym;
  down.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
  return down;
}

void Hold(SDL_Keycode sym, const char* text, int repeats) {
  for (int n = 0; n <= repeats; ++n) {
    SDL_Event down = KeyEvent(sym, n > 0);
    SDL_PushEvent(&down);
    if (text != nullptr) {
      SDL_Event typed{};
      typed.type = SDL_TEXTINPUT;
      SDL_strlcpy(typed.text.text, text, sizeof(typed.text.text));
      SDL_PushEvent(&typed);
    }
  }
}

std::vector<std::uint8_t> Drain(host::KeyQueue& queue) {
  std::vector<std::uint8_t> bytes;
  while (!queue.Empty()) bytes.push_back(queue.Pop());
  return bytes;
}

TEST(Keyboard, AHeldKeyHasAtMostOneRepeatWaitingAndNoPressIsDropped) {
  DummyDisplay display;
  display.ShowGraphics(640, 480);
  host::KeyQueue queue;
  using Bytes = std::vector<std::uint8_t>;

  // Pressed, then six repeats while the program draws: the press and one repeat wait.
  Hold(SDLK_F2, nullptr, 6);
  ASSERT_TRUE(display.host->TakeRealKeys(queue, false));
  EXPECT_EQ(Drain(queue), (Bytes{0, 60, 0, 60}));
  // Read: the next repeats bring one more.
  Hold(SDLK_F2, nullptr, 0);
  for (int n = 0; n < 4; ++n) {
    SDL_Event repeat = KeyEvent(SDLK_F2, true);
    SDL_PushEvent(&repeat);
  }
  display.host->TakeRealKeys(queue, false);
  EXPECT_EQ(Drain(queue), (Bytes{0, 60, 0, 60}));

  // A repeat handed over and not read yet: no more repeats come meanwhile.
  SDL_Event repeat = KeyEvent(SDLK_UP, true);
  SDL_PushEvent(&repeat);
  display.host->TakeRealKeys(queue, false);
  EXPECT_EQ(queue.Size(), 2u);
  SDL_PushEvent(&repeat);
  display.host->TakeRealKeys(queue, false);
  EXPECT_EQ(Drain(queue), (Bytes{0, 72})) << "the second repeat came while the first was unread";

  // A held character key: the text of a dropped repeat goes with it.
  Hold(SDLK_a, "a", 5);
  display.host->TakeRealKeys(queue, false);
  EXPECT_EQ(Drain(queue), (Bytes{'a', 'a'}));

  // Keys pressed anew are never dropped, however many wait.
  for (int n = 0; n < 5; ++n) Hold(SDLK_F4, nullptr, 0);
  Hold(SDLK_b, "b", 0);
  display.host->TakeRealKeys(queue, false);
  EXPECT_EQ(Drain(queue), (Bytes{0, 62, 0, 62, 0, 62, 0, 62, 0, 62, 'b'}));
}

// A program that writes a line before graphics, one on a text screen in the window and one
// after CloseGraph.
void TextAroundGraphics(kernel::Kernel& kernel, console::Console& console) {
  console.WriteText("before graphics");
  console.EndLine();
  kernel.InstallUserDriver("OAK16", [] { return std::int16_t{4}; });
  kernel.RegisterBGIdriver(kernel::Oak16Driver());
  std::int16_t driver = 0;
  std::int16_t mode = 0;
  kernel.InitGraph(driver, mode, "");
  if (kernel.GraphResult() != 0) console.ExitProgram(9);
  console.SetTextMode(3);
  console.WriteText("in the window");
  console.EndLine();
  kernel.InitGraph(driver, mode, "");
  kernel.CloseGraph();
  console.SetTextMode(3);
  console.WriteText("after CloseGraph");
  console.EndLine();
}

struct Outcome {
  int exitCode;
  std::string out;
  std::string err;
};

Outcome Launch(const std::vector<std::string>& args, const launcher::ProgramBody& body) {
  testing::UseDummyDrivers();
  std::ostringstream out;
  std::ostringstream err;
  const int code = launcher::RunProgram(args, {"demo", "A demo."}, body, out, err);
  return {code, out.str(), err.str()};
}

TEST(TextEcho, OnlyWhileNoWindowShowsTheTextScreen) {
  const Outcome outcome = Launch({"--window"}, TextAroundGraphics);
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.out, "before graphics\nafter CloseGraph\n");
  EXPECT_EQ(outcome.err, "");
}

void OpenGraphics(kernel::Kernel& kernel) {
  kernel.InstallUserDriver("OAK16", [] { return std::int16_t{4}; });
  kernel.RegisterBGIdriver(kernel::Oak16Driver());
  std::int16_t driver = 0;
  std::int16_t mode = 0;
  kernel.InitGraph(driver, mode, "");
}

TEST(EndOfRun, ClosingTheWindowEndsTheRunWithExitCode0) {
  const Outcome outcome =
      Launch({"--window"}, [](kernel::Kernel& kernel, console::Console& console) {
        OpenGraphics(kernel);
        SDL_Event close{};
        close.type = SDL_QUIT;
        SDL_PushEvent(&close);
        console.ReadKeyByte();
        console.ExitProgram(7);
      });
  EXPECT_EQ(outcome.exitCode, 0);
}

TEST(EndOfRun, ScriptKeysComeBeforeRealKeys) {
  std::vector<int> read;
  const Outcome outcome =
      Launch({"--window", "--keys=a"}, [&](kernel::Kernel& kernel, console::Console& console) {
        OpenGraphics(kernel);
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = SDLK_ESCAPE;
        SDL_PushEvent(&key);
        read.push_back(console.ReadKeyByte());
        read.push_back(console.ReadKeyByte());
      });
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(read, (std::vector<int>{'a', 27}));
}

TEST(EndOfRun, SigtermWakesAProgramWaitingForAKey) {
  host::ClearStopSignal();
  host::ScopedStopSignalHandlers handlers;
  std::thread later([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    kill(getpid(), SIGTERM);
  });
  const Outcome outcome =
      Launch({"--window"}, [](kernel::Kernel& kernel, console::Console& console) {
        OpenGraphics(kernel);
        console.ReadKeyByte();
      });
  later.join();
  host::ClearStopSignal();
  EXPECT_EQ(outcome.exitCode, 143);
}

TEST(EndOfRun, WithoutADisplayGraphicsFailWithMinus2AndTheLauncherSaysWhy) {
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  const Outcome outcome = Launch({}, [](kernel::Kernel& kernel, console::Console& console) {
    OpenGraphics(kernel);
    const int result = kernel.GraphResult();
    console.WriteText(kernel.GraphErrorMsg(result));
    console.EndLine();
    console.ExitProgram(result == -2 ? 1 : 9);
  });
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_EQ(outcome.out, "Graphics hardware not detected\n");
  EXPECT_NE(outcome.err.find("--headless"), std::string::npos) << outcome.err;

  const Outcome noSuchMonitor = Launch(
      {"--display=5"}, [](kernel::Kernel& kernel, console::Console&) { OpenGraphics(kernel); });
  EXPECT_EQ(noSuchMonitor.err,
            "demo: no display for the graphics (--display=5 is not there: the only monitor is "
            "--display=0 \"0\")\n")
      << "the monitors there are, and no --headless, which would not show them";
}

}  // namespace
}  // namespace sdl
