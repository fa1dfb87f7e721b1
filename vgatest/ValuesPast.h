#pragma once

namespace vgatest {

// Calls draw (v) for v = first, first + step, ... and stops after drawing the first value that
// is greater than `limit`; that last value may lie off the screen, where drawing has no effect.
template <class Draw>
void ForValuesPast(int first, int step, int limit, Draw draw) {
  for (int v = first;; v += step) {
    draw(v);
    if (v > limit) break;
  }
}

// The last value ForValuesPast (first, step, limit) draws, for step > 0.
constexpr int LastValuePast(int first, int step, int limit) {
  return first > limit ? first : first + ((limit - first) / step + 1) * step;
}

}  // namespace vgatest
