#pragma once

#include <cstdint>
#include <vector>

#include "platform/host/Screen.h"
#include "platform/kernel/KnownFrame.h"

namespace kernel {

// Iterative span flood fill: the 4-connected area of pixels not of the border colour around
// the seed takes the fill colour, whatever colours it held (the fill colour among them).
// Which pixels are done is kept in a bitmap of its own, so pixels that already have the fill
// colour are still passed through. Extra memory is bounded: two bitmaps reserved when a mode
// opens and a run stack of fixed size; runs that do not fit on the stack are marked in the
// pending bitmap and picked up by a sweep, so a fill never allocates or recurses.
class FloodFiller {
 public:
  static constexpr std::size_t kStackCapacity = 4096;

  FloodFiller();
  // Reserves the bitmaps for a screen of this size; called when a mode opens.
  void Prepare(int width, int height);
  void Fill(host::FrameBuffer& frame, int x, int y, std::uint8_t border, std::uint8_t fill);
  // The outline of the rectangle left..right x top..bottom (all on the screen) in the border
  // colour, then Fill from (x, y) strictly inside it: the same pixels, with outline and inside
  // written row by row in one pass. `insideFree`: the caller knows that no pixel inside has the
  // border colour (a plain ground), so the rows are not looked at.
  void FillRectangle(host::FrameBuffer& frame, int left, int top, int right, int bottom, int x,
                     int y, std::uint8_t border, std::uint8_t fill, bool insideFree);
  // Sets the pixels of `box` (on the screen) to `fill`, row by row: a fill whose area the caller
  // knows.
  void FillBox(host::FrameBuffer& frame, const PixelBox& box, std::uint8_t fill);
  // Something other than a fill has drawn on the frame. Until then the fills with the same
  // colours form a series whose areas stay marked done: a fill seeded inside one of them would
  // set it to what it holds, and is passed at once (pictures fill connected cells seed by seed).
  void FrameChanged() { seriesKept_ = false; }

 private:
  // Fillable pixels left..right of row y; open ends may continue beyond them.
  struct Run {
    int y;
    int left;
    int right;
    bool openLeft;
    bool openRight;
    // The row it was found from, done over all of it: -1 the row above, +1 the row below, 0
    // not known.
    int from;
  };

  // Rows top..bottom of columns left..right; closed when nothing beside it is free.
  struct Band {
    int top;
    int bottom;
    int left;
    int right;
    bool closed;
  };

  static Band FillBand(host::FrameBuffer& frame, int x, int y, std::uint8_t border,
                       std::uint8_t fill);
  void MarkDone(const Band& band);
  void FillBeyond(host::FrameBuffer& frame, const Band& band, std::uint8_t border,
                  std::uint8_t fill, bool series);
  std::uint64_t BlockedWord(int y, int word) const;
  bool Blocked(int x, int y) const;
  int NextWithState(int y, int x, int limit, bool blocked) const;
  int ExtendLeft(int y, int x) const;
  void SetVisitedBits(int y, int left, int right);
  void WidenTouchedBox(int y1, int y2, int left, int right);
  void PushRunsOfRow(int y, int left, int right, int from);
  void WalkRows(int y, int left, int right, int direction, std::uint8_t fill);
  void Push(const Run& run);
  bool SweepPending();
  void ClearTouchedWords();
  bool ContinuesSeries(const host::FrameBuffer& frame, std::uint8_t border,
                       std::uint8_t fill) const;

  // The bitmaps hold a screen's words column by column: word `word` of row y is at
  // word * bitmapRows_ + y, so a tall narrow fill and the clearing after it touch a few cache
  // lines per column instead of one per row.
  std::size_t WordIndex(int y, int word) const {
    return static_cast<std::size_t>(word) * static_cast<std::size_t>(bitmapRows_) +
           static_cast<std::size_t>(y);
  }

  std::vector<std::uint64_t> visited_;
  std::vector<std::uint64_t> pending_;
  std::size_t capacityWords_ = 0;
  int wordsPerRow_ = 0;
  int bitmapRows_ = 0;
  std::vector<Run> stack_;
  bool overflowed_ = false;
  bool anyPending_ = false;

  // The fill in progress.
  std::uint8_t* pixels_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  std::uint8_t border_ = 0;
  int minY_ = 0, maxY_ = 0, minWord_ = 0, maxWord_ = 0;

  // The series of fills so far, whose done bits stay set until a fill outside the series or
  // Prepare clears them.
  bool touched_ = false;
  bool seriesKept_ = false;
  const std::uint8_t* lastPixels_ = nullptr;
  std::uint8_t lastBorder_ = 0;
  std::uint8_t lastFill_ = 0;
};

}  // namespace kernel
