#pragma once

#include <SDL.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>

#include "platform/sdl/audio/SquareWave.h"

namespace sdl {

// The PC speaker through SDL audio. Each change of the tone is stamped with its moment and
// played at that moment plus a fixed delay, so that the sound keeps the program's timing to a
// fraction of a millisecond whatever the device's buffer size. Without an audio device it stays
// silent and nothing else changes.
class Speaker {
 public:
  Speaker();
  // Lets the last tone fade out before the device closes.
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  // `hz` > 0 sounds a square wave of that frequency, 0 silences it.
  void Sound(int hz);
  bool HasDevice() const { return device_ != 0; }
  // For tests: how often the wave's clock was set to the device's (once at the start, again
  // whenever the device drifted too far, which a busy machine can make SDL's disk driver do).
  int ClockSettings() const { return clockSettings_.load(); }

  // From a change's moment to the moment it is played: room for a buffer of the device and
  // a late callback.
  static constexpr std::int64_t kDelayMicros = 22000;

 private:
  static void Fill(void* self, Uint8* stream, int bytes);
  std::int64_t NowMicros() const;
  void FillNow(float* samples, std::size_t count);

  SDL_AudioDeviceID device_ = 0;
  bool subsystem_ = false;
  std::chrono::steady_clock::time_point start_;
  SquareWave wave_;
  bool started_ = false;  // the wave's clock has been set
  std::atomic<int> clockSettings_ = 0;
  // Changes not played yet, in time order; the audio callback takes them from the front.
  std::array<ToneChange, 4096> pending_{};
  std::size_t count_ = 0;
};

}  // namespace sdl
