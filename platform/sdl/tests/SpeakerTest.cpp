// The speaker's wave as SDL's disk audio driver records it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/host/testing/TempFolder.h"
#include "platform/sdl/audio/Speaker.h"
#include "platform/sdl/audio/SquareWave.h"

namespace sdl {
namespace {

constexpr int kRate = 48000;

std::vector<float> ReadSamples(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<float> samples;
  float sample = 0;
  while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) samples.push_back(sample);
  return samples;
}

void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Rising zero crossings per second over samples [from, to).
double Frequency(const std::vector<float>& samples, std::size_t from, std::size_t to) {
  std::vector<std::size_t> rising;
  for (std::size_t n = from + 1; n < to; ++n) {
    if (samples[n - 1] < 0 && samples[n] >= 0) rising.push_back(n);
  }
  if (rising.size() < 2) return 0;
  return static_cast<double>(rising.size() - 1) * kRate /
         static_cast<double>(rising.back() - rising.front());
}

TEST(Speaker, RecordedWaveHasTheFrequencySilenceAndNoStepsBeyondTheRamps) {
  host::testing::TempFolder folder;
  const auto file = folder / "speaker.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  {
    Speaker speaker;
    ASSERT_TRUE(speaker.HasDevice()) << SDL_GetError();
    Sleep(50);
    speaker.Sound(1000);
    Sleep(400);
    speaker.Sound(0);
    Sleep(150);
    speaker.Sound(1000);
    Sleep(100);
    speaker.Sound(2500);
    Sleep(100);
    speaker.Sound(0);
    Sleep(100);
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::vector<float> samples = ReadSamples(file);
  ASSERT_GT(samples.size(), static_cast<std::size_t>(kRate / 2));

  // The first tone: from its first sound to the silence after it.
  const auto first = std::find_if(samples.begin(), samples.end(), [](float s) { return s != 0; });
  ASSERT_NE(first, samples.end());
  const std::size_t start = static_cast<std::size_t>(first - samples.begin());
  std::size_t end = start;
  while (end + 480 < samples.size() && !std::all_of(samples.begin() + static_cast<long>(end),
                                                    samples.begin() + static_cast<long>(end + 480),
                                                    [](float s) { return s == 0; })) {
    ++end;
  }
  EXPECT_NEAR(static_cast<double>(end - start) / kRate, 0.4, 0.08) << "the tone lasts 400 ms";
  EXPECT_NEAR(Frequency(samples, start, end), 1000.0, 2.0);
  const float peak = *std::max_element(samples.begin() + static_cast<long>(start),
                                       samples.begin() + static_cast<long>(end));
  EXPECT_GT(peak, 0.1f) << "a moderate level";
  EXPECT_LT(peak, 0.5f);

  // Off is silence: nothing but zeros until the next tone starts.
  std::size_t silent = end;
  while (silent < samples.size() && samples[silent] == 0) ++silent;
  EXPECT_GT(silent - end, static_cast<std::size_t>(kRate / 10)) << "about 150 ms of silence";

  // No step between two samples is larger than the ramps allow: no click at a start, a stop
  // or the change from 1000 to 2500 Hz.
  const float maxStep = SquareWave(SquareWave::Shape{.sampleRate = kRate}).MaxStep();
  float largest = 0;
  for (std::size_t n = 1; n < samples.size(); ++n) {
    largest = std::max(largest, std::abs(samples[n] - samples[n - 1]));
  }
  EXPECT_LE(largest, maxStep * 1.0001f);
  EXPECT_GT(largest, maxStep * 0.5f) << "the edges are short ramps, not a sine";
  EXPECT_EQ(samples.back(), 0.0f);
}

// The sample indices where the wave goes from below zero to above (not into the silence after a
// fade).
std::vector<std::size_t> RisingCrossings(const std::vector<float>& samples) {
  std::vector<std::size_t> rising;
  for (std::size_t n = 1; n < samples.size(); ++n) {
    if (samples[n - 1] < 0 && samples[n] > 0) rising.push_back(n);
  }
  return rising;
}

// Steps of uneven lengths, none a whole number of the device's buffers, between a low and a
// high tone, recorded by the disk driver; the speaker is switched off and closed at once after
// the last step. The moment each step began and the moment of the switch-off (seconds from the
// first step) go to `changedAt`. False when the machine was too busy for the recording to be
// judged: this thread came so late that a step lasted less than 2 ms (a few periods, too short
// to be told), or the driver fell so far behind real time that the wave's clock had to be set
// again.
bool RecordSteps(const std::filesystem::path& file, const std::vector<int>& stepMs,
                 std::vector<double>& changedAt) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  changedAt.clear();
  int clockSettings = 0;
  {
    Speaker speaker;
    EXPECT_TRUE(speaker.HasDevice()) << SDL_GetError();
    Sleep(50);
    auto next = std::chrono::steady_clock::now();
    const auto origin = next;
    for (std::size_t n = 0; n < stepMs.size(); ++n) {
      std::this_thread::sleep_until(next);
      const auto before = std::chrono::steady_clock::now();
      speaker.Sound(n % 2 == 0 ? 3000 : 8000);
      const auto after = std::chrono::steady_clock::now();
      changedAt.push_back(std::chrono::duration<double>(before - origin).count() / 2 +
                          std::chrono::duration<double>(after - origin).count() / 2);
      next += std::chrono::milliseconds(stepMs[n]);
    }
    std::this_thread::sleep_until(next);
    speaker.Sound(0);
    changedAt.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - origin).count());
    clockSettings = speaker.ClockSettings();
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  for (std::size_t n = 0; n < stepMs.size(); ++n) {
    if (changedAt[n + 1] - changedAt[n] < 0.002) return false;
  }
  return clockSettings == 1;
}

