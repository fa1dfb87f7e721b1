// Ten thousand random picture keys: no crash, the closing text at the end and a flat stack.
#include <gtest/gtest.h>

#include "vgatest/tests/KeyScripts.h"
#include "vgatest/tests/VgaTestRun.h"

namespace vgatest::testing {
namespace {

TEST(Soak, TenThousandRandomKeysEndWithTheClosingTextAndAFlatStack) {
  KernelProbe probe;
  const launcher::RunResult run =
      RunVgaTest(RandomKeyScript(10000, 20240601), Build::German, {}, ProbingKernelFactory(probe));
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.typedKeys, 10001);
  ASSERT_EQ(run.screen.mode, host::VideoMode::Text);
  EXPECT_EQ(TextRow(run.screen, 0), GermanTexts().closingLines[0]);
  EXPECT_GT(probe.initGraphCalls, 10000);
  // Every picture opens graphics from the key loop at the same depth; a screen that called the
  // next one instead of returning would sink by a frame with every key.
  EXPECT_LT(probe.highestStack - probe.lowestStack, 4096u);
}

}  // namespace
}  // namespace vgatest::testing
