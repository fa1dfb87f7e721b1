// The texts of svga's colour pictures and huepix's chart on panels, the free-format modes wider
// than 1280 pixels: laid out as at 1280 x 1024 and grown with the panel, so that captions, marks
// and field words stay apart from each other and from the picture's frame, and cover as much of
// the panel as they do of a 1280 x 1024 monitor.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "huepix/HuePix.h"
#include "platform/console/Console.h"
#include "platform/host/testing/FakeHost.h"
#include "platform/kernel/Kernel.h"
#include "references/TextInkChecker.h"
#include "svga/Svga.h"

namespace references {
namespace {

struct Panel {
  int width;
  int height;
};

constexpr Panel kPanels[] = {
    {1366, 768},
    {1600, 900},
    {1920, 1080},
    {1920, 1200},
    {2560, 1080},
    {2560, 1440},
    {3440, 1440},
    {3840, 2160},
    {4096, 2160},
    {5120, 2880},
    {7680, 4320},
    // just wider than 1280, wide and low, narrow and tall, odd sizes
    {1281, 1024},
    {1920, 200},
    {7680, 200},
    {1400, 3000},
    {3001, 1999},
};

constexpr std::int16_t kSvgaFreeFormat = 20;
constexpr std::int16_t kHuepixFreeFormat = 26;

std::string Named(const Panel& panel) {
  return std::to_string(panel.width) + "x" + std::to_string(panel.height);
}

// A kernel on a host whose free-format size is the panel's, with the programs' fonts, and a
// text probe that collects every text; the letter rule holds for all stroked texts.
class OnPanel {
 public:
  explicit OnPanel(const Panel& panel)
      : checker_([](int font, const kernel::TextStyle&) { return font != 0; }) {
    host_.freeFormat = {panel.width, panel.height};
    kernel_.RegisterBGIfont(graphics::TriplexFontImage());
    kernel_.RegisterBGIfont(graphics::SmallFontImage());
    kernel_.RegisterBGIfont(graphics::EuroFontImage());
  }
  ~OnPanel() {
    if (kernel::CurrentTextProbe() == &checker_) kernel::SetTextProbe(nullptr);
  }

  // A program drawing on this screen; its texts go to this screen's probe.
  svga::Svga Svga(std::int16_t mode) {
    kernel::SetTextProbe(&checker_);
    svga::Svga program(kernel_, console_);
    program.RequestedMode = mode;
    return program;
  }
  huepix::HuePix HuePix(std::int16_t mode) {
    kernel::SetTextProbe(&checker_);
    huepix::HuePix program(kernel_, console_);
    program.RequestedMode = mode;
    return program;
  }
  const std::vector<DrawnText>& Texts() const { return checker_.Texts(); }
  const host::FrameBuffer& Frame() const { return kernel_.Frame(); }
  // The checker's faults (ink off the screen, letters that touch), one per line.
  std::string Faults(const std::string& picture) {
    checker_.PictureDrawn(picture);
    std::string faults;
    for (const std::string& fault : checker_.Faults()) faults += fault + "\n";
    return faults;
  }

