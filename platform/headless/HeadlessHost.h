#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>

#include "platform/host/Host.h"

namespace headless {

// A host without display, keyboard or sound: program time is virtual and jumps to every moment
// it is asked to wait for, so a run never sleeps; every mode can be "shown"; the text screen's
// echo goes to `echo`; the free-format modes open at `freeFormat` (--size).
class HeadlessHost : public host::Host {
 public:
  explicit HeadlessHost(std::ostream& echo,
                        host::PictureSize freeFormat = host::kDefaultFreeFormatSize)
      : echo_(echo), freeFormat_(freeFormat) {}

  std::int64_t NowMicros() const override { return now_; }
  void WaitUntil(std::int64_t micros) override {
    if (micros > now_) now_ = micros;
  }
  bool ShowMode(const host::Screen&) override { return true; }
  host::PictureSize FreeFormatSize() const override { return freeFormat_; }
  bool TakeRealKeys(host::KeyQueue&, bool) override { return false; }
  void SoundSpeaker(int hz) override { speakerHz_ = hz; }
  bool EchoesText() const override { return true; }
  void EchoLine(std::string_view utf8) override { echo_ << utf8 << '\n' << std::flush; }

  int SpeakerHz() const { return speakerHz_; }

 private:
  std::ostream& echo_;
  host::PictureSize freeFormat_;
  std::int64_t now_ = 0;
  int speakerHz_ = 0;
};

}  // namespace headless
