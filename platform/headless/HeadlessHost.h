#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>

#include "platform/host/Host.h"

namespace headless {

// A host without display, keyboard or sound: program time is virtual and jumps to every moment
// it is asked to wait for, so a run never sleeps; every mode can be "shown"; the text screen's
// echo goes to `echo`.
class HeadlessHost : public host::Host {
 public:
  explicit HeadlessHost(std::ostream& echo) : echo_(echo) {}

  std::int64_t NowMicros() const override { return now_; }
  void WaitUntil(std::int64_t micros) override {
    if (micros > now_) now_ = micros;
  }
  bool ShowMode(const host::Screen&) override { return true; }
  bool TakeRealKeys(host::KeyQueue&, bool) override { return false; }
  void SoundSpeaker(int hz) override { speakerHz_ = hz; }
  bool EchoesText() const override { return true; }
  void EchoLine(std::string_view utf8) override { echo_ << utf8 << '\n' << std::flush; }

  int SpeakerHz() const { return speakerHz_; }

 private:
  std::ostream& echo_;
  std::int64_t now_ = 0;
  int speakerHz_ = 0;
};

}  // namespace headless