 private:
  host::Screen screen_;
  host::testing::FakeHost host_;
  kernel::Kernel kernel_{screen_, host_};
  console::Console console_{screen_, host_, {}};
  TextInkChecker checker_;
};

struct Box {
  long left, top, right, bottom;
};

Box BoxOf(const Ink& ink) {
  Box box{ink.front().first, ink.front().second, ink.front().first, ink.front().second};
  for (auto [x, y] : ink) {
    box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
           std::max(box.bottom, y)};
  }
  return box;
}

bool Apart(const Ink& a, const Ink& b) { return !InkTouches(a, b); }

// The frame is the screen's outline: the text's ink keeps a free pixel from it.
bool InsideTheFrame(const Ink& ink, const Panel& panel) {
  const Box box = BoxOf(ink);
  return box.left >= 2 && box.top >= 2 && box.right <= panel.width - 3 &&
         box.bottom <= panel.height - 3;
}

long InkHeight(const Ink& ink) { return BoxOf(ink).bottom - BoxOf(ink).top + 1; }

// The caption's ink height at 1280 x 1024 times the panel's growth, the smaller of its ratios to
// 1280 x 1024 and at least 1: the caption may be a little smaller (the growth goes in steps), not
// larger.
void ExpectGrownWithThePanel(long height, long height1280, const Panel& panel) {
  const double growth = std::max(1.0, std::min(panel.width / 1280.0, panel.height / 1024.0));
  const double wanted = static_cast<double>(height1280) * growth;
  EXPECT_GE(static_cast<double>(height), 0.75 * wanted) << "caption height " << height;
  EXPECT_LE(static_cast<double>(height), wanted + 2) << "caption height " << height;
}

long SvgaCaptionHeightAt1280() {
  OnPanel screen({1280, 1024});
  screen.Svga(kSvgaFreeFormat).RedFieldPicture();
  return InkHeight(screen.Texts().front().ink);
}

long HuepixCaptionHeightAt1280() {
  OnPanel screen({1280, 1024});
  screen.HuePix(kHuepixFreeFormat).ColourChartPicture();
  return InkHeight(screen.Texts().front().ink);
}

TEST(PanelTexts, SvgaCaptionsAndFieldWordsStayApartAndGrowWithThePanel) {
  const long height1280 = SvgaCaptionHeightAt1280();
  using Picture = void (svga::Svga::*)();
  const Picture fields[] = {&svga::Svga::RedFieldPicture, &svga::Svga::GreenFieldPicture,
                            &svga::Svga::BlueFieldPicture, &svga::Svga::WhiteFieldPicture};
  for (const Panel& panel : kPanels) {
    SCOPED_TRACE(Named(panel));
    OnPanel screen(panel);
    svga::Svga program = screen.Svga(kSvgaFreeFormat);
    for (const Picture field : fields) {
      (program.*field)();
      const std::vector<DrawnText>& texts = screen.Texts();
      ASSERT_EQ(texts.size(), 2U) << "the caption and the field's word";
      const Ink& caption = texts[0].ink;
      const Ink& word = texts[1].ink;
      EXPECT_TRUE(Apart(caption, word)) << texts[1].text << " meets the caption";
      EXPECT_TRUE(InsideTheFrame(caption, panel)) << "caption";
      EXPECT_TRUE(InsideTheFrame(word, panel)) << texts[1].text;
      ExpectGrownWithThePanel(InkHeight(caption), height1280, panel);
    }
    program.ColourBarsPicture();
    EXPECT_EQ(screen.Faults(Named(panel)), "");
  }
}

TEST(PanelTexts, HuepixCaptionAndMarkStayApartAndGrowWithThePanel) {
  const long height1280 = HuepixCaptionHeightAt1280();
  for (const Panel& panel : kPanels) {
    SCOPED_TRACE(Named(panel));
    OnPanel screen(panel);
    screen.HuePix(kHuepixFreeFormat).ColourChartPicture();
    const std::vector<DrawnText>& texts = screen.Texts();
    ASSERT_EQ(texts.size(), 2U) << "the caption and the mark";
    EXPECT_TRUE(Apart(texts[0].ink, texts[1].ink)) << "the mark meets the caption";
    EXPECT_TRUE(InsideTheFrame(texts[0].ink, panel)) << "caption";
    EXPECT_TRUE(InsideTheFrame(texts[1].ink, panel)) << "mark";
    ExpectGrownWithThePanel(InkHeight(texts[0].ink), height1280, panel);
    EXPECT_EQ(screen.Faults(Named(panel)), "");
  }
}

bool SameTexts(const std::vector<DrawnText>& a, const std::vector<DrawnText>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const DrawnText& s, const DrawnText& t) {
                      return s.x == t.x && s.y == t.y && s.text == t.text && s.ink == t.ink;
                    });
}

// Up to 1280 pixels across, and in every fixed mode, the free-format pictures' texts follow the
// programs' own rules: at 1280 x 1024 exactly as in the fixed mode of that size, and in svga's
// 1600 x 1024 mode 55 the caption stands at (10, GetMaxX div 64) in size 6.
TEST(PanelTexts, ScreensUpTo1280AcrossAndFixedModesKeepTheirOwnLayout) {
  constexpr std::int16_t kSvga1280 = 7;
  constexpr std::int16_t kHuepix1280 = 6;
  OnPanel free({1280, 1024});
  OnPanel fixed({640, 480});
  const auto same = [&](const std::function<void(OnPanel&, std::int16_t)>& draw,
                        std::int16_t freeMode, std::int16_t fixedMode) {
    draw(free, freeMode);
    const std::vector<DrawnText> texts = free.Texts();
    draw(fixed, fixedMode);
    EXPECT_FALSE(texts.empty());
    return SameTexts(texts, fixed.Texts());
  };
  EXPECT_TRUE(same([](OnPanel& on, std::int16_t mode) { on.Svga(mode).ColourBarsPicture(); },
                   kSvgaFreeFormat, kSvga1280))
      << "svga colour bars";
  EXPECT_TRUE(same([](OnPanel& on, std::int16_t mode) { on.Svga(mode).RedFieldPicture(); },
                   kSvgaFreeFormat, kSvga1280))
      << "svga red field";
  EXPECT_TRUE(same([](OnPanel& on, std::int16_t mode) { on.HuePix(mode).ColourChartPicture(); },
                   kHuepixFreeFormat, kHuepix1280))
      << "huepix chart";

  constexpr std::int16_t kSvga1600 = 55;
  OnPanel wide({3840, 2160});
  wide.Svga(kSvga1600).RedFieldPicture();
  ASSERT_EQ(wide.Frame().width, 1600);
  const std::vector<DrawnText>& texts = wide.Texts();
  ASSERT_EQ(texts.size(), 2U);
  EXPECT_EQ(texts[0].x, 10);
  EXPECT_EQ(texts[0].y, 1599 / 64);
  EXPECT_EQ(texts[0].style.size, 6);
  EXPECT_EQ(texts[1].y, 40);
}

}  // namespace
}  // namespace references
