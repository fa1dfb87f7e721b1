#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace vgatest::testing {

// Every key of the key table but Esc, in both forms: the key itself and the other key that
// gives the same code byte.
inline const std::vector<std::string_view>& PictureKeyTokens() {
  static const std::vector<std::string_view> tokens = {
      "F1",     ";",      "F2",      "<",      "F3",     "=",      "F4",     ">",      "F5",
      "?",      "F6",     "@",       "F7",     "A",      "F8",     "B",      "F9",     "C",
      "F10",    "D",      "Alt+F1",  "h",      "Alt+F2", "i",      "Alt+F3", "j",      "Alt+F4",
      "k",      "Alt+F5", "l",       "Alt+F6", "m",      "Alt+F7", "n",      "Alt+F8", "o",
      "Alt+F9", "p",      "Alt+F10", "q",      "Alt+1",  "x",      "Alt+2",  "y",      "Alt+3",
      "z",      "Alt+4",  "{",       "Alt+5",  "|",      "Alt+6",  "}",      "Alt+B",  "0",
      "Alt+E",  "Ctrl+R", "Alt+H",   "#",      "Alt+M",  "2",      "Space",  "Alt+D",
  };
  return tokens;
}

// A script of `keys` random picture keys, now and then a pause so that the running pictures
// run for a while, and Esc at the end.
inline std::string RandomKeyScript(int keys, std::uint32_t seed) {
  std::mt19937 random(seed);
  const std::vector<std::string_view>& tokens = PictureKeyTokens();
  std::uniform_int_distribution<std::size_t> pick(0, tokens.size() - 1);
  std::uniform_int_distribution<int> pause(0, 400);
  std::uniform_int_distribution<int> chance(0, 9);
  std::string script;
  for (int k = 0; k < keys; ++k) {
    if (chance(random) == 0) script += "wait=" + std::to_string(pause(random)) + " ";
    script += tokens[pick(random)];
    script += ' ';
  }
  script += "Esc";
  return script;
}

}  // namespace vgatest::testing
