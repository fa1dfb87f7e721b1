#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace sdl {

// A change of the speaker's tone at a moment of program time.
struct ToneChange {
  std::int64_t micros = 0;
  int hz = 0;  // 0: off
};

// The speaker's sound as samples: a square wave whose edges and whose start and end are
// ramps, so that no change of the tone clicks. The wave keeps its own clock: each sample stands
// for a moment of program time, and a change takes effect at its own moment, between two
// samples if need be; the phase runs on through changes.
class SquareWave {
 public:
  struct Shape {
    int sampleRate = 48000;
    float level = 0.2f;          // peak amplitude, full scale 1
    float edgeSeconds = 80e-6f;  // rise and fall of each edge
    float fadeSeconds = 4e-3f;   // swell at the start, fade at the end
  };

  explicit SquareWave(const Shape& shape);

  // `hz` > 0 sounds that frequency from now on; 0 fades out to silence.
  void SetFrequency(int hz);
  // The moment the next sample stands for.
  double TimeMicros() const { return timeMicros_; }
  void SetTime(double micros) { timeMicros_ = micros; }
  // Renders the samples from TimeMicros() on, applying `changes` (in time order) at their
  // moments (changes before TimeMicros() apply at once). Returns how many changes came before
  // the end of the samples; the others are left for later.
  std::size_t Render(std::span<float> samples, std::span<const ToneChange> changes = {});
  // Whether the last sample rendered was silence with no tone to come.
  bool Silent() const { return gain_ == 0.0f && hz_ == 0; }

  // The largest change between two samples that the ramps allow.
  float MaxStep() const;

 private:
  // Moves the phase on by the time from TimeMicros() to `micros` at the sounding frequency.
  void Advance(double micros);

  Shape shape_;
  double sampleMicros_;
  float edgeStep_;  // per sample, of the wave between -1 and 1
  float fadeStep_;  // per sample, of the gain between 0 and 1
  int hz_ = 0;
  int soundingHz_ = 0;  // the frequency that goes on while fading out
  double timeMicros_ = 0;
  double phase_ = 0;  // 0..1, high in the first half
  float wave_ = 0;    // -1..1
  float gain_ = 0;    // 0..1
};

}  // namespace sdl
