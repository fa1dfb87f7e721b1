/*
 * Generates the speaker tone sample by sample: SetFrequency sets the goal, and Render moves
 * towards it in bounded steps, carrying phase, wave and gain over from one call to the next.
 */
#include "platform/sdl/SquareWave.h"

#include <algorithm>
#include <cmath>

namespace sdl {

// At 48000 Hz an edge of 80e-6 s spans 3.84 samples, so edgeStep_ is 2 / 3.84, about 0.52; the
// floor of one sample caps it at 2.
SquareWave::SquareWave(const Shape& shape)
    : shape_(shape),
      edgeStep_(2.0f / std::max(1.0f, shape.edgeSeconds * static_cast<float>(shape.sampleRate))),
      fadeStep_(1.0f / std::max(1.0f, shape.fadeSeconds * static_cast<float>(shape.sampleRate))) {}

void SquareWave::SetFrequency(int hz) {
  hz_ = std::max(hz, 0);
  if (hz_ > 0) soundingHz_ = hz_;
}

float SquareWave::MaxStep() const { return shape_.level * (edgeStep_ + fadeStep_); }

void SquareWave::Render(std::span<float> samples) {
  const float targetGain = hz_ > 0 ? 1.0f : 0.0f;
  // Above half the sample rate the wave would alias into a false tone.
  const double hz = std::min(soundingHz_, shape_.sampleRate / 2);
  const double advance = hz / shape_.sampleRate;
  for (float& sample : samples) {
    // The last fade step lands exactly on 0, so this equality holds.
    if (gain_ == 0.0f && targetGain == 0.0f) {
      sample = 0.0f;
      continue;
    }
    phase_ += advance;
    phase_ -= std::floor(phase_);
    const float target = phase_ < 0.5 ? 1.0f : -1.0f;
    wave_ += std::clamp(target - wave_, -edgeStep_, edgeStep_);
    gain_ += std::clamp(targetGain - gain_, -fadeStep_, fadeStep_);
    sample = shape_.level * gain_ * wave_;
  }
}

}  // namespace sdl
