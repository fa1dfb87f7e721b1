// The page's keydown events turned into BIOS code bytes: built natively, as the translation is
// plain C++.
#include <gtest/gtest.h>

#include <vector>

#include "platform/host/KeyCodes.h"
#include "platform/web/BrowserKey.h"

namespace {

namespace keys = host::keys;
using Bytes = std::vector<std::uint8_t>;

// One key event with the bytes it must type. Whether the event counts as taken has no field of its
// own: the loop below derives it from `bytes` being non-empty.
struct Case {
  const char* what;
  // Filled by position: key, code, then the Shift, Ctrl, Alt and AltGraph flags; a row leaves out
  // the trailing flags it doesn't set.
  web::BrowserKey event;
  Bytes bytes;  // empty: the key types nothing and the browser may keep it
};

Bytes Extended(std::uint8_t scanCode) { return {keys::kExtendedPrefix, scanCode}; }

// Gives back two results: the bytes in the order they were queued, and through `taken` what
// TranslateKey returned. The queue is new for each event, so no byte carries over from one row to
// the next.
Bytes Typed(const web::BrowserKey& event, bool& taken) {
  host::KeyQueue queue;
  taken = web::TranslateKey(event, queue);
  Bytes bytes;
  while (!queue.Empty()) bytes.push_back(queue.Pop());
  return bytes;
}

TEST(BrowserKey, GivesTheBiosCodesOfEachKind) {
  // Several rows differ only in what decides the result. Numpad3 types '3' or PgDn depending on
  // the key name beside it. With Alt, "a" at KeyQ follows the name and gives Alt+A, while "∫" at
  // KeyB falls back on the position and gives Alt+B. Ctrl with Alt types the character for "@",
  // yet F4 still counts as Alt+F4.
  const std::vector<Case> cases = {
      {"plain letter", {"a", "KeyA"}, {'a'}},
      {"shifted letter", {"A", "KeyA", true}, {'A'}},
      {"German layout: the layout's character", {"#", "Backslash"}, {'#'}},
      {"umlaut in CP437", {"ü", "BracketLeft"}, {0x81}},
      {"character the code page lacks", {"€", "KeyE", false, false, false, true}, {}},
      {"F1", {"F1", "F1"}, Extended(keys::kF1)},
      {"Shift+F2", {"F2", "F2", true}, Extended(keys::ShiftFunctionKey(2))},
      {"Ctrl+F3", {"F3", "F3", false, true}, Extended(keys::CtrlFunctionKey(3))},
      {"Alt+F4 over Ctrl and Shift", {"F4", "F4", true, true, true}, Extended(keys::kAltF4)},
      {"F12", {"F12", "F12"}, Extended(keys::kF12)},
      {"Alt+F11", {"F11", "F11", false, false, true}, Extended(keys::kAltF11)},
      {"F13 is no key", {"F13", "F13"}, {}},
      {"arrow", {"ArrowUp", "ArrowUp"}, Extended(keys::kUp)},
      {"keypad without Num Lock", {"PageDown", "Numpad3"}, Extended(keys::kPgDn)},
      {"keypad with Num Lock", {"3", "Numpad3"}, {'3'}},
      {"Delete", {"Delete", "Delete"}, Extended(keys::kDel)},
      {"Enter", {"Enter", "NumpadEnter"}, {keys::kEnter}},
      {"Esc", {"Escape", "Escape"}, {keys::kEsc}},
      {"Backspace", {"Backspace", "Backspace"}, {keys::kBackspace}},
      {"Tab", {"Tab", "Tab"}, {keys::kTab}},
      {"Shift+Tab", {"Tab", "Tab", true}, Extended(keys::kShiftTab)},
      {"Space", {" ", "Space"}, {keys::kSpace}},
      {"Alt+letter", {"b", "KeyB", false, false, true}, Extended(keys::kAltB)},
      {"Alt+letter, macOS Option character",
       {"∫", "KeyB", false, false, true},
       Extended(keys::kAltB)},
      {"Alt+letter on a layout that moves it (AZERTY a)",
       {"a", "KeyQ", false, false, true},
       Extended(keys::kAltA)},
      {"Alt+digit by its position", {"&", "Digit1", false, false, true}, Extended(keys::kAlt1)},
      {"Alt+0", {"0", "Digit0", false, false, true}, Extended(keys::kAlt0)},
      {"Alt+punctuation types nothing", {",", "Comma", false, false, true}, {}},
      {"Ctrl+letter", {"r", "KeyR", false, true}, {keys::CtrlLetter('R')}},
      {"Ctrl+digit types nothing", {"1", "Digit1", false, true}, {}},
      {"AltGr as Ctrl and Alt (Windows)", {"@", "KeyQ", false, true, true}, {'@'}},
      {"AltGr reported as AltGraph", {"\\", "Minus", false, false, false, true}, {'\\'}},
      {"lone modifier", {"Shift", "ShiftLeft", true}, {}},
      {"dead key", {"Dead", "Equal"}, {}},
  };
  for (const Case& c : cases) {
    bool taken = false;
    EXPECT_EQ(Typed(c.event, taken), c.bytes) << c.what;
    // The return value must agree with the queue: WebHost::OnKeyDown, on true, reports the last
    // byte to the page and keeps the key from the browser, so true with no bytes would report code
    // 0.
    EXPECT_EQ(taken, !c.bytes.empty()) << c.what;
  }
}

// Every row of the cursor block against the scan codes the BIOS gives, written out here rather
// than taken from KeyCodes.h, so that a row pointing at the wrong name shows. The keypad without
// Num Lock gives the same names.
TEST(BrowserKey, GivesTheBiosScanCodeOfEveryCursorKey) {
  // Holds the scan code alone; the 0 that precedes it is added in the comparison.
  struct Row {
    web::BrowserKey event;
    std::uint8_t scanCode;
  };
  const std::vector<Row> rows = {
      {{"ArrowUp", "ArrowUp"}, 0x48},     {{"ArrowDown", "Numpad2"}, 0x50},
      {{"ArrowLeft", "ArrowLeft"}, 0x4B}, {{"ArrowRight", "Numpad6"}, 0x4D},
      {{"Home", "Home"}, 0x47},           {{"End", "Numpad1"}, 0x4F},
      {{"PageUp", "PageUp"}, 0x49},       {{"PageDown", "Numpad3"}, 0x51},
      {{"Insert", "Insert"}, 0x52},       {{"Delete", "NumpadDecimal"}, 0x53},
  };
  for (const Row& row : rows) {
    bool taken = false;
    // The parentheses keep the macro from splitting its arguments at the comma inside the braces.
    // The braces make a list of two bytes, for ArrowUp 0 and 0x48.
    EXPECT_EQ(Typed(row.event, taken), (Bytes{0, row.scanCode})) << row.event.key;
    EXPECT_TRUE(taken) << row.event.key;
  }
}

}  // namespace
