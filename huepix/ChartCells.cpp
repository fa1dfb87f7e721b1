/*
 * Settles the pitch of the 16 x 16 colour chart once, at construction, and with it which of the
 * two line formulas the grid uses.
 */
#include "huepix/ChartCells.h"

namespace huepix {
namespace {

struct ResolutionCells {
  int width;
  int height;
  ChartCellSize cells;
};

constexpr ResolutionCells kCellTable[] = {
    {320, 200, {20, 12}},  {640, 350, {40, 22}},   {512, 480, {40, 22}},  {512, 512, {40, 22}},
    {640, 400, {40, 25}},  {640, 480, {40, 30}},   {720, 512, {40, 22}},  {720, 540, {40, 22}},
    {768, 576, {40, 22}},  {800, 600, {50, 37}},   {1024, 768, {64, 48}}, {1024, 1024, {64, 48}},
    {1152, 900, {64, 48}}, {1280, 1024, {80, 64}}, {1280, 800, {64, 48}},
};

}  // namespace

ChartGrid::ChartGrid(int width, int height)
    : width_(width),
      height_(height),
      pitch_{static_cast<std::int16_t>(width / kCells), static_cast<std::int16_t>(height / kCells)},
      spread_(true) {
  for (const ResolutionCells& entry : kCellTable) {
    if (entry.width == width && entry.height == height) {
      pitch_ = entry.cells;
      spread_ = false;
    }
  }
}

}  // namespace huepix
