/*
 * Keeps a grid of present moments, a phase plus whole periods in nanoseconds, and answers in
 * microseconds. A change found stays pending until a present is reported, which may also move the
 * grid. Looks that find nothing space themselves 1, 2, 4, then 8 moments apart until something
 * resets them.
 */
#include "platform/sdl/present/PresentTiming.h"

#include <algorithm>

namespace sdl {
namespace {

constexpr std::int64_t kMaxLookSpacing = 8;

// Division in C++ rounds towards zero; times before the phase need rounding down to get the right
// count.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return -FloorDiv(-a, b); }

}  // namespace

void PresentTiming::Start(std::int64_t phaseMicros, std::int64_t periodNanos,
                          std::int64_t leadMicros) {
  phaseNanos_ = (phaseMicros - leadMicros) * 1000;
  periodNanos_ = std::max<std::int64_t>(periodNanos, 1000);
  leadMicros_ = leadMicros;
  pending_ = false;
  lastPresent_ = kNever;
  lookDueAt_ = phaseMicros;
  lookSpacing_ = 1;
}

std::int64_t PresentTiming::Count(std::int64_t micros) const {
  return FloorDiv(micros * 1000 - phaseNanos_, periodNanos_);
}

std::int64_t PresentTiming::Moment(std::int64_t count) const {
  // Rounding up makes Count(Moment(n)) give n again. At phase 0 and period 16,666,667, moment 1 is
  // 16,667; rounded down to 16,666 it would count as 0.
  return CeilDiv(phaseNanos_ + count * periodNanos_, 1000);
}

std::int64_t PresentTiming::MomentAfter(std::int64_t micros) const {
  return Moment(Count(micros) + 1);
}

void PresentTiming::FoundChanged(std::int64_t by) {
  if (pending_) return;
  pending_ = true;
  changedBy_ = by;
}

void PresentTiming::FoundUnchanged(std::int64_t now) {
  lookDueAt_ = Moment(Count(now) + lookSpacing_);
  lookSpacing_ = std::min(lookSpacing_ * 2, kMaxLookSpacing);
}

void PresentTiming::LookSoon(std::int64_t now) {
  lookSpacing_ = 1;
  lookDueAt_ = std::min(lookDueAt_, now);
}

std::int64_t PresentTiming::PresentDueAt() const {
  if (!pending_) return -1;
  return MomentAfter(std::max(changedBy_, lastPresent_));
}

void PresentTiming::Presented(std::int64_t began, std::int64_t ended) {
  pending_ = false;
  lastPresent_ = Moment(Count(began));
  if (leadMicros_ > 0 && ended - began > leadMicros_) {
    // It waited for the vertical sync: a refresh came as it returned.
    phaseNanos_ = (ended - leadMicros_) * 1000;
    lastPresent_ = ended - leadMicros_;
  }
  // The program draws on: the next look may come at once.
  lookSpacing_ = 1;
  lookDueAt_ = ended;
}

}  // namespace sdl
