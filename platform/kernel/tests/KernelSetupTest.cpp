/*
 * Checks what opening a graphics mode leaves behind: the frame's size, colours and memory, the
 * drawing state, and the result codes and text screen after an opening that fails. Most tests go
 * through the fixture's Open, which installs the driver with a callback returning the wanted mode,
 * registers its image, calls InitGraph and asserts grOk. Reading GraphResult clears it, so a test
 * that expects a failure uses OpenOn or InitGraph itself and reads the code once. The host's
 * fields stand for the machine: they set the free format size and whether a display can be had.
 */
#include "platform/kernel/tests/KernelFixture.h"

namespace kernel::testing {
namespace {

using KernelSetup = KernelFixture;

TEST_F(KernelSetup, ModesComeFromTheDriverTables) {
  struct Case {
    const DriverImage& driver;
    int mode, width, height, colours;
  };
  // Mode numbers start at 1 and run up to ModeCount: mode 7 of 7 and mode 81 of 81 are the last of
  // their tables.
  const Case cases[] = {
      {Oak16Driver(), 1, 320, 200, 16},      {Oak16Driver(), 3, 640, 350, 16},
      {Oak16Driver(), 7, 1280, 1024, 16},    {Vga16Driver(), 14, 960, 720, 16},
      {Vga16Driver(), 20, 1152, 864, 16},  // free format: the host's size, 1152 x 864 unless set
      {Vga16Driver(), 55, 1600, 1024, 16},   {Vga256Driver(), 33, 512, 480, 256},
      {Vga256Driver(), 74, 1024, 1024, 256}, {Vga256Driver(), 81, 1024, 768, 256},
  };
  for (const Case& c : cases) {
    Open(c.driver, c.mode);
    // GetMaxX and GetMaxY give the last column and row, so a 320 x 200 mode answers 319 and 199.
    EXPECT_EQ(kernel.GetMaxX(), c.width - 1) << c.driver.name << " " << c.mode;
    EXPECT_EQ(kernel.GetMaxY(), c.height - 1) << c.driver.name << " " << c.mode;
    EXPECT_EQ(kernel.Frame().colours, c.colours);
  }
  EXPECT_EQ(Oak16Driver().ModeCount(), 7);
  EXPECT_EQ(Vga16Driver().ModeCount(), 59);
  EXPECT_EQ(Vga256Driver().ModeCount(), 81);
  // ModeName takes the same numbers as InitGraph's modes, and its entry 0 holds the driver's name
  // instead of a mode.
  EXPECT_EQ(Vga16Driver().ModeName(0), "VGA16");
  EXPECT_EQ(Oak16Driver().ModeName(4), "640x480, 16 Colors");
  EXPECT_EQ(Vga256Driver().ModeName(26), "free format, 256 Colors");
}

TEST_F(KernelSetup, FreeFormatModesOpenAtTheHostsSizeWithinTheBounds) {
  struct Case {
    host::PictureSize asked, opened;
  };
  // Width and height are bounded separately: 10240 x 4320 loses only width, and 100 x 50 is raised
  // to 320 x 200. The odd width 321 must come through without rounding.
  const Case cases[] = {
      {{1920, 1080}, {1920, 1080}}, {{3840, 2160}, {3840, 2160}},  {{7680, 4320}, {7680, 4320}},
      {{321, 200}, {321, 200}},     {{10240, 4320}, {7680, 4320}}, {{100, 50}, {320, 200}},
  };
  for (const Case& c : cases) {
    host.freeFormat = c.asked;
    // The first entry spells out std::pair to give the list its element type; the second is
    // converted to it.
    for (const auto& [driver, mode] : {std::pair{&Vga16Driver(), 20}, {&Vga256Driver(), 26}}) {
      Open(*driver, mode);
      EXPECT_EQ(kernel.GetMaxX() + 1, c.opened.width) << driver->name;
      EXPECT_EQ(kernel.GetMaxY() + 1, c.opened.height) << driver->name;
      // The frame holds one byte per pixel without padding between rows, so 321 x 200 takes
      // exactly 64,200.
      EXPECT_EQ(kernel.Frame().pixels.size(), static_cast<std::size_t>(c.opened.width) *
                                                  static_cast<std::size_t>(c.opened.height));
    }
  }
  host.freeFormat = {640, 400};
  Open(Vga256Driver(), 3);  // a table mode keeps its size whatever the host says
  EXPECT_EQ(kernel.GetMaxX(), 639);
  EXPECT_EQ(kernel.GetMaxY(), 479);
}

TEST_F(KernelSetup, TheFrameIsAllocatedOnlyWhenAModeNeedsMoreMemory) {
  host.freeFormat = {3840, 2160};
  Open(Vga256Driver(), 26);
  // An unchanged data pointer shows that the pixels were not moved to new memory. The 3840 x 2160
  // frame needs 8,294,400 bytes and mode 3 only 307,200, so going down to mode 3 must not give the
  // larger block back.
  const std::uint8_t* const pixels = kernel.Frame().pixels.data();
  Open(Vga256Driver(), 26);  // every picture opens its mode again
  EXPECT_EQ(kernel.Frame().pixels.data(), pixels);
  Open(Vga256Driver(), 3);  // a smaller mode and back
  Open(Vga256Driver(), 26);
  EXPECT_EQ(kernel.Frame().pixels.data(), pixels);
}

TEST_F(KernelSetup, InitGraphResetsEveryStateItemAndClearsTheScreen) {
  Open(Vga256Driver(), 1);
  // From here each item is moved off its default, so that a value InitGraph forgets to reset shows
  // below.
  kernel.SetColor(3);
  kernel.SetFillStyle(kEmptyFill, 4);
  kernel.SetLineStyle(kSolidLine, 0x0F0F, kThickWidth);
  kernel.SetTextStyle(0, kVerticalText, 5);
  kernel.SetUserCharSize(2, 1, 3, 4);
  kernel.MoveTo(50, 60);
  kernel.Line(0, 0, 100, 100);
  kernel.SetRGBPalette(1, 1, 2, 3);
  kernel.SetTextStyle(4, 0, 1);  // no such font file: leaves -8 pending
  Open(Vga256Driver(), 1);       // GraphResult 0 again
  const DrawingState& s = kernel.State();
  // The drawing colour starts at the highest of the mode: 255 with 256 colours, and 15 after the
  // 16-colour mode opened at the end.
  EXPECT_EQ(s.colour, 255);
  EXPECT_EQ(s.fillColour, 255);
  EXPECT_EQ(s.fillPattern, kSolidFill);
  EXPECT_EQ(s.backgroundColour, 0);
  EXPECT_EQ(s.lineThickness, kNormalWidth);
  EXPECT_EQ(s.lineStyle, kSolidLine);
  EXPECT_EQ(s.text.font, 0);
  EXPECT_EQ(s.text.direction, kHorizontalText);
  EXPECT_EQ(s.text.size, 1);
  EXPECT_EQ(s.x, 0);
  EXPECT_EQ(s.y, 0);
  EXPECT_EQ(CountColour(0), 320 * 200);
  // Entry 1 was set to (1, 2, 3) above; getting blue back shows that the palette is reset along
  // with the state.
  EXPECT_EQ(kernel.Frame().palette[1], (host::Rgb6{0, 0, 42}));
  Open640x480();
  EXPECT_EQ(kernel.State().colour, 15);
}

// An InitGraph that the host cannot show has still opened the mode's frame: its state is reset
// as well, so the calls after it draw what they draw after an InitGraph that succeeds.
TEST_F(KernelSetup, AnInitGraphTheHostCannotShowResetsTheStateOfTheFrameItOpened) {
  // The text and the line come before SetColor, so they take whatever colour the opening left; a
  // stale 200 would change the pixels. The line runs to x = 1640, far beyond the 640 columns, so
  // clipping to the new frame counts as well.
  const auto draw = [](Kernel& k) {
    k.OutTextXY(0, 5, "Text");
    k.LineTo(1640, 165);
    k.RectangleAndFill(152, 0, 372, 479, 165, 20, 66);
    k.SetColor(8);
    k.SetFillStyle(kSolidFill, 3);
    k.RectangleAndFill(0, 0, 60, 20, 30, 10, 8);
  };
  // Colours 200 and 100 do not exist in the 16-colour mode opened next, so they cannot be mistaken
  // for its defaults.
  Open(Vga256Driver(), 57);
  kernel.SetColor(200);
  kernel.SetFillStyle(kSolidFill, 100);
  host.displayAvailable = false;
  // OpenOn, because Open would assert grOk and use up the code that the next line reads.
  OpenOn(kernel, Oak16Driver(), 4);
  ASSERT_EQ(kernel.GraphResult(), grNotDetected);
  EXPECT_EQ(kernel.State().colour, 15);
  EXPECT_EQ(kernel.State().fillColour, 15);
  draw(kernel);

  // The comparison kernel has its own screen and host, so the missing display of the first does
  // not reach it.
  host::Screen shownScreen;
  host::testing::FakeHost shownHost;
  Kernel shown{shownScreen, shownHost};
  OpenOn(shown, Oak16Driver(), 4);
  draw(shown);
  EXPECT_EQ(kernel.Frame().pixels, shown.Frame().pixels);
}

// A cleared frame is cut or extended to the new mode's size rather than cleared again.
TEST_F(KernelSetup, AModeOpenedAfterDrawingOrAClearIsBlankAtItsSize) {
  struct Case {
    int fromMode, toMode;
    bool clearFirst;
  };
  // Modes 1 and 4 of the 16-colour driver: 320 x 200 and 640 x 480.
  const Case cases[] = {{4, 1, true},  {1, 4, true},  {4, 4, true},
                        {4, 1, false}, {1, 4, false}, {4, 4, false}};
  for (const Case& c : cases) {
    Open(Oak16Driver(), c.fromMode);
    kernel.SetColor(9);
    // Lines on every second row spread over the full height, so a part of the old frame that is
    // kept uncleared shows up in the count wherever it lies.
    for (int y = 0; y <= kernel.GetMaxY(); y += 2) kernel.Line(0, y, kernel.GetMaxX(), y);
    if (c.clearFirst) kernel.ClearDevice();
    Open(Oak16Driver(), c.toMode);
    // From mode 4 to mode 1 the frame goes from 307,200 pixels to 64,000, and back up the other
    // way. The count of colour 0 must equal the full size, which covers the pixels added as well
    // as those kept.
    const int size = (kernel.GetMaxX() + 1) * (kernel.GetMaxY() + 1);
    EXPECT_EQ(static_cast<int>(kernel.Frame().pixels.size()), size);
    EXPECT_EQ(CountColour(0), size) << c.fromMode << " to " << c.toMode << " " << c.clearFirst;
  }
}

// A failing InitGraph reports its code twice, in the driver variable and through GraphResult. The
// steps remove one cause at a time: no driver, no image, a bad mode, no display.
TEST_F(KernelSetup, FailuresSetTheirCodeInResultAndDriverVariable) {
  std::int16_t driver = 0;
  std::int16_t mode = 0;
  kernel.InitGraph(driver, mode, "");
  EXPECT_EQ(driver, grNotDetected) << "no driver installed";
  EXPECT_EQ(kernel.GraphResult(), grNotDetected);
  EXPECT_EQ(kernel.GraphResult(), grOk) << "GraphResult clears";

  int detected = 4;
  // The callback reads `detected` by reference, so later steps change the reported mode without
  // installing the driver again.
  EXPECT_GE(kernel.InstallUserDriver("OAK16", [&] { return static_cast<std::int16_t>(detected); }),
            0);
  // The failed call left its code in the variable; it goes back to 0 before each new call, so that
  // the code checked next comes from that call.
  driver = 0;
  kernel.InitGraph(driver, mode, "");
  EXPECT_EQ(driver, grFileNotFound) << "driver image not registered";
  EXPECT_EQ(kernel.GraphErrorMsg(kernel.GraphResult()), "Device driver file not found (OAK16.BGI)");

  kernel.RegisterBGIdriver(Oak16Driver());
  // This driver has modes 1 to 7, so 0 and 8 are the nearest numbers outside on either side.
  for (int bad : {0, -1, 8, 200}) {
    detected = bad;
    driver = 0;
    kernel.InitGraph(driver, mode, "");
    EXPECT_EQ(driver, grInvalidMode) << bad;
    EXPECT_EQ(kernel.GraphResult(), grInvalidMode);
  }
  // The mode is valid again, which leaves the missing display as the only cause of failure.
  detected = 4;
  host.displayAvailable = false;
  driver = 0;
  kernel.InitGraph(driver, mode, "");
  EXPECT_EQ(driver, grNotDetected) << "no display";
  EXPECT_FALSE(kernel.GraphicsOpen());
  EXPECT_EQ(screen.mode, host::VideoMode::Text);
}

TEST_F(KernelSetup, InstallingTheSameDriverAgainSucceedsAndClearsAnEarlierError) {
  Open640x480();
  kernel.SetTextStyle(1, 0, 5);  // TRIP not registered, no file: -8
  // A successful installation replaces the pending -8 with grOk, and installing the same name
  // again returns the same number instead of adding a second entry.
  const int first = kernel.InstallUserDriver("OAK16", [] { return std::int16_t{4}; });
  EXPECT_EQ(kernel.GraphResult(), grOk);
  EXPECT_EQ(kernel.InstallUserDriver("OAK16", [] { return std::int16_t{4}; }), first);
  Open640x480();  // again without CloseGraph
}

TEST_F(KernelSetup, AFailedInitGraphLeavesGraphicsForAClearedTextScreen) {
  int detected = 4;
  kernel.InstallUserDriver("OAK16", [&] { return static_cast<std::int16_t>(detected); });
  kernel.RegisterBGIdriver(Oak16Driver());
  std::int16_t driver = 0;
  std::int16_t mode = 0;
  kernel.InitGraph(driver, mode, "");
  ASSERT_TRUE(kernel.GraphicsOpen());
  // Put on the text screen while graphics is open; the failed call below must turn it back into a
  // space.
  screen.text.At(3, 3).character = 'x';
  // Mode 9 lies beyond the driver's 7 modes, so the second InitGraph fails although the first one
  // succeeded.
  detected = 9;
  driver = 0;
  kernel.InitGraph(driver, mode, "");
  EXPECT_FALSE(kernel.GraphicsOpen());
  EXPECT_EQ(screen.mode, host::VideoMode::Text);
  EXPECT_EQ(screen.text.At(3, 3).character, ' ');
}

TEST_F(KernelSetup, UnregisteredFontFallsBackToTheBitmapFont) {
  Open640x480();
  kernel.SetTextStyle(1, kHorizontalText, 5);
  // Kept in a variable because the read clears it and GraphErrorMsg needs the code afterwards.
  const int code = kernel.GraphResult();
  EXPECT_EQ(code, grFontNotFound);
  EXPECT_EQ(kernel.GraphErrorMsg(code), "Font file not found (TRIP.CHR)");
  EXPECT_EQ(kernel.State().text.font, 0);
  EXPECT_EQ(kernel.State().text.size, 1);
}

// Only -3, -4, -8 and -13 put the file name into their text. A code without a text of its own,
// such as -15 or 7, is shown as a number in brackets.
TEST(GraphErrorTexts, ReadAsTheKernelWritesThem) {
  const std::pair<int, const char*> cases[] = {
      {0, "No error"},
      {-1, "(BGI) graphics not installed"},
      {-2, "Graphics hardware not detected"},
      {-3, "Device driver file not found (X.BGI)"},
      {-4, "Invalid device driver file (X.BGI)"},
      {-5, "Not enough memory to load driver"},
      {-6, "Out of memory in scan fill"},
      {-7, "Out of memory in flood fill"},
      {-8, "Font file not found (X.BGI)"},
      {-9, "Not enough memory to load font"},
      {-10, "Invalid graphics mode for selected driver"},
      {-11, "Graphics error"},
      {-12, "Graphics I/O error"},
      {-13, "Invalid font file (X.BGI)"},
      {-14, "Invalid font number"},
      {-18, "Invalid version"},
      {-15, "Graphics error (-15)"},
      {7, "Graphics error (7)"},
  };
  for (const auto& [code, text] : cases) EXPECT_EQ(GraphErrorText(code, "X.BGI"), text);
}

}  // namespace
}  // namespace kernel::testing
