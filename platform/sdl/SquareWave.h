#pragma once

#include <span>

namespace sdl {

// The speaker's sound as samples: a square wave whose edges and whose start and end are
// ramps, so that no change of the tone clicks. The phase runs on through frequency changes.
class SquareWave {
 public:
  struct Shape {
    int sampleRate = 48000;
    float level = 0.2f;          // peak amplitude, full scale 1
    float edgeSeconds = 80e-6f;  // rise and fall of each edge
    float fadeSeconds = 4e-3f;   // swell at the start, fade at the end
  };

  explicit SquareWave(const Shape& shape);

  // `hz` > 0 sounds that frequency; 0 fades out to silence.
  void SetFrequency(int hz);
  void Render(std::span<float> samples);

  // The largest change between two samples that the ramps allow.
  float MaxStep() const;

 private:
  Shape shape_;
  float edgeStep_;  // per sample, of the wave between -1 and 1
  float fadeStep_;  // per sample, of the gain between 0 and 1
  int hz_ = 0;
  int soundingHz_ = 0;  // the frequency that goes on while fading out
  double phase_ = 0;    // 0..1, high in the first half
  float wave_ = 0;      // -1..1
  float gain_ = 0;      // 0..1
};

}  // namespace sdl
