/*
 * Checks the text notation for key input at two levels. KeyTokenBytes turns a single token into
 * the bytes the program reads for that key, and ParseKeyScript splits a whole script into steps of
 * one or more keys, each with the pause before it, plus a pause after the last step. Both refuse
 * input by returning nothing; the parser also gives a reason that quotes the offending token.
 */
#include <gtest/gtest.h>

#include "platform/host/KeyScript.h"

namespace host {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(KeyScript, TokensGiveTheBiosCodeBytes) {
  struct Case {
    const char* token;
    Bytes bytes;
  };
  // Keys with a character give one byte; the others give 0 and then a code. Ctrl with a letter
  // gives its place in the alphabet, from 1 for A to 26 for Z. The function keys run on from F1 at
  // 59 to F10 at 68, but F11 jumps to 133, so one formula cannot cover all twelve. Alt+0 comes
  // after Alt+9, not before Alt+1.
  const Case cases[] = {
      {"a", {'a'}},           {"A", {'A'}},         {";", {';'}},           {"&", {'&'}},
      {"-", {'-'}},           {"~", {'~'}},         {"!", {'!'}},           {"+", {'+'}},
      {"Enter", {13}},        {"Esc", {27}},        {"Backspace", {8}},     {"Tab", {9}},
      {"Space", {32}},        {"Ctrl+A", {1}},      {"Ctrl+Z", {26}},       {"F1", {0, 59}},
      {"F10", {0, 68}},       {"F11", {0, 133}},    {"F12", {0, 134}},      {"Shift+F1", {0, 84}},
      {"Shift+F10", {0, 93}}, {"Ctrl+F1", {0, 94}}, {"Ctrl+F10", {0, 103}}, {"Alt+F1", {0, 104}},
      {"Alt+F10", {0, 113}},  {"Alt+1", {0, 120}},  {"Alt+9", {0, 128}},    {"Alt+0", {0, 129}},
      {"Alt+Q", {0, 16}},     {"Alt+P", {0, 25}},   {"Alt+A", {0, 30}},     {"Alt+L", {0, 38}},
      {"Alt+Z", {0, 44}},     {"Alt+M", {0, 50}},   {"Alt+X", {0, 45}},     {"Alt+B", {0, 48}},
      {"Up", {0, 72}},        {"Down", {0, 80}},    {"Left", {0, 75}},      {"Right", {0, 77}},
      {"Home", {0, 71}},      {"End", {0, 79}},     {"PgUp", {0, 73}},      {"PgDn", {0, 81}},
      {"Ins", {0, 82}},       {"Del", {0, 83}},
  };
  for (const Case& c : cases) {
    const std::optional<Bytes> bytes = KeyTokenBytes(c.token);
    ASSERT_TRUE(bytes) << c.token;
    EXPECT_EQ(*bytes, c.bytes) << c.token;
  }
}

TEST(KeyScript, LetterKeysOfAltFollowTheKeyboardRows) {
  const std::string rows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
  const int firstScanCode[] = {16, 30, 44};
  for (int r = 0; r < 3; ++r) {
    for (std::size_t i = 0; i < rows[r].size(); ++i) {
      const std::string token = std::string("Alt+") + rows[r][i];
      // Codes count up along a row but jump between rows: Alt+E, at index 2 of the first row, is
      // 16 + 2 = 18, while P ends that row at 25 and A starts the next at 30.
      EXPECT_EQ(KeyTokenBytes(token), (Bytes{0, static_cast<std::uint8_t>(firstScanCode[r] + i)}))
          << token;
    }
  }
}

TEST(KeyScript, UnknownTokensAreRefused) {
  // Names and modifiers must match in case, a modifier needs a key it has a code for, and a lone
  // character must be printable ASCII: 0x7F and the two bytes of a UTF-8 letter are refused.
  for (const char* token :
       {"F13",  "F0",        "F01",      "alt+b",   "Alt+b",   "ALT+B",    "esc",
        "ESC",  "Shift+F11", "Ctrl+F11", "Alt+F12", "Shift+A", "Ctrl+1",   "Ctrl+a",
        "Alt+", "+A",        "ab",       "",        "\x7F",    "\xC3\xA4", "Alt+Alt+X"}) {
    EXPECT_FALSE(KeyTokenBytes(token)) << token;
  }
}

TEST(KeyScript, WaitsAddUpAndDelayTheNextStep) {
  std::string error;
  const std::optional<KeyScript> script =
      ParseKeyScript("  a wait=200 wait=300\tF2&b\nwait=0 c wait=50 wait=7 ", error);
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->steps.size(), 3u);
  // A step with no wait before it gets a pause of 1 ms. A written wait replaces that pause instead
  // of adding to it: 200 + 300 gives exactly 500000 microseconds, and wait=0 gives none at all.
  EXPECT_EQ(script->steps[0].pauseMicros, 1000);
  EXPECT_EQ(script->steps[1].pauseMicros, 500000);
  ASSERT_EQ(script->steps[1].keys.size(), 2u);
  EXPECT_EQ(script->steps[1].keys[0].token, "F2");
  EXPECT_EQ(script->steps[1].keys[0].bytes, (Bytes{0, 60}));
  EXPECT_EQ(script->steps[1].keys[1].bytes, Bytes{'b'});
  EXPECT_EQ(script->steps[2].pauseMicros, 0) << "wait=0 is a pause of 0 ms";
  EXPECT_EQ(script->trailingPauseMicros, 57000);
}

