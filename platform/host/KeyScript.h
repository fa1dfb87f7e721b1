#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// One key of a script: its token as written and the code bytes the PC BIOS gives for it.
struct ScriptKey {
  std::string token;
  std::vector<std::uint8_t> bytes;
};

// A key or a group of keys typed at once, due `pauseMicros` after the previous step's last
// code byte was taken (1 ms, or the sum of the `wait=` tokens before it).
struct ScriptStep {
  std::int64_t pauseMicros = 1000;
  std::vector<ScriptKey> keys;
};

struct KeyScript {
  std::vector<ScriptStep> steps;
  // Pause of `wait=` tokens after the last key; the script is used up only once it has passed.
  std::int64_t trailingPauseMicros = 0;
};

// Parses a `--keys` script. On a malformed token returns nullopt and puts the reason in `error`.
std::optional<KeyScript> ParseKeyScript(std::string_view text, std::string& error);

// The BIOS code bytes of one key token (`F1`, `Alt+X`, `a`, ...), or nullopt if unknown.
std::optional<std::vector<std::uint8_t>> KeyTokenBytes(std::string_view token);

}  // namespace host
