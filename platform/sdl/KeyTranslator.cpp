/*
 * Turns SDL key and text events into the bytes of a host::KeyQueue: a character as one code page
 * 437 byte, other keys as a 0 followed by a code. KeyDown queues the keys whose meaning is settled
 * by the key alone and leaves ordinary characters to TextInput. Two members link the calls:
 * swallowText_ drops the text of a key already dealt with, and pendingAlt_ holds a right Alt
 * combination until its text, the next key or EndOfEvents settles it.
 */
#include "platform/sdl/KeyTranslator.h"

#include <cctype>
#include <string>

#include "platform/host/Cp437.h"

namespace sdl {
namespace {

// PC scan codes of the letters a..z, as Alt+letter gives them.
constexpr std::array<std::uint8_t, 26> kLetterScanCodes = {
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

constexpr std::uint8_t kAltDigitOne = 120;  // Alt+1 .. Alt+9, Alt+0: 120 .. 129

struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool leftAlt = false;
  bool rightAlt = false;
};

// KMOD_MODE, the AltGr state, counts as right Alt, so KeyDown waits for the text before it decides
// on a code.
Modifiers ModifiersOf(Uint16 mod) {
  return {(mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0, (mod & KMOD_LALT) != 0,
          (mod & (KMOD_RALT | KMOD_MODE)) != 0};
}

// F1..F10 plain, with Shift, Ctrl and Alt; Alt counts before Ctrl before Shift, as in the BIOS.
std::optional<std::uint8_t> FunctionKeyCode(SDL_Keycode sym, const Modifiers& m) {
  // The offsets rely on SDLK_F1 to SDLK_F10 being consecutive: Shift+F3 has n = 2 and gives 84 + 2
  // = 86.
  if (sym >= SDLK_F1 && sym <= SDLK_F10) {
    const auto n = static_cast<std::uint8_t>(sym - SDLK_F1);
    if (m.leftAlt || m.rightAlt) return static_cast<std::uint8_t>(104 + n);
    if (m.ctrl) return static_cast<std::uint8_t>(94 + n);
    if (m.shift) return static_cast<std::uint8_t>(84 + n);
    return static_cast<std::uint8_t>(59 + n);
  }
  // F11 and F12 need a branch of their own because their codes don't continue the first ten: plain
  // F10 is 68, plain F11 is 133.
  if (sym == SDLK_F11 || sym == SDLK_F12) {
    const auto n = static_cast<std::uint8_t>(sym - SDLK_F11);
    if (m.leftAlt || m.rightAlt) return static_cast<std::uint8_t>(139 + n);
    if (m.ctrl) return static_cast<std::uint8_t>(137 + n);
    if (m.shift) return static_cast<std::uint8_t>(135 + n);
    return static_cast<std::uint8_t>(133 + n);
  }
  return std::nullopt;
}

// The cursor block, and the keypad when Num Lock is off.
std::optional<std::uint8_t> NavigationCode(SDL_Keycode sym, Uint16 mod) {
  const bool keypadMoves = (mod & KMOD_NUM) == 0;
  switch (sym) {
    case SDLK_UP:
      return 72;
    case SDLK_DOWN:
      return 80;
    case SDLK_LEFT:
      return 75;
    case SDLK_RIGHT:
      return 77;
    case SDLK_HOME:
      return 71;
    case SDLK_END:
      return 79;
    case SDLK_PAGEUP:
      return 73;
    case SDLK_PAGEDOWN:
      return 81;
    case SDLK_INSERT:
      return 82;
    case SDLK_DELETE:
      return 83;
    default:
      break;
  }
  // With Num Lock on, the keypad digits get no code here and reach the queue as text.
  if (!keypadMoves) return std::nullopt;
  switch (sym) {
    case SDLK_KP_8:
      return 72;
    case SDLK_KP_2:
      return 80;
    case SDLK_KP_4:
      return 75;
    case SDLK_KP_6:
      return 77;
    case SDLK_KP_7:
      return 71;
    case SDLK_KP_1:
      return 79;
    case SDLK_KP_9:
      return 73;
    case SDLK_KP_3:
      return 81;
    case SDLK_KP_0:
      return 82;
    case SDLK_KP_PERIOD:
      return 83;
    default:
      return std::nullopt;
  }
}

// The digit of the top row, by symbol or, on layouts that shift the digits, by key position.
std::optional<int> TopRowDigit(const SDL_Keysym& key) {
  if (key.sym >= SDLK_0 && key.sym <= SDLK_9) return static_cast<int>(key.sym - SDLK_0);
  // On a French layout the unshifted 1 key has the symbol '&', so only its position tells the
  // digit. The scan code of 0 follows that of 9, hence its separate test.
  if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_9) {
    return static_cast<int>(key.scancode - SDL_SCANCODE_1) + 1;
  }
  if (key.scancode == SDL_SCANCODE_0) return 0;
  return std::nullopt;
}

// Zero comes last, as on the keyboard: 1 gives 120, 9 gives 128 and 0 gives 129.
std::uint8_t AltDigitCode(int digit) {
  return static_cast<std::uint8_t>(kAltDigitOne + (digit == 0 ? 9 : digit - 1));
}

// Length of the UTF-8 sequence that begins with `lead`.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  // A stray continuation byte or invalid lead counts as one byte, so the loop in TextInput still
  // moves forward.
  return 1;
}

}  // namespace