TEST(Speaker, ChangesKeepTheirTimingAndTheLastToneFadesBeforeTheDeviceCloses) {
  host::testing::TempFolder folder;
  const auto file = folder / "steps.raw";
  const std::vector<int> stepMs = {7, 13, 4, 9, 11, 6, 8};
  std::vector<double> changedAt;
  // On a busy machine the threads may keep their time only after a few tries.
  bool keptTime = false;
  for (int attempt = 0; attempt < 5 && !keptTime; ++attempt) {
    keptTime = RecordSteps(file, stepMs, changedAt);
  }
  ASSERT_TRUE(keptTime) << "no recording of five kept real time";
  const std::vector<float> samples = ReadSamples(file);
  const std::vector<std::size_t> rising = RisingCrossings(samples);
  ASSERT_GT(rising.size(), 100u);

  // Where the period changes between 16 samples (3000 Hz) and 6 (8000 Hz): each step's length
  // in the sound is its length in program time, to within a millisecond.
  std::vector<std::size_t> changes;
  bool high = false;
  for (std::size_t n = 1; n < rising.size(); ++n) {
    const bool shortPeriod = rising[n] - rising[n - 1] < 11;
    if (shortPeriod != high) {
      changes.push_back(rising[n - 1]);
      high = shortPeriod;
    }
  }
  ASSERT_EQ(changes.size(), stepMs.size() - 1) << "every step sounds";
  for (std::size_t n = 1; n < changes.size(); ++n) {
    const double heard = static_cast<double>(changes[n] - changes[n - 1]) / kRate;
    const double made = changedAt[n + 1] - changedAt[n];
    EXPECT_NEAR(heard, made, 0.001) << "step " << n + 1 << " of " << stepMs[n] << " ms";
  }

  // The end: the last tone lasts its step and then fades out; no step between two samples is
  // larger than the ramps allow, and the recording ends in silence.
  const auto last = std::find_if(samples.rbegin(), samples.rend(), [](float s) { return s != 0; });
  ASSERT_NE(last, samples.rend());
  const std::size_t end = samples.size() - static_cast<std::size_t>(last - samples.rbegin());
  const double lastTone = static_cast<double>(end - changes.back()) / kRate;
  EXPECT_NEAR(lastTone, changedAt.back() - changedAt[changedAt.size() - 2] + 0.004, 0.002)
      << "the last step and its fade";
  float tail = 0;
  for (std::size_t n = end - kRate / 1000; n < end; ++n)
    tail = std::max(tail, std::abs(samples[n]));
  EXPECT_LT(tail, 0.05f) << "the last millisecond is the end of a fade";
  const float maxStep = SquareWave(SquareWave::Shape{.sampleRate = kRate}).MaxStep();
  for (std::size_t n = 1; n < samples.size(); ++n) {
    ASSERT_LE(std::abs(samples[n] - samples[n - 1]), maxStep * 1.0001f) << "a click at " << n;
  }
}

TEST(Speaker, WithoutAnAudioDeviceStaysSilentAndWorks) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    Speaker speaker;
    EXPECT_FALSE(speaker.HasDevice());
    speaker.Sound(1000);
    speaker.Sound(0);
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// ALSA without its sound card (card 99 of the default device) writes its errors to stderr
// itself, unless the speaker keeps them off.
TEST(Speaker, WithoutASoundCardWritesNothingOnStderr) {
  host::testing::TempFolder folder;
  const auto captured = folder / "stderr.txt";
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  setenv("ALSA_CARD", "99", 1);
  std::fflush(stderr);
  const int savedStderr = dup(STDERR_FILENO);
  const int file = open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(file, 0);
  dup2(file, STDERR_FILENO);
  close(file);
  bool hasDevice = true;
  {
    Speaker speaker;
    hasDevice = speaker.HasDevice();
    speaker.Sound(1000);
  }
  std::fflush(stderr);
  dup2(savedStderr, STDERR_FILENO);
  close(savedStderr);
  unsetenv("ALSA_CARD");
  setenv("SDL_AUDIODRIVER", "dummy", 1);

  EXPECT_FALSE(hasDevice);
  std::ifstream in(captured);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(written, "");
}

}  // namespace
}  // namespace sdl
