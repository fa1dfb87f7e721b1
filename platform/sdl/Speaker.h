#pragma once

#include <SDL.h>

#include "platform/sdl/SquareWave.h"

namespace sdl {

// The PC speaker through SDL audio. Without an audio device it stays silent and nothing else
// changes.
class Speaker {
 public:
  Speaker();
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  // `hz` > 0 sounds a square wave of that frequency, 0 silences it.
  void Sound(int hz);
  bool HasDevice() const { return device_ != 0; }

 private:
  static void Fill(void* self, Uint8* stream, int bytes);

  SDL_AudioDeviceID device_ = 0;
  bool subsystem_ = false;
  SquareWave wave_;
};

}  // namespace sdl
