#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/Screen.h"
#include "platform/host/testing/SameScreen.h"
#include "platform/kernel/Kernel.h"
#include "platform/run/HeadlessRun.h"
#include "vgatest/BuildTexts.h"

namespace vgatest::testing {

enum class Build { English, German };

inline const BuildTexts& TextsOf(Build build) {
  return build == Build::English ? EnglishTexts() : GermanTexts();
}

// A whole headless run of vgatest on a key script, with further host options if given.
launcher::RunResult RunVgaTest(const std::string& keys, Build build = Build::English,
                               std::vector<std::string> options = {},
                               const launcher::KernelFactory& makeKernel = {});

// Row `row` (0-based) of the text screen as UTF-8, trailing blanks removed.
std::string TextRow(const host::Screen& screen, int row);

// Lines of a text, without their newlines.
std::vector<std::string> Lines(const std::string& text);

using host::testing::SameScreen;

// How often the speaker log in `file` records the speaker going off: one per rising tone.
int TonesInSpeakerLog(const std::string& file);

// What a ProbingKernel is to do and what it saw. Font registration number `failFontAt` (from
// 1) fails as an invalid font file, InitGraph number `failInitGraphAt` with "hardware not
// detected"; 0 fails nothing. The stack addresses at which InitGraph was called show whether
// the key loop keeps the stack flat.
struct KernelProbe {
  int failFontAt = 0;
  std::string failFontFile;
  int failInitGraphAt = 0;
  int fontCalls = 0;
  int initGraphCalls = 0;
  std::uintptr_t lowestStack = UINTPTR_MAX;
  std::uintptr_t highestStack = 0;
};

class ProbingKernel : public kernel::Kernel {
 public:
  ProbingKernel(host::Screen& screen, host::Host& host, KernelProbe& probe)
      : Kernel(screen, host), probe_(probe) {}

  int RegisterBGIfont(std::span<const std::uint8_t> image) override;
  void InitGraph(std::int16_t& driver, std::int16_t& mode, std::string_view path) override;

 private:
  KernelProbe& probe_;
};

launcher::KernelFactory ProbingKernelFactory(KernelProbe& probe);

}  // namespace vgatest::testing
