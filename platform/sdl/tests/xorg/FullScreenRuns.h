#pragma once

// The fixture of the full-screen runs on the dummy X server: a server per test (with or without
// a window manager), a program run full screen on it, its keys typed once the screen shows the
// headless shot taken when each was typed, and the modes the monitor went through.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <thread>

#include "platform/host/ShotWriter.h"
#include "platform/host/testing/PngFile.h"
#include "platform/host/testing/TempFolder.h"
#include "platform/sdl/tests/XdotoolKey.h"
#include "platform/sdl/tests/xorg/DummyXorg.h"
#include "platform/sdl/tests/xorg/ShotComparison.h"

namespace sdl::xorg {

using namespace std::chrono_literals;
using xvfb::Child;
using xvfb::InCi;
using xvfb::ReadFile;
using xvfb::SignalChild;

inline constexpr OutputMode kDesktop{1920, 1080};
inline constexpr OutputMode kSecondDesktop{1024, 768};
inline constexpr auto kLogWait = 10s;

// How often `text` stands in the file.
inline int Occurrences(const std::filesystem::path& file, const std::string& text) {
  const std::string log = ReadFile(file);
  int count = 0;
  for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
  return count;
}

// Waits until `text` stands in the file `count` times; whether it came.
inline bool WaitForLog(const std::filesystem::path& file, const std::string& text, int count = 1,
                       std::chrono::milliseconds timeout = kLogWait) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (Occurrences(file, text) < count) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

inline std::vector<std::string> Tokens(const std::string& keys) {
  std::istringstream words(keys);
  std::vector<std::string> tokens;
  for (std::string token; words >> token;) tokens.push_back(token);
  return tokens;
}

// The mode the rule of docs/sdl.md picks on this server for a picture of this size: the exact
// size where the server offers it, else the smallest 4:3 mode that holds the picture.
inline OutputMode ModeForPicture(int width, int height) {
  static const std::map<std::pair<int, int>, OutputMode> rule = {
      {{320, 200}, {640, 480}},    {{640, 200}, {640, 480}},   {{640, 350}, {640, 350}},
      {{640, 400}, {640, 400}},    {{640, 480}, {640, 480}},   {{720, 400}, {720, 400}},
      {{800, 600}, {800, 600}},    {{1024, 768}, {1024, 768}}, {{1280, 1024}, {1280, 1024}},
      {{1920, 1080}, {1920, 1080}}};
  const auto found = rule.find({width, height});
  return found != rule.end() ? found->second : OutputMode{};
}

struct ProgramRun {
  std::string program;
  std::vector<std::string> words;  // options and command words
  std::string keys;
  int exitCode = 0;
  std::vector<std::string> headlessOptions = {};  // of the headless run alone (--size)
};

class FullScreen : public ::testing::TestWithParam<bool> {
 public:
  ~FullScreen() override = default;

 protected:
  void SetUp() override { StartServer(false); }

  void StartServer(bool secondOutput) {
    server_.reset();
    server_ = std::make_unique<DummyXorg>(
        folder_.Path(),
        DummyXorg::Setup{.windowManager = GetParam(), .secondOutput = secondOutput});
    if (server_->Error().empty()) return;
    if (InCi()) FAIL() << "CI=true and no dummy X server: " << server_->Error();
    GTEST_SKIP() << "full-screen tests on the dummy X server skipped, not passed: "
                 << server_->Error();
  }

  std::filesystem::path HeadlessShots(const ProgramRun& run) {
    const std::filesystem::path shots = folder_ / "headless";
    std::filesystem::remove_all(shots);
    std::vector<std::string> argv = {run.program, "--headless", "--keys=" + run.keys,
                                     "--shots=" + shots.string()};
    argv.insert(argv.end(), run.headlessOptions.begin(), run.headlessOptions.end());
    for (const std::string& word : run.words) {
      if (word.rfind("--", 0) != 0) argv.push_back(word);
    }
    const Child child = xvfb::Spawn(argv, {}, folder_ / "headless.out", folder_ / "headless.err");
    EXPECT_EQ(xvfb::WaitForExit(child, 60s), run.exitCode) << ReadFile(child.err);
    return shots;
  }

  // Whether the X screen is made just large enough for the monitors at each switch (the host
  // does so on X11; Wine keeps the X screen's size).
  virtual bool ScreenFitsMonitors() const { return true; }

  // Called once the screen shows what it showed when the next key was typed headless, before
  // that key is typed.
  virtual void BeforeKey() {}

  // The command that starts `program` on the server: the program itself here, its Windows
  // build under Wine in WineFullScreen.
  virtual std::vector<std::string> Command(const std::string& program) const { return {program}; }

  Child Start(const ProgramRun& run, bool ownGroup = false, const std::string& name = "run",
              const std::map<std::string, std::string>& env = {}) {
    std::vector<std::string> argv = Command(run.program);
    argv.insert(argv.end(), run.words.begin(), run.words.end());
    std::map<std::string, std::string> all = {
        {"DISPLAY", server_->DisplayName()}, {"SDL_AUDIODRIVER", "dummy"}, {"TARVO_SDL_LOG", "1"}};
    all.insert(env.begin(), env.end());
    return xvfb::Spawn(argv, all, folder_ / (name + ".out"), folder_ / (name + ".err"), ownGroup);
  }

