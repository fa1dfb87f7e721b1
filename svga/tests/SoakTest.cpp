// A long day at the bench: ten thousand random keys from the whole key table, with pauses so
// that the running lines run. The program must take every key and keep its stack flat.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>

#include "svga/tests/RunSupport.h"

namespace svga {
namespace {

struct Key {
  const char* token;
  std::uint8_t code;  // the byte the key loop compares
  bool extended;
};

constexpr Key kKeys[] = {
    {"F1", 59, true},     {"F2", 60, true},   {"F3", 61, true},   {"F4", 62, true},
    {"F5", 63, true},     {"F6", 64, true},   {"F7", 65, true},   {"F8", 66, true},
    {"F9", 67, true},     {"F10", 68, true},  {"Esc", 27, false}, {"Space", 32, false},
    {"Alt+D", 32, true},  {"Up", 72, true},   {"Down", 80, true}, {"Left", 75, true},
    {"Right", 77, true},  {";", 59, false},   {"<", 60, false},   {"=", 61, false},
    {">", 62, false},     {"?", 63, false},   {"@", 64, false},   {"A", 65, false},
    {"B", 66, false},     {"C", 67, false},   {"D", 68, false},   {"H", 72, false},
    {"P", 80, false},     {"K", 75, false},   {"M", 77, false},   {"a", 'a', false},
    {"Enter", 13, false}, {"Home", 71, true}, {"Tab", 9, false},
};

// Where the program stands, to keep the script from ending the run early: Esc in the menu
// would end it, so the script types Esc there never.
enum class Place { Menu, KeyLoop, CardScreen };

Place After(Place place, const Key& key) {
  if (place == Place::Menu) {
    if (!key.extended) return Place::KeyLoop;  // a plain first key is used up
    place = Place::KeyLoop;                    // an extended key acts in the key loop
  }
  if (place == Place::CardScreen) return key.code == 27 ? Place::Menu : Place::CardScreen;
  if (key.code == 27 || key.code == 32) return Place::Menu;
  if (key.code == 60) return Place::CardScreen;
  return Place::KeyLoop;
}

// Records how deep the stack is each time a screen opens graphics.
class DepthProbeKernel : public kernel::Kernel {
 public:
  DepthProbeKernel(host::Screen& screen, host::Host& host, std::uintptr_t* low,
                   std::uintptr_t* high)
      : Kernel(screen, host), low_(low), high_(high) {}

  void InitGraph(std::int16_t& driver, std::int16_t& mode, std::string_view path) override {
    const auto depth = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    *low_ = std::min(*low_, depth);
    *high_ = std::max(*high_, depth);
    Kernel::InitGraph(driver, mode, path);
  }

 private:
  std::uintptr_t* low_;
  std::uintptr_t* high_;
};

TEST(SoakTest, TenThousandRandomKeysLeaveTheStackFlat) {
  constexpr int kKeyCount = 10'000;
  std::mt19937 random(20240611);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(kKeys) - 1);
  std::uniform_int_distribution<int> pause(0, 9);

  std::string script;
  Place place = Place::Menu;
  int typed = 0;
  while (typed < kKeyCount - 3) {
    const Key& key = kKeys[pick(random)];
    if (place == Place::Menu && key.code == 27) continue;
    if (pause(random) == 0) script += "wait=30 ";
    script += key.token;
    script += ' ';
    place = After(place, key);
    ++typed;
  }
  if (place == Place::CardScreen) {
    script += "Esc ";
    ++typed;
    place = Place::Menu;
  }
  if (place == Place::Menu) {
    script += "a ";
    ++typed;
  }
  script += "Alt+X";
  ++typed;

  std::uintptr_t low = UINTPTR_MAX;
  std::uintptr_t high = 0;
  const launcher::RunResult run = RunSvga(
      {"--keys=" + script, "4", "5", "6", "7"}, [&](host::Screen& screen, host::Host& host) {
        return std::make_unique<DepthProbeKernel>(screen, host, &low, &high);
      });
  EXPECT_EQ(run.exitCode, 1) << "Alt+X, the last key, ends the run";
  EXPECT_EQ(run.typedKeys, typed);
  ASSERT_GE(high, low);
  EXPECT_LT(high - low, 16u * 1024u) << "stack depth spread in bytes";
}

}  // namespace
}  // namespace svga
