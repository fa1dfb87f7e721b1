/*
 * Turns script text into timed key steps with their BIOS code bytes. ParseKeyScript cuts the text
 * at blanks and hands each word to ScriptWords::Take, which either adds a pause to its running sum
 * or has ParseGroup split the word into keys; KeyTokenBytes then finds the bytes of each key. A
 * refusal travels back up as false or nullopt with the reason in the error string, and the script
 * parsed so far is dropped. The pause sum lives in ScriptWords between words, so words must come
 * in script order.
 */
#include "platform/host/KeyScript.h"

#include <array>
#include <cctype>

#include "platform/host/KeyCodes.h"

namespace host {
namespace {

constexpr std::int64_t kMicrosPerMs = 1000;
// The cap is checked before any arithmetic, so the product with 1000 stays far inside 64 bits;
// leading zeros count as digits too.
constexpr std::size_t kMaxWaitDigits = 9;  // up to 999999999 ms per wait= token

struct NamedKey {
  std::string_view name;
  keys::KeyByte code;  // the character code of a plain key, the scan code of an extended one
  bool extended;
};

// Names match exactly, case included. F1 to F10 are absent because FunctionKeyNumber works them
// out.
constexpr std::array<NamedKey, 17> kNamedKeys = {{
    {"F11", keys::kF11, true},
    {"F12", keys::kF12, true},
    {"Up", keys::kUp, true},
    {"Down", keys::kDown, true},
    {"Left", keys::kLeft, true},
    {"Right", keys::kRight, true},
    {"Home", keys::kHome, true},
    {"End", keys::kEnd, true},
    {"PgUp", keys::kPgUp, true},
    {"PgDn", keys::kPgDn, true},
    {"Ins", keys::kIns, true},
    {"Del", keys::kDel, true},
    {"Esc", keys::kEsc, false},
    {"Space", keys::kSpace, false},
    {"Enter", keys::kEnter, false},
    {"Tab", keys::kTab, false},
    {"Backspace", keys::kBackspace, false},
}};

std::vector<std::uint8_t> Extended(keys::KeyByte scanCode) {
  return {keys::kExtendedPrefix, scanCode};
}

// The number n of "Fn" for n = 1..10, else 0.
int FunctionKeyNumber(std::string_view name) {
  if (name.size() < 2 || name.size() > 3 || name[0] != 'F') return 0;
  if (name == "F10") return 10;
  if (name.size() == 2 && name[1] >= '1' && name[1] <= '9') return name[1] - '0';
  return 0;
}

// Letters must be capitals: Ctrl+C gives one control byte, while Ctrl+c is refused. Shift takes
// only F1 to F10, and F11 and F12 take no modifier, since FunctionKeyNumber gives 0 for them.
std::optional<std::vector<std::uint8_t>> ModifiedKeyBytes(std::string_view modifier,
                                                          std::string_view key) {
  const int function = FunctionKeyNumber(key);
  if (modifier == "Shift" && function > 0) return Extended(keys::ShiftFunctionKey(function));
  if (modifier == "Ctrl" && function > 0) return Extended(keys::CtrlFunctionKey(function));
  if (modifier == "Alt" && function > 0) return Extended(keys::AltFunctionKey(function));
  if (key.size() != 1) return std::nullopt;
  const char c = key[0];
  if (modifier == "Ctrl" && c >= 'A' && c <= 'Z')
    return std::vector<std::uint8_t>{keys::CtrlLetter(c)};
  if (modifier == "Alt" && c >= 'A' && c <= 'Z') return Extended(keys::AltLetter(c));
  if (modifier == "Alt" && c >= '0' && c <= '9') return Extended(keys::AltDigit(c - '0'));
  return std::nullopt;
}

// The cast matters: isspace is undefined for a negative char, which bytes above 127 can be.
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The pause of a `wait=MS` token, or nullopt when MS is not a whole number.
std::optional<std::int64_t> WaitMicros(std::string_view digits) {
  if (digits.empty() || digits.size() > kMaxWaitDigits) return std::nullopt;
  std::int64_t ms = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    ms = ms * 10 + (c - '0');
  }
  return ms * kMicrosPerMs;
}

// Splits a token into its keys: one key, or keys joined by '&' ("a&F2", "&&b"), where a '&'
// right at a key's start is the key itself. Anything else is refused with the whole token
// quoted: an unknown key, a pause in a group, a key not followed by a joining '&' ("&x"), a
// joining '&' at the end ("a&", "&&").
bool ParseGroup(std::string_view word, std::vector<ScriptKey>& keys, std::string& error) {
  const auto refuse = [&](const std::string& why) {
    error = "malformed key group '" + std::string(word) + "': " + why;
    return false;
  };
  std::size_t start = 0;
  for (;;) {
    std::size_t end = start + 1;
    // For "a&F2" the first pass takes 0 to 1, skips the '&' at 1, and the second takes 2 to 4;
    // with no further '&', find gives npos and min turns it into the word's end.
    if (word[start] != '&') end = std::min(word.find('&', start), word.size());
    const std::string_view token = word.substr(start, end - start);
    std::optional<std::vector<std::uint8_t>> bytes = KeyTokenBytes(token);
    if (!bytes) {
      // A word that is one key throughout gets the shorter message without group wording.
      if (token.size() == word.size()) {
        error = "unknown key '" + std::string(word) + "'";
        return false;
      }
      if (token.starts_with("wait=")) return refuse("a pause cannot be part of a group");
      return refuse("'" + std::string(token) + "' is no key");
    }
    keys.push_back({std::string(token), std::move(*bytes)});
    if (end == word.size()) return true;
    if (word[end] != '&') {
      return refuse("'" + std::string(token) + "' is followed by '" + word[end] +
                    "', not by a joining '&'");
    }
    start = end + 1;  // skips the joining '&'
    if (start == word.size()) return refuse("it ends in a joining '&'");
  }
}

}  // namespace