TEST(KeyScript, AmpersandJoinsKeysAndIsAKeyWhereAKeyStarts) {
  struct Case {
    const char* word;
    std::vector<std::string> tokens;
  };
  // An '&' is a key where a key is due and a joint after one. In "a&&&b" the first joins, the
  // second is the key and the third joins again, which gives three keys.
  const Case cases[] = {
      {"&", {"&"}},
      {"a&&", {"a", "&"}},
      {"&&b", {"&", "b"}},
      {"a&&&b", {"a", "&", "b"}},
      {"Alt+X&Esc&F12", {"Alt+X", "Esc", "F12"}},
  };
  for (const Case& c : cases) {
    std::string error;
    const std::optional<KeyScript> script = ParseKeyScript(c.word, error);
    ASSERT_TRUE(script) << c.word << ": " << error;
    ASSERT_EQ(script->steps.size(), 1u) << c.word;
    std::vector<std::string> tokens;
    for (const ScriptKey& key : script->steps[0].keys) tokens.push_back(key.token);
    EXPECT_EQ(tokens, c.tokens) << c.word;
  }
}

// A token is a key, wait=MS or keys joined by '&'; anything else is refused, whole, with none
// of its characters dropped.
TEST(KeyScript, MalformedScriptsAreRefusedWithTheWholeTokenQuoted) {
  struct Case {
    const char* script;
    const char* token;
  };
  // "&&" is the key '&' and a joint with nothing after it; "&Esc" is the key '&' with no joint
  // before Esc. A wait cannot be joined to keys on either side. The last case is all digits and
  // still refused, so a wait has an upper limit.
  const Case cases[] = {
      {"F13", "F13"},
      {"alt+b", "alt+b"},
      {"wait=x", "wait=x"},
      {"wait=", "wait="},
      {"wait=-1", "wait=-1"},
      {"wait=1.5", "wait=1.5"},
      {"a&", "a&"},
      {"&&", "&&"},
      {"a&wait=5", "a&wait=5"},
      {"a&&&", "a&&&"},
      {"F2&F13", "F2&F13"},
      {"&xF1", "&xF1"},
      {"&zz", "&zz"},
      {"&.&", "&.&"},
      {"&Esc", "&Esc"},
      {"a &a&b&x F2", "&a&b&x"},
      {"Esc wait=5&a", "wait=5&a"},
      {"a wait=1234567890", "wait=1234567890"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseKeyScript(c.script, error)) << c.script;
    // The quotes around the token make this fail if the reason shows only a part of it.
    EXPECT_NE(error.find("'" + std::string(c.token) + "'"), std::string::npos)
        << c.script << ": " << error;
  }
}

TEST(KeyScript, AnEmptyScriptHasNoSteps) {
  std::string error;
  const std::optional<KeyScript> script = ParseKeyScript(" \t ", error);
  ASSERT_TRUE(script);
  EXPECT_TRUE(script->steps.empty());
  EXPECT_EQ(script->trailingPauseMicros, 0);
}

}  // namespace
}  // namespace host
