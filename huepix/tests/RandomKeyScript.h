#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace huepix::testing {

// A key script of `count` random keys of the menu's table and of the screens, that walks
// through every screen and ends in the menu with Esc (exit code 0). Esc and Alt+X are left out
// while the menu shows, so the run does not end before the script does.
inline std::string RandomKeyScript(int count, std::uint32_t seed) {
  enum class Place { Menu, Screen, Paging };
  const std::vector<std::string> menuKeys = {
      "F1", ";",  "F2", "<",  "F3", "=",   "F4", ">", "F5",   "?", "F6", "@",     "F7",   "A",
      "B",  "F8", "C",  "F9", "D",  "F10", "Up", "H", "Down", "P", "a",  "Enter", "Left", "Alt+F1"};
  const std::vector<std::string> otherKeys = {"Up", "Down", "H",     "P",  "F1",
                                              "F3", "x",    "Space", "Esc"};
  std::mt19937 random(seed);
  std::string keys;
  Place place = Place::Menu;
  for (int n = 0; n < count; ++n) {
    if (place == Place::Menu) {
      const std::string& key = menuKeys[random() % menuKeys.size()];
      const bool paging =
          key == "F2" || key == "<" || key == "Up" || key == "H" || key == "Down" || key == "P";
      const bool tone = key == "a" || key == "Enter" || key == "Left" || key == "Alt+F1";
      place = paging ? Place::Paging : tone ? Place::Menu : Place::Screen;
      keys += key + " ";
    } else {
      const std::string& key = otherKeys[random() % otherKeys.size()];
      if (place == Place::Screen || key == "Esc") place = Place::Menu;
      keys += key + " ";
    }
  }
  if (place != Place::Menu) keys += "Esc ";
  return keys + "Esc";
}

}  // namespace huepix::testing
