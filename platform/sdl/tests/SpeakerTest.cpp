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
#include "platform/sdl/Speaker.h"
#include "platform/sdl/SquareWave.h"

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
