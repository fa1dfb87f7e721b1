#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/host/testing/SameByteKeys.h"
#include "vgatest/PictureTable.h"

namespace vgatest::testing {

// Every key of the picture table but Esc, in both forms: the key itself and the other keys
// that give the same code byte.
inline const std::vector<std::string>& PictureKeyTokens() {
  static const std::vector<std::string> tokens = [] {
    std::vector<std::string> all;
    for (const PictureRow& row : kPictureTable) {
      if (row.code == host::keys::kEsc) continue;
      all.emplace_back(row.key);
      for (std::string& other : host::testing::OtherKeysOfByte(row.code, row.key)) {
        all.push_back(std::move(other));
      }
    }
    return all;
  }();
  return tokens;
}

// A script of `keys` random picture keys, now and then a pause so that the running pictures
// run for a while, and Esc at the end.
inline std::string RandomKeyScript(int keys, std::uint32_t seed) {
  std::mt19937 random(seed);
  const std::vector<std::string>& tokens = PictureKeyTokens();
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
