// The five pages of the driver's 81 modes, turned with the arrow keys.
#include "huepix/HuePix.h"
#include "huepix/MakerTexts.h"
#include "huepix/ModeList.h"
#include "platform/host/KeyCodes.h"

namespace huepix {

namespace keys = host::keys;

void HuePix::ModeListScreen() {
  RequestedMode = 1;
  OpenGraphics(1);
  int page = 1;
  ModeListPage(page);
  for (;;) {
    const std::uint8_t code = ReadKeyByte();
    if (code == keys::kUp) {
      // Wraps from page 5 to page 1, as 5 % 5 + 1 = 1.
      page = page % kModeListPageCount + 1;
    } else if (code == keys::kDown) {
      page = page == 1 ? kModeListPageCount : page - 1;
    } else if (code == keys::kEsc) {
      return;
    } else {
      // Other bytes, including the leading 0 of an extended key, skip the redraw below.
      continue;
    }
    ModeListPage(page);
  }
}

// `page` must be 1 to 5, as the index is not checked.
void HuePix::ModeListPage(int page) {
  const ModeListPageLayout& layout = ModeListPages()[static_cast<std::size_t>(page - 1)];
  ClearDevice();
  FillWith(layout.background, 7, 7);
  // The later pages rely on this style staying set, which holds because ModeListScreen shows page
  // 1 first.
  if (page == 1) SetTextStyle(2, 0, 4);
  // Must follow FillWith, which leaves the outline in the background colour.
  FrameWith(layout.frame);
  SetColor(12);
  if (page == 1)
    OutTextXY(2, 1, std::string("VGA Treiber für 256 Farben....      ").append(kCopyrightMark));
  OutTextXY(2, layout.headingY, "Modi-Nr.      Folgende Modi sind verfügbar:");
  for (const ModeListGroup& group : layout.groups) {
    SetColor(group.colour);
    for (int row = group.firstRow; row <= group.lastRow; ++row) {
      const ModeListRow& entry = ModeListRows()[static_cast<std::size_t>(row - 1)];
      // Row 23 in the group 21 to 25 starting at y = 50 lands at 70. Every row reuses rowBuffer_,
      // so each is drawn before the next is formatted.
      OutTextXY(2, group.firstY + 10 * (row - group.firstRow), ModeListRowText(entry, rowBuffer_));
    }
  }
  if (page == 1) BlinkingHint();
}

void HuePix::BlinkingHint() {
  for (int blink = 1; blink <= 4; ++blink) {
    // Ending on 15 leaves the hint bright. The eight waits take at least 800 ms, during which no
    // key is read.
    for (const int colour : {1, 15}) {
      WaitMs(100);
      SetColor(colour);
      OutTextXY(230, 40, "Mit den Pfeil-");
      OutTextXY(230, 50, "tasten vor oder");
      OutTextXY(230, 60, "zurück blättern");
    }
  }
}

}  // namespace huepix
