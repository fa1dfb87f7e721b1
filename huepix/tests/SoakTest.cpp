/*
 * Plays one long key script from a fixed seed and checks that opening screen after screen does not
 * pile up stack frames. ProbingKernel notes a stack address at each InitGraph in a StackDepth
 * owned by the test, which compares the extremes after the run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "huepix/MakerTexts.h"
#include "huepix/tests/HuePixRun.h"
#include "huepix/tests/RandomKeyScript.h"

namespace huepix::testing {
namespace {

// Records how deep the stack is each time a screen opens graphics.
struct StackDepth {
  std::uintptr_t lowest = UINTPTR_MAX;
  std::uintptr_t highest = 0;
  int opens = 0;
};

class ProbingKernel : public kernel::Kernel {
 public:
  ProbingKernel(host::Screen& screen, host::Host& host, StackDepth& depth)
      : Kernel(screen, host), depth_(depth) {}
  void InitGraph(std::int16_t& driver, std::int16_t& mode, std::string_view path) override {
    // The address of a local shows how deep the stack is at this call.
    const char local = 0;
    const auto address = reinterpret_cast<std::uintptr_t>(&local);
    depth_.lowest = std::min(depth_.lowest, address);
    depth_.highest = std::max(depth_.highest, address);
    ++depth_.opens;
    Kernel::InitGraph(driver, mode, path);
  }

 private:
  StackDepth& depth_;
};

TEST(Soak, TenThousandRandomKeysKeepTheStackFlat) {
  constexpr int kKeys = 10'000;
  const std::string keys = RandomKeyScript(kKeys, 20240601);
  StackDepth depth;
  const launcher::RunResult run =
      RunHuePix({"--keys=" + keys, "1", "2", "33", "36", "27", "1", "2"},
                [&depth](host::Screen& screen, host::Host& host) {
                  return std::make_unique<ProbingKernel>(screen, host, depth);
                });
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.stdoutText, std::string(kClosingLine) + "\n");
  EXPECT_GE(run.typedKeys, kKeys + 1);
  // The next check needs this one: with no opens at all, 0 - UINTPTR_MAX wraps to 1 and would pass
  // as a flat stack.
  EXPECT_GT(depth.opens, kKeys / 2);
  EXPECT_LT(depth.highest - depth.lowest, 16u * 1024u);
}

}  // namespace
}  // namespace huepix::testing
