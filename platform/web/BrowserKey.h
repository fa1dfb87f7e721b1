#pragma once

#include <cstdint>
#include <string_view>

#include "platform/host/KeyQueue.h"

namespace web {

// A keydown event as the browser gives it: `key` is what the layout types ("a", "ä", "F1",
// "ArrowUp"), `code` the physical key ("KeyA", "Digit1", "Numpad8").
struct BrowserKey {
  std::string_view key;
  std::string_view code;
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool altGraph = false;  // AltGr on layouts that have it (Windows reports Ctrl and Alt with it)
};

// Pushes the code bytes that the PC BIOS gives for `event` (an extended key as 0 and its scan
// code) and returns true; returns false for a key that types nothing (a lone modifier, a
// character the code page lacks), which the browser may then keep.
bool TranslateKey(const BrowserKey& event, host::KeyQueue& out);

}  // namespace web
