#include "platform/sdl/keys/KeyTranslator.h"

#include <cctype>
#include <string>

#include "platform/host/Cp437.h"
#include "platform/host/KeyCodes.h"

namespace sdl {
namespace {

namespace keys = host::keys;

struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool leftAlt = false;
  bool rightAlt = false;
};

Modifiers ModifiersOf(Uint16 mod) {
  return {(mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0, (mod & KMOD_LALT) != 0,
          (mod & (KMOD_RALT | KMOD_MODE)) != 0};
}

// F1..F10 plain, with Shift, Ctrl and Alt; Alt counts before Ctrl before Shift, as in the BIOS.
std::optional<std::uint8_t> FunctionKeyCode(SDL_Keycode sym, const Modifiers& m) {
  if (sym >= SDLK_F1 && sym <= SDLK_F10) {
    const auto n = static_cast<int>(sym - SDLK_F1) + 1;
    if (m.leftAlt || m.rightAlt) return keys::AltFunctionKey(n);
    if (m.ctrl) return keys::CtrlFunctionKey(n);
    if (m.shift) return keys::ShiftFunctionKey(n);
    return keys::FunctionKey(n);
  }
  if (sym == SDLK_F11 || sym == SDLK_F12) {
    const bool f12 = sym == SDLK_F12;
    if (m.leftAlt || m.rightAlt) return f12 ? keys::kAltF12 : keys::kAltF11;
    if (m.ctrl) return f12 ? keys::kCtrlF12 : keys::kCtrlF11;
    if (m.shift) return f12 ? keys::kShiftF12 : keys::kShiftF11;
    return f12 ? keys::kF12 : keys::kF11;
  }
  return std::nullopt;
}

// The cursor block, and the keypad when Num Lock is off.
std::optional<std::uint8_t> NavigationCode(SDL_Keycode sym, Uint16 mod) {
  const bool keypadMoves = (mod & KMOD_NUM) == 0;
  switch (sym) {
    case SDLK_UP:
      return keys::kUp;
    case SDLK_DOWN:
      return keys::kDown;
    case SDLK_LEFT:
      return keys::kLeft;
    case SDLK_RIGHT:
      return keys::kRight;
    case SDLK_HOME:
      return keys::kHome;
    case SDLK_END:
      return keys::kEnd;
    case SDLK_PAGEUP:
      return keys::kPgUp;
    case SDLK_PAGEDOWN:
      return keys::kPgDn;
    case SDLK_INSERT:
      return keys::kIns;
    case SDLK_DELETE:
      return keys::kDel;
    default:
      break;
  }
  if (!keypadMoves) return std::nullopt;
  switch (sym) {
    case SDLK_KP_8:
      return keys::kUp;
    case SDLK_KP_2:
      return keys::kDown;
    case SDLK_KP_4:
      return keys::kLeft;
    case SDLK_KP_6:
      return keys::kRight;
    case SDLK_KP_7:
      return keys::kHome;
    case SDLK_KP_1:
      return keys::kEnd;
    case SDLK_KP_9:
      return keys::kPgUp;
    case SDLK_KP_3:
      return keys::kPgDn;
    case SDLK_KP_0:
      return keys::kIns;
    case SDLK_KP_PERIOD:
      return keys::kDel;
    default:
      return std::nullopt;
  }
}

// The digit of the top row, by symbol or, on layouts that shift the digits, by key position.
std::optional<int> TopRowDigit(const SDL_Keysym& key) {
  if (key.sym >= SDLK_0 && key.sym <= SDLK_9) return static_cast<int>(key.sym - SDLK_0);
  if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_9) {
    return static_cast<int>(key.scancode - SDL_SCANCODE_1) + 1;
  }
  if (key.scancode == SDL_SCANCODE_0) return 0;
  return std::nullopt;
}

// Length of the UTF-8 sequence that begins with `lead`.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

}  // namespace

void KeyTranslator::Extended(std::uint8_t scanCode, host::KeyQueue& out) {
  const std::array<std::uint8_t, 2> bytes = {keys::kExtendedPrefix, scanCode};
  out.Push(bytes);
}

void KeyTranslator::KeyDown(const SDL_Keysym& key, host::KeyQueue& out) {
  EndOfEvents(out);
  swallowText_ = false;
  const Modifiers m = ModifiersOf(key.mod);
  const SDL_Keycode sym = key.sym;

  if (const auto code = FunctionKeyCode(sym, m)) return Extended(*code, out);
  if (const auto code = NavigationCode(sym, key.mod)) return Extended(*code, out);
  switch (sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      swallowText_ = true;
      return out.Push(keys::kEnter);
    case SDLK_ESCAPE:
      return out.Push(keys::kEsc);
    case SDLK_BACKSPACE:
      return out.Push(keys::kBackspace);
    case SDLK_TAB:
      return m.shift ? Extended(keys::kShiftTab, out) : out.Push(keys::kTab);
    case SDLK_SPACE:
      swallowText_ = true;
      return out.Push(keys::kSpace);
    default:
      break;
  }

  const bool letter = sym >= SDLK_a && sym <= SDLK_z;
  const std::optional<int> digit = letter ? std::nullopt : TopRowDigit(key);
  if (m.leftAlt) {
    // Alt gives no character: its key's text event is dropped.
    swallowText_ = true;
    if (letter) return Extended(keys::AltLetter(static_cast<char>('A' + (sym - SDLK_a))), out);
    if (digit) return Extended(keys::AltDigit(*digit), out);
    return;
  }
  if (m.ctrl && letter) {
    swallowText_ = true;
    return out.Push(keys::CtrlLetter(static_cast<char>('A' + (sym - SDLK_a))));
  }
  if (m.rightAlt && (letter || digit)) {
    const std::uint8_t scanCode =
        letter ? keys::AltLetter(static_cast<char>('A' + (sym - SDLK_a))) : keys::AltDigit(*digit);
    const char plain = letter ? static_cast<char>(sym) : static_cast<char>('0' + *digit);
    pendingAlt_ = PendingAlt{scanCode, plain};
  }
}

void KeyTranslator::TextInput(std::string_view utf8, host::KeyQueue& out) {
  if (swallowText_) {
    swallowText_ = false;
    return;
  }
  if (pendingAlt_) {
    const PendingAlt pending = *pendingAlt_;
    pendingAlt_.reset();
    const bool ownCharacter =
        utf8.size() == 1 && std::tolower(static_cast<unsigned char>(utf8[0])) == pending.plain;
    if (ownCharacter) return Extended(pending.scanCode, out);
  }
  for (std::size_t at = 0; at < utf8.size();) {
    const std::size_t length =
        std::min(SequenceLength(static_cast<unsigned char>(utf8[at])), utf8.size() - at);
    const std::string_view character = utf8.substr(at, length);
    at += length;
    char converted[4] = {};
    const std::string_view cp437 = host::Utf8ToCp437(character, converted);
    // A character the code page lacks is not typed at all.
    if (cp437.size() != 1 || (cp437[0] == '?' && character != "?")) continue;
    const auto byte = static_cast<std::uint8_t>(cp437[0]);
    if (byte < 32 || byte == 127) continue;
    out.Push(byte);
  }
}

void KeyTranslator::EndOfEvents(host::KeyQueue& out) {
  if (!pendingAlt_) return;
  const std::uint8_t scanCode = pendingAlt_->scanCode;
  pendingAlt_.reset();
  Extended(scanCode, out);
}

}  // namespace sdl
