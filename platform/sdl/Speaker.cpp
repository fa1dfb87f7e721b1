#include "platform/sdl/Speaker.h"

#include <span>

#include "platform/sdl/AlsaMessages.h"

namespace sdl {
namespace {

constexpr int kSampleRate = 48000;
// About 5 ms of sound per callback: short enough that the rising tone is heard as a sweep.
constexpr Uint16 kBufferSamples = 256;

}  // namespace

Speaker::Speaker() : wave_(SquareWave::Shape{.sampleRate = kSampleRate}) {
  KeepAlsaMessagesOffStderr();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  subsystem_ = true;
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = kBufferSamples;
  wanted.callback = &Speaker::Fill;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  // No changes allowed: SDL converts to whatever the device takes.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
}

Speaker::~Speaker() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Sound(int hz) {
  if (device_ == 0) return;
  SDL_LockAudioDevice(device_);
  wave_.SetFrequency(hz);
  SDL_UnlockAudioDevice(device_);
}

void Speaker::Fill(void* self, Uint8* stream, int bytes) {
  auto* speaker = static_cast<Speaker*>(self);
  speaker->wave_.Render(std::span<float>(reinterpret_cast<float*>(stream),
                                         static_cast<std::size_t>(bytes) / sizeof(float)));
}

}  // namespace sdl
