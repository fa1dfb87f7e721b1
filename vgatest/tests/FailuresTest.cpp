// The two ways a start or a picture can fail: a font the kernel does not accept and an
// InitGraph that fails.
#include <gtest/gtest.h>

#include "vgatest/tests/VgaTestRun.h"

namespace vgatest::testing {
namespace {

// failAt counts RegisterBGIfont calls from 1, in the order of RegisterFonts. In line the font name
// runs straight into the error text, because FontError writes the two without a space.
struct FontFailure {
  int failAt;
  const char* file;
  const char* line;
};

TEST(Failures, AFontTheKernelRejectsEndsTheStartWithItsNameAndTheErrorText) {
  constexpr FontFailure kFailures[] = {
      {1, "SANS.CHR", "SansSerifInvalid font file (SANS.CHR)"},
      {2, "LITT.CHR", "SmallInvalid font file (LITT.CHR)"},
      {3, "EURO.CHR", "EuroInvalid font file (EURO.CHR)"},
  };
  for (const FontFailure& failure : kFailures) {
    SCOPED_TRACE(failure.line);
    KernelProbe probe{.failFontAt = failure.failAt, .failFontFile = failure.file};
    const launcher::RunResult run =
        RunVgaTest("F2", Build::English, {}, ProbingKernelFactory(probe));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.stdoutText, std::string(failure.line) + "\n");
    EXPECT_EQ(run.screen.mode, host::VideoMode::Text);
    EXPECT_EQ(TextRow(run.screen, 0), failure.line);
    // FontError does not return, so a failure at font 2 leaves the count at 2 and font 3 is never
    // registered.
    EXPECT_EQ(probe.fontCalls, failure.failAt) << "fonts after the failing one are not tried";
    EXPECT_EQ(probe.initGraphCalls, 0) << "graphics is not opened";
  }
}

struct InitGraphFailure {
  int failAt;
  const char* keys;
  Build build;
  const char* where;
};

// Each case lets one InitGraph call fail, counted from 1. Call 1 is the opening in Run, call 2 the
// start picture and call 3 the first key's picture, so with Alt+H before it F4 makes call 4.
TEST(Failures, AnInitGraphFailureAtAnyPictureEndsWithTheGermanLineOnTheTextScreen) {
  constexpr InitGraphFailure kFailures[] = {
      {1, "F2", Build::English, "program start"},
      {2, "F2", Build::German, "start picture"},
      {3, "F2", Build::English, "grey scale, graphics open"},
      {4, "Alt+H F4", Build::German, "checkerboard after the letter screen"},
  };
  // The same line is expected from both builds, since OpenGraphics writes its German words as a
  // literal and does not take them from the build's texts.
  constexpr const char* kLine = "Fehler bei der Initialisierung.:Graphics hardware not detected";
  for (const InitGraphFailure& failure : kFailures) {
    SCOPED_TRACE(failure.where);
    KernelProbe probe;
    probe.failInitGraphAt = failure.failAt;
    const launcher::RunResult run =
        RunVgaTest(failure.keys, failure.build, {}, ProbingKernelFactory(probe));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(Lines(run.stdoutText).back(), kLine);
    EXPECT_EQ(run.screen.mode, host::VideoMode::Text);
    EXPECT_EQ(TextRow(run.screen, 0), kLine);
    // An empty second row shows that nothing of an earlier text screen, such as the letters of
    // Alt+H, is left below the message.
    EXPECT_EQ(TextRow(run.screen, 1), "");
    EXPECT_EQ(probe.initGraphCalls, failure.failAt) << "nothing is opened after the failure";
  }
}

}  // namespace
}  // namespace vgatest::testing
