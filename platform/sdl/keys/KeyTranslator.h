#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/host/KeyQueue.h"

namespace sdl {

// Turns SDL key and text events into the code bytes the PC BIOS gives: plain characters from
// text input (so the keyboard layout decides them), special keys, Ctrl and Alt combinations
// from key events (an extended key as 0 and its scan code). Feed it the events in their order
// and call EndOfEvents when the event queue is drained.
class KeyTranslator {
 public:
  void KeyDown(const SDL_Keysym& key, host::KeyQueue& out);
  void TextInput(std::string_view utf8, host::KeyQueue& out);
  // A right-Alt combination that no character followed is the Alt key.
  void EndOfEvents(host::KeyQueue& out);

 private:
  // Right Alt is AltGr on many layouts: its combination waits for the text event, and a
  // character other than the key's own wins.
  struct PendingAlt {
    std::uint8_t scanCode = 0;
    char plain = 0;  // the key's unshifted character
  };

  void Extended(std::uint8_t scanCode, host::KeyQueue& out);
  std::optional<PendingAlt> pendingAlt_;
  bool swallowText_ = false;  // the text event of the last key belongs to a combination
};

}  // namespace sdl
