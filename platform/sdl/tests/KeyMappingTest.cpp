// The key mapping on synthetic SDL events, through the host's event queue.
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/host/KeyQueue.h"
#include "platform/host/KeyScript.h"
#include "platform/sdl/tests/DummyDisplay.h"

namespace sdl {
namespace {

// One synthetic key press. A scancode left unknown is derived from `sym` when the press is pushed,
// so only presses that depend on the key's position set it.
struct Press {
  SDL_Keycode sym = SDLK_UNKNOWN;
  Uint16 mod = KMOD_NONE;
  std::string text;  // the text event that follows, if any
  SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN;
};

// A case for the mapping. The rows of KeyTable leave `bytes` empty and are checked against the
// token in `label`; the test with its own rows compares `bytes` directly, so there an empty list
// means that nothing may be typed.
struct Row {
  std::string label;  // the key script token when there is one
  std::vector<Press> presses;
  std::vector<std::uint8_t> bytes;  // empty: those of the token
};

// Queues the key-down event and then its text event, the order in which SDL reports a typed
// character. No key-up is sent, so pushing the same press twice looks like a held key repeating.
void Push(const Press& press) {
  SDL_Event down{};
  down.type = SDL_KEYDOWN;
  down.key.state = SDL_PRESSED;
  down.key.keysym.sym = press.sym;
  down.key.keysym.mod = press.mod;
  // SDL's lookup finds the position from the key code. A layout that puts & on the 1 key needs the
  // explicit scancode, since the code '&' does not lead back to that position.
  down.key.keysym.scancode =
      press.scancode != SDL_SCANCODE_UNKNOWN ? press.scancode : SDL_GetScancodeFromKey(press.sym);
  SDL_PushEvent(&down);
  if (!press.text.empty()) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, press.text.c_str(), sizeof(text.text.text));
    SDL_PushEvent(&text);
  }
}

// Lets the host take the pending SDL events into a fresh queue and empties that queue into a list.
// Calling it after each row keeps one row's bytes out of the next row's result.
std::vector<std::uint8_t> Typed(host::Host& host) {
  host::KeyQueue queue;
  EXPECT_TRUE(host.TakeRealKeys(queue, false));
  std::vector<std::uint8_t> bytes;
  while (!queue.Empty()) bytes.push_back(queue.Pop());
  return bytes;
}

// A press without a text event, so whatever the host types must come from the key code and
// modifiers alone.
Press Key(SDL_Keycode sym, Uint16 mod = KMOD_NONE) { return {sym, mod, {}}; }
Press Char(SDL_Keycode sym, std::string text, Uint16 mod = KMOD_NONE) {
  return {sym, mod, std::move(text)};
}

// Builds one row for each key that has a script token. The expected bytes are not listed here, so
// the SDL mapping and the key script are held to the same codes.
std::vector<Row> KeyTable() {
  std::vector<Row> rows;
  for (int n = 1; n <= 10; ++n) {
    // SDL numbers F1 to F12 consecutively, so n = 10 gives SDLK_F10.
    const SDL_Keycode f = SDLK_F1 + n - 1;
    const std::string name = "F" + std::to_string(n);
    rows.push_back({name, {Key(f)}, {}});
    rows.push_back({"Shift+" + name, {Key(f, KMOD_LSHIFT)}, {}});
    rows.push_back({"Ctrl+" + name, {Key(f, KMOD_LCTRL)}, {}});
    rows.push_back({"Alt+" + name, {Key(f, KMOD_LALT)}, {}});
  }
  rows.push_back({"F11", {Key(SDLK_F11)}, {}});
  rows.push_back({"F12", {Key(SDLK_F12)}, {}});
  for (char c = 'a'; c <= 'z'; ++c) {
    // The tokens write the letter in upper case after a modifier: 'c' gives "Alt+C" and "Ctrl+C",
    // while the plain letter's token stays "c".
    const std::string upper(1, static_cast<char>(c - 'a' + 'A'));
    const std::string text(1, c);
    // The window system sends the letter's text with Alt held too; it must not come through.
    rows.push_back({"Alt+" + upper, {Char(c, text, KMOD_LALT)}, {}});
    // No text event accompanies Ctrl with a letter, so the control code has to be made from the
    // key-down event.
    rows.push_back({"Ctrl+" + upper, {Key(c, KMOD_LCTRL)}, {}});
    rows.push_back({std::string(1, c), {Char(c, text)}, {}});
  }
  for (char d = '0'; d <= '9'; ++d) {
    const std::string text(1, d);
    rows.push_back({std::string("Alt+") + d, {Char(d, text, KMOD_LALT)}, {}});
    rows.push_back({std::string(1, d), {Char(d, text)}, {}});
  }
  const std::vector<std::pair<const char*, SDL_Keycode>> named = {
      {"Up", SDLK_UP},       {"Down", SDLK_DOWN},          {"Left", SDLK_LEFT},
      {"Right", SDLK_RIGHT}, {"Home", SDLK_HOME},          {"End", SDLK_END},
      {"PgUp", SDLK_PAGEUP}, {"PgDn", SDLK_PAGEDOWN},      {"Ins", SDLK_INSERT},
      {"Del", SDLK_DELETE},  {"Esc", SDLK_ESCAPE},         {"Enter", SDLK_RETURN},
      {"Tab", SDLK_TAB},     {"Backspace", SDLK_BACKSPACE}};
  for (const auto& [token, sym] : named) rows.push_back({token, {Key(sym)}, {}});
  rows.push_back({"Space", {Char(SDLK_SPACE, " ")}, {}});
  // Characters come from the text events, as the keyboard layout makes them.
  for (const char* c : {";", "#", "-", "<", "=", ">", "?", "@", "{", "|", "}", "&", "A", "B"}) {
    // With an unknown key code, only the text event can supply the byte.
    rows.push_back({c, {Char(SDLK_UNKNOWN, c)}, {}});
  }
  return rows;
}