void KeyTranslator::Extended(std::uint8_t scanCode, host::KeyQueue& out) {
  const std::array<std::uint8_t, 2> bytes = {0, scanCode};
  out.Push(bytes);
}

void KeyTranslator::KeyDown(const SDL_Keysym& key, host::KeyQueue& out) {
  // A right Alt key still waiting is queued first, which keeps the keys in the order they were
  // pressed.
  EndOfEvents(out);
  // The previous key may have set this without any text following; left set, it would eat this
  // key's text.
  swallowText_ = false;
  const Modifiers m = ModifiersOf(key.mod);
  const SDL_Keycode sym = key.sym;

  if (const auto code = FunctionKeyCode(sym, m)) return Extended(*code, out);
  if (const auto code = NavigationCode(sym, key.mod)) return Extended(*code, out);
  switch (sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      swallowText_ = true;
      return out.Push(13);
    case SDLK_ESCAPE:
      return out.Push(27);
    case SDLK_BACKSPACE:
      return out.Push(8);
    case SDLK_TAB:
      return m.shift ? Extended(15, out) : out.Push(9);
    case SDLK_SPACE:
      // The space is queued here, so its text event must be dropped or it would be typed twice.
      swallowText_ = true;
      return out.Push(32);
    default:
      break;
  }

  const bool letter = sym >= SDLK_a && sym <= SDLK_z;
  const std::optional<int> digit = letter ? std::nullopt : TopRowDigit(key);
  // Left Alt is tested before Ctrl and right Alt, so it wins when they are held together. Keys
  // other than letters and digits queue nothing.
  if (m.leftAlt) {
    // Alt gives no character: its key's text event is dropped.
    swallowText_ = true;
    if (letter) return Extended(kLetterScanCodes[static_cast<std::size_t>(sym - SDLK_a)], out);
    if (digit) return Extended(AltDigitCode(*digit), out);
    return;
  }
  if (m.ctrl && letter) {
    swallowText_ = true;
    // Ctrl+A gives 1, Ctrl+C gives 3 and Ctrl+Z gives 26.
    return out.Push(static_cast<std::uint8_t>(sym - SDLK_a + 1));
  }
  // Right Alt may compose a character or act as plain Alt, depending on the layout, and only the
  // text event shows which. Nothing is queued yet; the scan code is kept with the character the
  // key gives by itself.
  if (m.rightAlt && (letter || digit)) {
    const std::uint8_t scanCode =
        letter ? kLetterScanCodes[static_cast<std::size_t>(sym - SDLK_a)] : AltDigitCode(*digit);
    const char plain = letter ? static_cast<char>(sym) : static_cast<char>('0' + *digit);
    pendingAlt_ = PendingAlt{scanCode, plain};
  }
}

void KeyTranslator::TextInput(std::string_view utf8, host::KeyQueue& out) {
  // The flag covers one text event only and is cleared with it.
  if (swallowText_) {
    swallowText_ = false;
    return;
  }
  if (pendingAlt_) {
    const PendingAlt pending = *pendingAlt_;
    pendingAlt_.reset();
    // Text equal to the key's own character means right Alt composed nothing: 'q' or 'Q' from the
    // Q key sends 0, 0x10. With '@' from the same key the Alt code is discarded and '@' is typed
    // below.
    const bool ownCharacter =
        utf8.size() == 1 && std::tolower(static_cast<unsigned char>(utf8[0])) == pending.plain;
    if (ownCharacter) return Extended(pending.scanCode, out);
  }
  for (std::size_t at = 0; at < utf8.size();) {
    // The length is capped at the bytes left, so a sequence cut off at the end isn't read past the
    // text.
    const std::size_t length =
        std::min(SequenceLength(static_cast<unsigned char>(utf8[at])), utf8.size() - at);
    const std::string_view character = utf8.substr(at, length);
    at += length;
    char converted[4] = {};
    const std::string_view cp437 = host::Utf8ToCp437(character, converted);
    // A character the code page lacks is not typed at all.
    if (cp437.size() != 1 || (cp437[0] == '?' && character != "?")) continue;
    const auto byte = static_cast<std::uint8_t>(cp437[0]);
    // Control codes are not taken from text; Enter, Escape, Backspace and Tab are queued by
    // KeyDown.
    if (byte < 32 || byte == 127) continue;
    out.Push(byte);
  }
}

// Sends the Alt code of a right Alt key that brought no text. Called between a key and its text,
// it would queue the code and TextInput would then type the character as well.
void KeyTranslator::EndOfEvents(host::KeyQueue& out) {
  if (!pendingAlt_) return;
  const std::uint8_t scanCode = pendingAlt_->scanCode;
  pendingAlt_.reset();
  Extended(scanCode, out);
}

}  // namespace sdl
