/*
 * Turns timed tone changes into ramped samples: Render splits each sample's span at the changes
 * inside it, Advance carries the phase over each piece, and then wave and gain each move one
 * limited step towards their targets.
 */
#include "platform/sdl/audio/SquareWave.h"

#include <algorithm>
#include <cmath>

namespace sdl {

// By default an edge lasts 80e-6 * 48000 = 3.84 samples, so edgeStep_ is about 0.52 and -1 to 1
// takes four samples.
SquareWave::SquareWave(const Shape& shape)
    : shape_(shape),
      sampleMicros_(1e6 / std::max(shape.sampleRate, 1)),
      edgeStep_(2.0f / std::max(1.0f, shape.edgeSeconds * static_cast<float>(shape.sampleRate))),
      fadeStep_(1.0f / std::max(1.0f, shape.fadeSeconds * static_cast<float>(shape.sampleRate))) {}

void SquareWave::SetFrequency(int hz) {
  hz_ = std::max(hz, 0);
  if (hz_ > 0) soundingHz_ = hz_;
}

float SquareWave::MaxStep() const { return shape_.level * (edgeStep_ + fadeStep_); }

void SquareWave::Advance(double micros) {
  if (micros <= timeMicros_) return;
  // Above half the sample rate the wave would alias into a false tone.
  const double hz = std::min(soundingHz_, shape_.sampleRate / 2);
  // The phase stands still in silence but runs on through a fade-out.
  if (gain_ > 0.0f || hz_ > 0) {
    phase_ += hz * (micros - timeMicros_) * 1e-6;
    phase_ -= std::floor(phase_);
  }
  timeMicros_ = micros;
}

std::size_t SquareWave::Render(std::span<float> samples, std::span<const ToneChange> changes) {
  std::size_t next = 0;
  for (float& sample : samples) {
    const double end = timeMicros_ + sampleMicros_;
    for (; next < changes.size() && static_cast<double>(changes[next].micros) < end; ++next) {
      Advance(static_cast<double>(changes[next].micros));
      SetFrequency(changes[next].hz);
    }
    Advance(end);
    const float targetGain = hz_ > 0 ? 1.0f : 0.0f;
    if (gain_ == 0.0f && targetGain == 0.0f) {
      sample = 0.0f;
      continue;
    }
    const float target = phase_ < 0.5 ? 1.0f : -1.0f;
    wave_ += std::clamp(target - wave_, -edgeStep_, edgeStep_);
    // The clamp lets the last step land exactly on the target, so the test for a gain of 0 holds.
    gain_ += std::clamp(targetGain - gain_, -fadeStep_, fadeStep_);
    sample = shape_.level * gain_ * wave_;
  }
  return next;
}

}  // namespace sdl
