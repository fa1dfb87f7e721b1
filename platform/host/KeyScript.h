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

// Turns the words of a script (its text split at blanks) into steps, one word at a time: a
// `wait=` adds to the pause before the next step, a key or a group of keys is a step.
class ScriptWords {
 public:
  // Takes one word; a step it completes is put in `step` (else `step` is empty). False, with
  // the reason in `error`, for a malformed word.
  bool Take(std::string_view word, std::optional<ScriptStep>& step, std::string& error);
  // The pause of the `wait=` words since the last step: after the last word, the trailing one.
  std::int64_t PendingPauseMicros() const { return pause_; }

 private:
  std::int64_t pause_ = 0;
  bool waited_ = false;
};

// Whether `c` separates the words of a script.
bool IsScriptBlank(char c);

// Parses a `--keys` script. On a malformed token returns nullopt and puts the reason in `error`.
std::optional<KeyScript> ParseKeyScript(std::string_view text, std::string& error);

// The BIOS code bytes of one key token (`F1`, `Alt+X`, `a`, ...), or nullopt if unknown.
std::optional<std::vector<std::uint8_t>> KeyTokenBytes(std::string_view token);

}  // namespace host
