// The kernel against a kernel that knows nothing of its frame and against the reference drawing,
// on the random calls of a fixed set of seeds (DifferentialRun.h). The tool kernel_fuzz runs
// new seeds for as long as it is given.
#include <gtest/gtest.h>

#include "platform/kernel/tests/DifferentialRun.h"

namespace kernel::testing {
namespace {

TEST(KernelFuzz, FixedSeedsDrawTheSameOnAllThreeSides) {
  constexpr std::uint64_t kSeeds = 100;
  constexpr std::size_t kCalls = 100;
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    if (const std::optional<std::string> report = CheckSeed(seed, kCalls)) FAIL() << *report;
  }
}

}  // namespace
}  // namespace kernel::testing
