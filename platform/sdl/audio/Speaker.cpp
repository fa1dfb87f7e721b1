#include "platform/sdl/audio/Speaker.h"

#include <algorithm>
#include <span>

#include "platform/sdl/linux/AlsaMessages.h"

namespace sdl {
namespace {

constexpr int kSampleRate = 48000;
// 10 ms of sound per callback: the device's thread wakes 100 times a second, silent or not,
// and the timing of the changes does not depend on it. A whole number of milliseconds, so that
// SDL's disk driver, which the tests record with, keeps real time.
constexpr Uint16 kBufferSamples = 480;
constexpr std::int64_t kBufferMicros = std::int64_t{kBufferSamples} * 1000000 / kSampleRate;
// The wave's clock runs with the device's. It is set again when the device has drifted so far
// ahead that changes would come too late for their samples, or so far behind that the delay
// would be heard.
constexpr double kAheadMicros = static_cast<double>(Speaker::kDelayMicros - kBufferMicros);
constexpr double kBehindMicros = 30000;
// How long closing waits at most for the fade to be played.
constexpr std::int64_t kCloseWaitMicros = 200000;

}  // namespace

Speaker::Speaker()
    : start_(std::chrono::steady_clock::now()),
      wave_(SquareWave::Shape{.sampleRate = kSampleRate}) {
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
  if (device_ != 0) {
    // The last tone fades out, and the device gets the samples that play the fade, before it
    // closes; a device that has stopped taking samples is not waited for long.
    Sound(0);
    const std::int64_t giveUp = NowMicros() + kCloseWaitMicros;
    bool faded = false;
    while (!faded && NowMicros() < giveUp) {
      SDL_Delay(1);
      SDL_LockAudioDevice(device_);
      faded = count_ == 0 && wave_.Silent();
      SDL_UnlockAudioDevice(device_);
    }
    if (faded) SDL_Delay(static_cast<Uint32>(2 * kBufferMicros / 1000));
    SDL_CloseAudioDevice(device_);
  }
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::int64_t Speaker::NowMicros() const {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                               start_)
      .count();
}

void Speaker::Sound(int hz) {
  if (device_ == 0) return;
  const ToneChange change{NowMicros(), std::max(hz, 0)};
  SDL_LockAudioDevice(device_);
  if (count_ == pending_.size()) {
    // Full (the callback has stalled): the newest change replaces the one before it.
    pending_[count_ - 1].hz = change.hz;
  } else {
    pending_[count_++] = change;
  }
  SDL_UnlockAudioDevice(device_);
}

void Speaker::Fill(void* self, Uint8* stream, int bytes) {
  static_cast<Speaker*>(self)->FillNow(reinterpret_cast<float*>(stream),
                                       static_cast<std::size_t>(bytes) / sizeof(float));
}

void Speaker::FillNow(float* samples, std::size_t count) {
  // The samples stand for the program's time a fixed delay ago.
  const double moment = static_cast<double>(NowMicros() - kDelayMicros);
  const double ahead = wave_.TimeMicros() - moment;
  if (!started_ || ahead > kAheadMicros || ahead < -kBehindMicros) {
    wave_.SetTime(moment);
    started_ = true;
    ++clockSettings_;
  }
  const std::size_t taken = wave_.Render(std::span<float>(samples, count),
                                         std::span<const ToneChange>(pending_.data(), count_));
  std::copy(pending_.begin() + static_cast<std::ptrdiff_t>(taken),
            pending_.begin() + static_cast<std::ptrdiff_t>(count_), pending_.begin());
  count_ -= taken;
}

}  // namespace sdl