TEST(KeyMapping, EveryKeyOfTheTablesGivesTheBytesOfItsScriptToken) {
  testing::DummyDisplay display;
  display.ShowGraphics(640, 480);
  for (const Row& row : KeyTable()) {
    const auto expected = host::KeyTokenBytes(row.label);
    // Stops at a label the key script does not know, before the empty optional is dereferenced
    // below.
    ASSERT_TRUE(expected) << row.label;
    for (const Press& press : row.presses) Push(press);
    EXPECT_EQ(Typed(*display.host), *expected) << row.label;
  }
}

// Covers what the token table cannot express. Extended keys give two bytes, 0 and a scan code:
// Alt+X is 0, 45. Right Alt is decided by the text: q with "@" types '@', but x with its own "x"
// counts as Alt+X.
TEST(KeyMapping, LayoutAltGrKeypadRepeatAndKeysWithoutAToken) {
  testing::DummyDisplay display;
  display.ShowGraphics(640, 480);
  const std::vector<Row> rows = {
      {"umlauts from a German layout",
       {Char(SDLK_UNKNOWN, "ä"), Char(SDLK_UNKNOWN, "Ü")},
       {0x84, 0x9A}},
      {"AltGr+Q on a German layout gives @", {Char(SDLK_q, "@", KMOD_RALT)}, {'@'}},
      {"AltGr+7 gives {", {Char(SDLK_7, "{", KMOD_RALT)}, {'{'}},
      {"right Alt without a character of its own is Alt", {Char(SDLK_x, "x", KMOD_RALT)}, {0, 45}},
      {"right Alt with no text at all is Alt", {Key(SDLK_b, KMOD_RALT)}, {0, 48}},
      {"Alt+digit on a layout with shifted digits, by key position",
       {Press{'&', KMOD_LALT, "&", SDL_SCANCODE_1}},
       {0, 120}},
      {"a held key repeats",
       {Char(SDLK_a, "a"), Char(SDLK_a, "a"), Key(SDLK_F2), Key(SDLK_F2)},
       {'a', 'a', 0, 60, 0, 60}},
      {"keypad with Num Lock types", {Char(SDLK_KP_8, "8", KMOD_NUM)}, {'8'}},
      {"keypad Enter", {Key(SDLK_KP_ENTER)}, {13}},
      {"Shift+Tab", {Key(SDLK_TAB, KMOD_LSHIFT)}, {0, 15}},
      {"Shift+F11, Ctrl+F12, Alt+F11",
       {Key(SDLK_F11, KMOD_LSHIFT), Key(SDLK_F12, KMOD_LCTRL), Key(SDLK_F11, KMOD_LALT)},
       {0, 135, 0, 138, 0, 139}},
      {"a character outside the code page is not typed", {Char(SDLK_UNKNOWN, "€")}, {}},
      {"Alt with a key that has no Alt code gives nothing", {Char(SDLK_COMMA, ",", KMOD_LALT)}, {}},
      {"shift and modifier keys alone give nothing",
       {Key(SDLK_LSHIFT), Key(SDLK_LALT), Key(SDLK_LCTRL)},
       {}},
  };
  for (const Row& row : rows) {
    for (const Press& press : row.presses) Push(press);
    EXPECT_EQ(Typed(*display.host), row.bytes) << row.label;
  }
}

// These presses carry neither KMOD_NUM nor a text event. The same SDLK_KP_8 that types '8' with
// Num Lock on must give 0, 72 here, the code of Up.
TEST(KeyMapping, TheKeypadWithoutNumLockMovesAsTheCursorBlock) {
  testing::DummyDisplay display;
  display.ShowGraphics(640, 480);
  // Every key against the PC BIOS's codes for the key it stands for.
  const std::vector<std::pair<SDL_Keycode, std::vector<std::uint8_t>>> rows = {
      {SDLK_KP_7, {0, 71}},       // Home
      {SDLK_KP_8, {0, 72}},       // Up
      {SDLK_KP_9, {0, 73}},       // PgUp
      {SDLK_KP_4, {0, 75}},       // Left
      {SDLK_KP_6, {0, 77}},       // Right
      {SDLK_KP_1, {0, 79}},       // End
      {SDLK_KP_2, {0, 80}},       // Down
      {SDLK_KP_3, {0, 81}},       // PgDn
      {SDLK_KP_0, {0, 82}},       // Ins
      {SDLK_KP_PERIOD, {0, 83}},  // Del
  };
  for (const auto& [sym, bytes] : rows) {
    // One key at a time, so a wrong code is reported under the name of its own key.
    Push(Key(sym));
    EXPECT_EQ(Typed(*display.host), bytes) << SDL_GetKeyName(sym);
  }
}

}  // namespace
}  // namespace sdl