  // Waits until the run's window has the keyboard (a key typed before would be lost), types
  // `key` once and waits for `output` to come into `mode`. The mode it is in then.
  OutputMode TypeAndWaitForMode(const Child& child, const std::string& key,
                                const std::string& output, OutputMode mode) {
    EXPECT_TRUE(WaitForLog(child.err, "the window has the keyboard")) << ReadFile(child.err);
    EXPECT_TRUE(server_->Type(key));
    return server_->WaitForMode(output, mode, 10s);
  }

  // The presents of a run started with the present counter in front of SDL, and for each colour
  // it seeks the presents that show it.
  struct PresentCount {
    long presents = 0;
    std::vector<long> showing;
  };
  PresentCount ReadCount() const {
    std::istringstream line(ReadFile(folder_ / "presents"));
    PresentCount count;
    line >> count.presents;
    for (long seen = 0; line >> seen;) count.showing.push_back(seen);
    return count;
  }
  std::map<std::string, std::string> CountingPresents(const std::string& seek = "") const {
    std::map<std::string, std::string> env = {
        {"LD_PRELOAD", PRESENT_COUNTER_PATH},
        {"PRESENT_COUNT_FILE", (folder_ / "presents").string()}};
    if (!seek.empty()) env["PRESENT_SEEK_RGB"] = seek;
    return env;
  }

  // Waits until the output is in the mode the rule picks for the shot and shows the shot.
  void ExpectShows(const std::string& output, const std::filesystem::path& shot,
                   const std::string& what) {
    const auto png = host::testing::ReadPngFile(shot);
    ASSERT_TRUE(png) << shot;
    const OutputMode wanted = ModeForPicture(png->width, png->height);
    const OutputMode mode = server_->WaitForMode(output, wanted, 10s);
    // The X screen just holds the monitors, side by side.
    const OutputMode first = server_->ModeOf("DUMMY0");
    const OutputMode second = server_->ModeOf("DUMMY1");
    if (ScreenFitsMonitors()) {
      EXPECT_EQ(server_->ScreenSize(),
                (OutputMode{first.width + second.width, std::max(first.height, second.height)}))
          << what;
    }
    ASSERT_EQ(mode, wanted) << what << ": " << png->width << "x" << png->height << " picture in "
                            << ToString(mode) << "\n"
                            << ReadFile(folder_ / "run.err");
    const bool text =
        std::filesystem::exists(std::filesystem::path(shot).replace_extension(".txt"));
    std::string difference = "no capture";
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < end) {
      if (const auto screen = server_->Capture(output)) {
        difference = DifferenceFromShot(*screen, *png, text);
        if (difference.empty()) return;
      }
      std::this_thread::sleep_for(50ms);
    }
    ADD_FAILURE() << what << ": the screen does not show " << shot << ": " << difference;
  }

  // Types the run's keys, each once the screen shows the headless shot taken when that key was
  // typed; then the run ends with its exit code and the output is back in `desktop`. Returns
  // the modes the output went through.
  std::vector<OutputMode> ExpectSameAsHeadless(const ProgramRun& run,
                                               const std::string& output = "DUMMY0",
                                               OutputMode desktop = kDesktop) {
    const std::filesystem::path shots = HeadlessShots(run);
    server_->ModeChanges(output);
    const Child child = Start(run);
    const std::vector<std::string> keys = Tokens(run.keys);
    for (std::size_t n = 0; n < keys.size(); ++n) {
      const std::string stem = host::ShotWriter::KeyShotStem(static_cast<int>(n + 1));
      ExpectShows(output, shots / (stem + ".png"), "before " + keys[n]);
      if (::testing::Test::HasFatalFailure()) return {};
      BeforeKey();
      EXPECT_TRUE(server_->Type(XdotoolKey(keys[n]))) << keys[n];
    }
    EXPECT_EQ(xvfb::WaitForExit(child, 30s), run.exitCode) << ReadFile(child.err);
    EXPECT_EQ(server_->WaitForMode(output, desktop, 5s), desktop) << ReadFile(child.err);
    return server_->ModeChanges(output);
  }

  // The modes of the shots' pictures, one change per new mode, then back to the desktop's.
  std::vector<OutputMode> ModesOfShots(const ProgramRun& run, OutputMode desktop = kDesktop) {
    std::vector<OutputMode> modes;
    const std::filesystem::path shots = folder_ / "headless";
    for (std::size_t n = 1; n <= Tokens(run.keys).size(); ++n) {
      const auto png = host::testing::ReadPngFile(
          shots / (host::ShotWriter::KeyShotStem(static_cast<int>(n)) + ".png"));
      if (!png) continue;
      const OutputMode mode = ModeForPicture(png->width, png->height);
      if (modes.empty() || modes.back() != mode) modes.push_back(mode);
    }
    modes.push_back(desktop);
    return modes;
  }

  host::testing::TempFolder folder_;
  std::unique_ptr<DummyXorg> server_;
};

inline std::string Describe(const std::vector<OutputMode>& modes) {
  std::string text;
  for (const OutputMode& mode : modes) text += ToString(mode) + " ";
  return text;
}

}  // namespace sdl::xorg
