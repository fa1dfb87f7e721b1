/*
 * Checks the ways a start can end with exit code 1: no mode number, a kernel call that fails, or a
 * mode that cannot be set. Each run must leave the screen in text mode and print exactly the
 * expected text. FailingKernel supplies the kernel errors, and Failing wraps it in the factory
 * that RunHuePix takes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "huepix/UsageTable.h"
#include "huepix/tests/HuePixRun.h"

namespace huepix::testing {
namespace {

// A kernel whose font registration or driver installation fails.
class FailingKernel : public kernel::Kernel {
 public:
  FailingKernel(host::Screen& screen, host::Host& host, bool failFont)
      : Kernel(screen, host), failFont_(failFont) {}
  int RegisterBGIfont(std::span<const std::uint8_t> image) override {
    // Just one of the two calls fails per instance; the other goes to the real kernel, so each
    // error is met on its own.
    if (!failFont_) return Kernel::RegisterBGIfont(image);
    Fail(kernel::grInvalidFont, "LITT.CHR");
    return kernel::grInvalidFont;
  }
  int InstallUserDriver(std::string_view name, kernel::DetectCallback detect) override {
    if (failFont_) return Kernel::InstallUserDriver(name, std::move(detect));
    Fail(kernel::grError);
    return kernel::grError;
  }

 private:
  bool failFont_;
};

launcher::KernelFactory Failing(bool failFont) {
  // The flag is captured by value because the factory is called after Failing has returned.
  return [failFont](host::Screen& screen, host::Host& host) {
    return std::make_unique<FailingKernel>(screen, host, failFont);
  };
}

TEST(Start, NoNumberBeepsThenShowsTheUsageTableAndEndsWithCode1) {
  const auto log = std::filesystem::temp_directory_path() / "huepix-usage.log";
  const launcher::RunResult run = RunHuePix({"--speaker-log=" + log.string()});
  EXPECT_EQ(run.exitCode, 1);
  std::string usage;
  for (const std::string_view line : UsageLines()) usage.append(line).append("\n");
  EXPECT_EQ(run.stdoutText, usage);
  EXPECT_EQ(ScreenShown(run.screen), "text");
  std::stringstream speaker;
  speaker << std::ifstream(log).rdbuf();
  // One tone of 1000 Hz that starts at time 0, then the entry that switches it off.
  EXPECT_EQ(speaker.str(), "0 1000\n1000 off\n");
  std::filesystem::remove(log);
}

TEST(Start, FailuresEndWithOneLineAndCode1) {
  const std::string badMode =
      "Fehler bei der Initialisierung.:Invalid graphics mode for selected driver\n";
  struct Case {
    std::vector<std::string> args;
    launcher::KernelFactory kernel;
    std::string stdoutText;
  };
  // The rows with an empty factory fail through their mode numbers alone. ParseNumber gives 0 for
  // "7x", since one bad character voids the whole number.
  const Case cases[] = {
      {{"1"}, Failing(true), "SmallInvalid font file (LITT.CHR)\n"},
      {{"1"}, Failing(false), "Fehler beim Installieren des BGI-Treibers VGA256\n"},
      {{"--keys=F4", "1", "200"}, {}, badMode},
      {{"--keys=F9", "1", "2", "3", "4", "5", "6"}, {}, badMode},  // slot 7 is 0
      {{"--keys=Up Up Up Up", "1", "2", "3"}, {}, badMode},        // slot 4 is 0
      {{"--keys=F3", "7x"}, {}, badMode},
  };
  for (const Case& c : cases) {
    const launcher::RunResult run = RunHuePix(c.args, c.kernel);
    EXPECT_EQ(run.exitCode, 1) << c.stdoutText;
    EXPECT_EQ(run.stdoutText, c.stdoutText);
    EXPECT_EQ(ScreenShown(run.screen), "text") << c.stdoutText;
  }
}

}  // namespace
}  // namespace huepix::testing
