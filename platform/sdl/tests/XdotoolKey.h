// A key script token as xdotool names the key, for the tests that type into a program's window.
#pragma once

#include <cctype>
#include <map>
#include <string>

namespace sdl {

inline std::string XdotoolKey(const std::string& token) {
  static const std::map<std::string, std::string> named = {
      {"Esc", "Escape"}, {"Space", "space"}, {"Enter", "Return"}};
  if (const auto found = named.find(token); found != named.end()) return found->second;
  if (token.rfind("Alt+", 0) == 0) {
    std::string key = token.substr(4);
    if (key.size() == 1) key[0] = static_cast<char>(std::tolower(key[0]));
    return "alt+" + key;
  }
  return token;
}

}  // namespace sdl
