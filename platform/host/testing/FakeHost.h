#pragma once

#include <string>
#include <vector>

#include "platform/host/Host.h"

namespace host::testing {

// A host for unit tests: virtual clock, no keyboard, records what it is asked to do.
class FakeHost : public Host {
 public:
  std::int64_t NowMicros() const override { return now; }
  void WaitUntil(std::int64_t micros) override {
    if (micros > now) now = micros;
  }
  bool ShowMode(const Screen&) override { return displayAvailable; }
  PictureSize FreeFormatSize() const override { return freeFormat; }
  bool TakeRealKeys(KeyQueue&, bool) override { return false; }
  void SoundSpeaker(int hz) override { speaker.push_back(hz); }
  bool EchoesText() const override { return true; }
  void EchoLine(std::string_view utf8) override { echoed.emplace_back(utf8); }

  std::int64_t now = 0;
  bool displayAvailable = true;
  PictureSize freeFormat = kDefaultFreeFormatSize;
  std::vector<int> speaker;
  std::vector<std::string> echoed;
};

}  // namespace host::testing
