#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/KeyCodes.h"
#include "platform/host/KeyScript.h"

namespace host::testing {

// The byte a key loop compares for a key-script token: the character code of a plain key, the
// scan code of an extended one; nothing for a token that is no key.
inline std::optional<keys::KeyByte> ComparedByte(std::string_view token) {
  const std::optional<std::vector<std::uint8_t>> bytes = KeyTokenBytes(token);
  if (!bytes || bytes->empty()) return std::nullopt;
  return bytes->back();
}

// Every key-script token other than `key` whose compared byte is `code`: the printable
// character, Ctrl or Alt with a letter, Alt with a digit, a named key. Since the programs
// compare that byte alone, each acts as `key` does.
inline std::vector<std::string> OtherKeysOfByte(keys::KeyByte code, std::string_view key) {
  std::vector<std::string> tokens;
  for (char c = '!'; c <= '~'; ++c) tokens.emplace_back(1, c);
  for (char c = 'A'; c <= 'Z'; ++c) tokens.push_back(std::string("Ctrl+") + c);
  for (char c = 'A'; c <= 'Z'; ++c) tokens.push_back(std::string("Alt+") + c);
  for (char c = '0'; c <= '9'; ++c) tokens.push_back(std::string("Alt+") + c);
  for (const std::string_view named :
       {"Space", "Enter", "Tab", "Backspace", "Esc", "Up", "Down", "Left", "Right", "Home", "End",
        "PgUp", "PgDn", "Ins", "Del"}) {
    tokens.emplace_back(named);
  }
  std::vector<std::string> same;
  for (std::string& token : tokens) {
    if (token != key && ComparedByte(token) == code) same.push_back(std::move(token));
  }
  return same;
}

}  // namespace host::testing