std::optional<std::vector<std::uint8_t>> KeyTokenBytes(std::string_view token) {
  if (token.size() == 1) {
    const char c = token[0];
    // Printable ASCII stands for itself, so a lone '+' or '&' is a plain key here and never
    // reaches the modifier split below.
    if (c > ' ' && c < 0x7F) return std::vector<std::uint8_t>{static_cast<std::uint8_t>(c)};
    return std::nullopt;
  }
  if (const int function = FunctionKeyNumber(token); function > 0)
    return Extended(keys::FunctionKey(function));
  for (const NamedKey& key : kNamedKeys) {
    if (key.name != token) continue;
    if (key.extended) return Extended(key.code);
    return std::vector<std::uint8_t>{key.code};
  }
  const std::size_t plus = token.find('+');
  if (plus == std::string_view::npos || plus == 0) return std::nullopt;
  return ModifiedKeyBytes(token.substr(0, plus), token.substr(plus + 1));
}

bool IsScriptBlank(char c) { return IsBlank(c); }

bool ScriptWords::Take(std::string_view word, std::optional<ScriptStep>& step, std::string& error) {
  // Cleared first, so that after a pause or a refusal the caller never sees the step of an earlier
  // word.
  step.reset();
  if (word.starts_with("wait=")) {
    const std::optional<std::int64_t> micros = WaitMicros(word.substr(5));
    if (!micros) {
      error = "malformed pause '" + std::string(word) + "' (wait=MS, MS a whole number of ms)";
      return false;
    }
    pause_ += *micros;
    waited_ = true;
    return true;
  }
  ScriptStep taken;
  if (!ParseGroup(word, taken.keys, error)) return false;
  // waited_ tells an explicit wait=0 from no wait at all: the first gives a pause of 0, the second
  // keeps the default 1000. With "wait=5 wait=10 a" the step gets 15000.
  if (waited_) taken.pauseMicros = pause_;
  pause_ = 0;
  waited_ = false;
  step = std::move(taken);
  return true;
}

std::optional<KeyScript> ParseKeyScript(std::string_view text, std::string& error) {
  KeyScript script;
  ScriptWords words;
  std::optional<ScriptStep> step;
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (IsBlank(text[pos])) {
      ++pos;
      continue;
    }
    std::size_t end = pos;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    if (!words.Take(text.substr(pos, end - pos), step, error)) return std::nullopt;
    if (step) script.steps.push_back(std::move(*step));
    pos = end;
  }
  script.trailingPauseMicros = words.PendingPauseMicros();
  return script;
}

}  // namespace host
