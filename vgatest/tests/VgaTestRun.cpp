/*
 * Runs the whole program headless on a scripted key string and turns the result into values a test
 * can compare. RunVgaTest hands a kernel and a console to a VgaTest and lets its Run take over;
 * the text helpers then read the finished screen or output. A ProbingKernel can take the place of
 * the ordinary kernel, writing its counts and stack addresses into the caller's KernelProbe, which
 * is held by reference and so must outlive the run.
 */
#include "vgatest/tests/VgaTestRun.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/host/Cp437.h"
#include "vgatest/VgaTest.h"

namespace vgatest::testing {

launcher::RunResult RunVgaTest(const std::string& keys, Build build,
                               std::vector<std::string> options,
                               const launcher::KernelFactory& makeKernel) {
  options.insert(options.begin(), "--keys=" + keys);
  const BuildTexts& texts = TextsOf(build);
  return launcher::RunHeadless(
      options, [&texts](kernel::Kernel& k, console::Console& c) { VgaTest(k, c, texts).Run(); },
      makeKernel);
}

std::string TextRow(const host::Screen& screen, int row) {
  std::string cp437;
  for (int column = 0; column < host::kTextColumns; ++column) {
    cp437 += static_cast<char>(screen.text.At(column, row).character);
  }
  // For a row of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole row is
  // erased and the result is empty.
  cp437.erase(cp437.find_last_not_of(' ') + 1);
  return host::Cp437ToUtf8(cp437);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

int TonesInSpeakerLog(const std::string& file) {
  std::ifstream in(file);
  int tones = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.ends_with(" off")) ++tones;
  }
  return tones;
}

int ProbingKernel::RegisterBGIfont(std::span<const std::uint8_t> image) {
  // The count goes up before the comparison, so the first call is number 1 and a failFontAt of 0
  // matches none.
  if (++probe_.fontCalls == probe_.failFontAt) {
    Fail(kernel::grInvalidFont, probe_.failFontFile);
    return kernel::grInvalidFont;
  }
  return Kernel::RegisterBGIfont(image);
}

void ProbingKernel::InitGraph(std::int16_t& driver, std::int16_t& mode, std::string_view path) {
  // The frame address serves as a measure of stack depth. The lowest starts at UINTPTR_MAX and the
  // highest at 0, so the first call sets both.
  const auto depth = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
  probe_.lowestStack = std::min(probe_.lowestStack, depth);
  probe_.highestStack = std::max(probe_.highestStack, depth);
  if (++probe_.initGraphCalls == probe_.failInitGraphAt) {
    // As the kernel does: a failed InitGraph leaves graphics for the text screen.
    if (GraphicsOpen()) CloseGraph();
    Fail(kernel::grNotDetected);
    driver = kernel::grNotDetected;
    return;
  }
  Kernel::InitGraph(driver, mode, path);
}

launcher::KernelFactory ProbingKernelFactory(KernelProbe& probe) {
  return [&probe](host::Screen& screen, host::Host& host) -> std::unique_ptr<kernel::Kernel> {
    return std::make_unique<ProbingKernel>(screen, host, probe);
  };
}

}  // namespace vgatest::testing
