/*
 * Checks text drawn through the kernel: fonts registered or found as files, images that must be
 * refused, positions up to the int limits, and words that must fit their place on the screen. A
 * test sets a style, draws, and then compares whole frames or measures the extent of the lit
 * pixels. When a font cannot be had, SetTextStyle leaves grFontNotFound and selects font 0 at size
 * 1. The file tests change the current directory of the whole process, because that is where the
 * kernel looks for fonts.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "platform/fonts/FontImageFormat.h"
#include "platform/fonts/FontImages.h"
#include "platform/host/Cp437.h"
#include "platform/kernel/tests/CraftedFont.h"
#include "platform/kernel/tests/KernelFixture.h"
#include "platform/kernel/tests/TextCanvas.h"

namespace kernel::testing {
namespace {

// Starts each test at 640 x 480 with no font registered, so a test must register the stroked fonts
// it draws with or provide their files.
class KernelText : public KernelFixture {
 protected:
  void SetUp() override { Open640x480(); }

  // Measures the whole frame, so words drawn without a ClearDevice between them are measured as
  // one.
  Ink Lit() const { return InkOf(kernel.Frame()); }

  // Draws the lines in font 2 from (10, 10) downwards, 15 rows apart, so the third starts at row
  // 40. The caller must have registered font 2, or the lines come out in font 0. The conversion
  // turns a letter such as ä, two bytes in UTF-8, into the single code page 437 character;
  // unconverted, it would count as two characters and falsify the width.
  void DrawLines(int size, const std::vector<const char*>& lines) {
    kernel.SetTextStyle(2, kHorizontalText, size);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      kernel.OutTextXY(10, 10 + 15 * static_cast<int>(i), host::Utf8ToCp437(lines[i]));
    }
  }
};

TEST_F(KernelText, RegisteredFontsAreDrawnAndLeaveThePositionAlone) {
  // The number returned belongs to the font image and is the one SetTextStyle takes; it does not
  // follow from the order of registration, as the 9 of the fourth font shows.
  EXPECT_EQ(kernel.RegisterBGIfont(fonts::TriplexImage()), 1);
  EXPECT_EQ(kernel.RegisterBGIfont(fonts::SmallImage()), 2);
  EXPECT_EQ(kernel.RegisterBGIfont(fonts::SansSerifImage()), 3);
  EXPECT_EQ(kernel.RegisterBGIfont(fonts::EuroImage()), 9);
  EXPECT_EQ(kernel.GraphResult(), grOk);
  for (int font : {1, 2, 3, 9}) {
    kernel.ClearDevice();
    // A position unlike the text's own (20, 30), so that drawing which moves it is noticed.
    kernel.MoveTo(7, 8);
    kernel.SetTextStyle(font, kHorizontalText, 4);
    EXPECT_EQ(kernel.GraphResult(), grOk);
    kernel.SetColor(12);
    kernel.OutTextXY(20, 30, "Test");
    EXPECT_GT(CountColour(12), 20) << font;
    EXPECT_EQ(kernel.State().x, 7);
    EXPECT_EQ(kernel.State().y, 8);
  }
}

// A text that starts far off the screen, in any font, size and direction, draws nothing and
// writes nothing outside the frame (the 8 x 8 font's rows lie just below the int limit too).
TEST_F(KernelText, TextsFarOffTheScreenDrawNothing) {
  for (auto image : {fonts::TriplexImage(), fonts::SmallImage(), fonts::EuroImage()})
    kernel.RegisterBGIfont(image);
  const auto before = kernel.Frame().pixels;
  // With rows 0 to 7 of a cell, INT_MAX - 7 still has its last row at INT_MAX, while from INT_MAX
  // - 6 on the sum would overflow an int.
  const int far[] = {INT_MIN, INT_MIN + 7, -100000, 100000, INT_MAX - 7, INT_MAX - 6, INT_MAX};
  for (int font : {0, 1, 2, 9}) {
    for (int size : {0, 1, 4, 10}) {
      for (int direction : {kHorizontalText, kVerticalText}) {
        kernel.SetTextStyle(font, direction, size);
        for (int a : far) {
          // With 0 and 200 the text is off the screen along one axis only; with `a` it is off
          // along both.
          for (int b : {0, 200, a}) {
            kernel.OutTextXY(b, a, "Wg|");
            kernel.OutTextXY(a, b, "Wg|");
          }
        }
      }
    }
  }
  EXPECT_EQ(kernel.Frame().pixels, before);
}

TEST_F(KernelText, ADamagedImageIsRefusedUnderItsFileName) {
  const auto image = fonts::SansSerifImage();
  // One copy lacks its last 100 bytes, the other has its first byte inverted. Both must still be
  // reported as SANS.CHR.
  std::vector<std::uint8_t> truncated(image.begin(), image.end() - 100);
  std::vector<std::uint8_t> flipped(image.begin(), image.end());
  flipped[0] ^= 0xFF;
  for (const auto& damaged : {truncated, flipped}) {
    EXPECT_EQ(kernel.RegisterBGIfont(damaged), grInvalidFont);
    const int code = kernel.GraphResult();
    EXPECT_EQ(code, grInvalidFont);
    EXPECT_EQ(kernel.GraphErrorMsg(code), "Invalid font file (SANS.CHR)");
  }
}

TEST_F(KernelText, AnUnregisteredFontWithoutItsFileDrawsInFont0Size1) {
  kernel.SetTextStyle(1, kHorizontalText, 5);
  EXPECT_EQ(kernel.GraphResult(), grFontNotFound);
  kernel.OutTextXY(45, 385, "This program supports a resolution");
  // Copied before the clear, because the same text is drawn again below with font 0 and size 1
  // asked for outright.
  const std::vector<std::uint8_t> fallback = kernel.Frame().pixels;
  kernel.ClearDevice();
  kernel.SetTextStyle(0, kHorizontalText, 1);
  kernel.OutTextXY(45, 385, "This program supports a resolution");
  EXPECT_EQ(kernel.Frame().pixels, fallback);
  EXPECT_EQ(Lit().top, 385);
  // A cell is 8 rows high, so text starting at row 385 may reach row 392 and no further.
  EXPECT_LE(Lit().bottom, 392);
}

// Runs a test in a fresh folder as the current directory, and goes back afterwards.
class InFontFolder {
 public:
  // The process id in the name keeps test processes running side by side out of each other's
  // folder. The old directory is read in the initialiser list, before the body changes it.
  InFontFolder()
      : folder_(std::filesystem::temp_directory_path() /
                ("tarvo-fonts-" + std::to_string(::getpid()))),
        previous_(std::filesystem::current_path()) {
    std::filesystem::create_directories(folder_);
    std::filesystem::current_path(folder_);
  }
  // Goes back first, so that the folder being removed is no longer the current directory.
  ~InFontFolder() {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
  }
  void Write(const char* name, std::span<const std::uint8_t> bytes) const {
    std::ofstream out(folder_ / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }

 private:
  std::filesystem::path folder_;
  std::filesystem::path previous_;
};

TEST_F(KernelText, AFontFileInTheCurrentDirectoryStandsInForRegistration) {
  {
    // The block ends the folder's life before the result is compared; the frame keeps what was
    // drawn from the file.
    InFontFolder folder;
    folder.Write("LITT.CHR", fonts::SmallImage());
    kernel.SetTextStyle(2, kHorizontalText, 6);
    EXPECT_EQ(kernel.GraphResult(), grOk);
    EXPECT_EQ(kernel.State().text.font, 2);
    kernel.OutTextXY(10, 10, "From the file");
  }
  const std::vector<std::uint8_t> fromFile = kernel.Frame().pixels;
  // The reference is drawn by a font built directly from the same image, without the kernel's file
  // search. The number of lit pixels and the right edge are compared, not the frames.
  TextCanvas registered;
  const StrokeFont small = StrokeFont::FromImage(fonts::SmallImage()).value();
  registered.Draw(Style(6), &small, 10, 10, "From the file");
  EXPECT_EQ(InkOf(kernel.Frame()).count, registered.Lit().count);
  EXPECT_EQ(InkOf(kernel.Frame()).right, registered.Lit().right);
}

TEST_F(KernelText, UnusableFontFilesAreNotRead) {
  InFontFolder folder;
  const auto sans = fonts::SansSerifImage();
  std::vector<std::uint8_t> damaged(sans.begin(), sans.end());
  // One byte short is enough for the file to be refused.
  damaged.resize(damaged.size() - 1);
  folder.Write("SANS.CHR", damaged);
  folder.Write("EURO.CHR", std::vector<std::uint8_t>(70 * 1024, 0));  // beyond the size bound
  folder.Write("TRIP.CHR", fonts::SmallImage());                      // a valid image of font 2
  std::vector<std::uint8_t> costly = CraftedFontImage(fonts::TriplexImage(), Zigzag(32000), 223);
  // Gives the image the number that belongs to GOTH.CHR, so that it is not refused for a wrong
  // number as TRIP.CHR is.
  costly[fonts::format::kNumberAt] = 4;
  folder.Write("GOTH.CHR", costly);  // 64 KiB whose every code draws 32 000 points
  // In the order of the files above: SANS, EURO, TRIP and GOTH. An unusable file must look the
  // same to the caller as one that is absent.
  for (int font : {3, 9, 1, 4}) {
    kernel.SetTextStyle(font, kHorizontalText, 4);
    EXPECT_EQ(kernel.GraphResult(), grFontNotFound) << font;
    EXPECT_EQ(kernel.State().text.font, 0);
    EXPECT_EQ(kernel.State().text.size, 1);
  }
}

// A FIFO swapped in for the font file between looking at it and opening it is not waited on:
// the file is opened once without blocking and what was opened is checked.
TEST_F(KernelText, AFifoSwappedInAsTheFontFileDoesNotHoldTheRunUp) {
  InFontFolder folder;
  folder.Write("regular", fonts::TriplexImage());
  ASSERT_EQ(::mkfifo("fifo", 0600), 0);
  std::atomic<bool> swapping{true};
  // Each name in turn becomes TRIP.CHR and is then renamed back, so a reader may find the font,
  // the FIFO or nothing at any moment. The flag is tested only after both have been put back.
  std::thread swapper([&] {
    while (swapping) {
      for (const char* name : {"regular", "fifo"}) {
        std::rename(name, "TRIP.CHR");
        std::rename("TRIP.CHR", name);
      }
    }
  });
  std::future<bool> loads = std::async(std::launch::async, [this] {
    for (int run = 0; run < 2000; ++run) {
      // A new kernel has no font registered, so every run has to look for the file again.
      Kernel fresh{screen, host};
      fresh.SetTextStyle(1, kHorizontalText, 4);
      const int result = fresh.GraphResult();
      // Either result is right, depending on what stood under the name at that moment; any other
      // code fails the test.
      if (result != grOk && result != grFontNotFound) return false;
    }
    return true;
  });
  // Opening a FIFO for reading normally waits for a writer that never comes here, so the wait is
  // limited to 20 seconds instead of calling get() at once.
  const bool inTime = loads.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
  swapping = false;
  // Joined before the assertion below, which may leave the test early: destroying a thread that is
  // still joinable ends the program.
  swapper.join();
  if (!inTime) {
    // Lets a blocked open through, so that the test can end.
    for (const char* name : {"fifo", "TRIP.CHR"}) ::close(::open(name, O_WRONLY | O_NONBLOCK));
  }
  ASSERT_TRUE(inTime) << "SetTextStyle waited on the FIFO";
  EXPECT_TRUE(loads.get());
}

// The text layouts of the programs' screens fit the fonts' widths.
TEST_F(KernelText, LongLinesOfSmallFontStayOnTheScreen) {
  kernel.RegisterBGIfont(fonts::SmallImage());
  DrawLines(6, {"Dieses Testbildprogramm arbeitet mit allen VGA-Karten u. Monitoren.",
                "stellt werden. Servicearbeiten, wie Einstellung des Focus, Konver-,",
                "Die mitgelieferten Programme - SVGA.exe und HUEPIX.exe - arbeiten",
                "Bilder von 320x200 Pixel bis 1280x1024 Pixel mit 256 Farben dar.",
                "ALT, press first ALT and hold the key, then press the other key."});
  // Column 639 is the last one and must stay empty, so a line that reaches the edge fails.
  EXPECT_LT(Lit().right, 639);
  kernel.ClearDevice();
  DrawLines(5,
            {"Bei einigen VGA-Karten (billig OEM Versionen) werden vereinzelt Modis nicht unter-",
             "Folgende VGA-Modi (Chipssätze) werden unterstützt. Die Auswahl kann durch Eingabe",
             "Die Auflösung 1280/1024 ist eigentlich für Monitore ab 17 bzw. 20 Zoll vorgesehen",
             "Mouse-Treiber können die Super-VGA-Modi stören. Entfernen Sie den Mouse-Treiber!"});
  EXPECT_LT(Lit().right, 639);
}

TEST_F(KernelText, TheLogoWordsFitTheirFields) {
  kernel.RegisterBGIfont(fonts::EuroImage());
  kernel.RegisterBGIfont(fonts::SmallImage());
  kernel.SetTextStyle(9, kHorizontalText, 6);
  // Twice the font's width and three quarters of its height, in place of the plain size.
  kernel.SetUserCharSize(2, 1, 3, 4);
  // The word is drawn 16 times, shifted by up to 3 pixels each way, so the limits below apply to
  // all the copies together.
  for (int y : {120, 121, 119, 118}) {
    for (int x = 187; x <= 190; ++x) kernel.OutTextXY(x, y, "TARVO");
  }
  const Ink tarvo = Lit();
  EXPECT_GT(tarvo.left, 165);
  EXPECT_LT(tarvo.right, 473);
  EXPECT_GT(tarvo.top, 116);
  EXPECT_LT(tarvo.bottom, 171) << "above the yellow band";
  EXPECT_GT(tarvo.Width(), 200) << "a word across the field";

  kernel.ClearDevice();
  kernel.SetTextStyle(2, kHorizontalText, 1);
  // Five times the width and twice the height, drawn nine times within 3 x 3 pixels.
  kernel.SetUserCharSize(5, 1, 2, 1);
  for (int y = 172; y <= 174; ++y) {
    for (int x = 183; x <= 185; ++x) kernel.OutTextXY(x, y, "ELECTRON");
  }
  const Ink electron = Lit();
  // Together with the next check this leaves 406 to 424 for the right edge: clear of the I, yet
  // without a wide gap.
  EXPECT_LT(electron.right, 425) << "before the I";
  EXPECT_GT(electron.right, 405) << "close to the I";
  EXPECT_NEAR(electron.top, 177, 1) << "level with the I (rows 177 to 192)";
  EXPECT_NEAR(electron.bottom, 192, 1);
  kernel.ClearDevice();
  // No style is set again, so the C relies on the font and factors chosen for the word before it.
  for (int y = 172; y <= 174; ++y) {
    for (int x = 437; x <= 439; ++x) kernel.OutTextXY(x, y, "C");
  }
  EXPECT_GT(Lit().left, 428) << "after the I";
  EXPECT_LT(Lit().right, 468) << "inside the yellow band";
}

}  // namespace
}  // namespace kernel::testing
