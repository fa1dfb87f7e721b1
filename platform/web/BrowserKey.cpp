#include "platform/web/BrowserKey.h"

#include <array>
#include <cctype>
#include <optional>
#include <string>

#include "platform/host/Cp437.h"
#include "platform/host/KeyCodes.h"

namespace web {
namespace {

namespace keys = host::keys;

struct NamedKey {
  std::string_view name;
  keys::KeyByte scanCode;
};

// The cursor block; the keypad with Num Lock off gives these names too.
constexpr std::array<NamedKey, 10> kNavigation = {{{"ArrowUp", keys::kUp},
                                                   {"ArrowDown", keys::kDown},
                                                   {"ArrowLeft", keys::kLeft},
                                                   {"ArrowRight", keys::kRight},
                                                   {"Home", keys::kHome},
                                                   {"End", keys::kEnd},
                                                   {"PageUp", keys::kPgUp},
                                                   {"PageDown", keys::kPgDn},
                                                   {"Insert", keys::kIns},
                                                   {"Delete", keys::kDel}}};

bool Extended(keys::KeyByte scanCode, host::KeyQueue& out) {
  const std::array<std::uint8_t, 2> bytes = {keys::kExtendedPrefix, scanCode};
  out.Push(bytes);
  return true;
}

bool Plain(keys::KeyByte code, host::KeyQueue& out) {
  out.Push(code);
  return true;
}

// 1 to 12 for "F1" to "F12".
std::optional<int> FunctionKeyNumber(std::string_view key) {
  if (key.size() < 2 || key.size() > 3 || key[0] != 'F') return std::nullopt;
  int n = 0;
  for (const char c : key.substr(1)) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n < 1 || n > 12) return std::nullopt;
  return n;
}

// Alt counts before Ctrl before Shift, as in the BIOS.
keys::KeyByte FunctionKeyCode(int n, const BrowserKey& e) {
  if (n <= 10) {
    if (e.alt) return keys::AltFunctionKey(n);
    if (e.ctrl) return keys::CtrlFunctionKey(n);
    if (e.shift) return keys::ShiftFunctionKey(n);
    return keys::FunctionKey(n);
  }
  const bool f12 = n == 12;
  if (e.alt) return f12 ? keys::kAltF12 : keys::kAltF11;
  if (e.ctrl) return f12 ? keys::kCtrlF12 : keys::kCtrlF11;
  if (e.shift) return f12 ? keys::kShiftF12 : keys::kShiftF11;
  return f12 ? keys::kF12 : keys::kF11;
}

// The letter 'A' to 'Z' of the key: the layout's own when it types one, else the key's
// position ("KeyQ"), as macOS turns Option+letter into another character.
std::optional<char> Letter(const BrowserKey& e) {
  if (e.key.size() == 1) {
    const char c = e.key[0];
    if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') return c;
  }
  if (e.code.size() == 4 && e.code.substr(0, 3) == "Key") {
    const char c = e.code[3];
    if (c >= 'A' && c <= 'Z') return c;
  }
  return std::nullopt;
}

// The digit of the top row, by its position, so that layouts with shifted digits keep Alt+1.
std::optional<int> TopRowDigit(const BrowserKey& e) {
  if (e.code.size() == 6 && e.code.substr(0, 5) == "Digit") {
    const char c = e.code[5];
    if (c >= '0' && c <= '9') return c - '0';
  }
  return std::nullopt;
}

// One character as the layout types it, in CP437; false when the code page lacks it.
bool TypeCharacter(std::string_view utf8, host::KeyQueue& out) {
  char converted[4] = {};
  const std::string_view cp437 = host::Utf8ToCp437(utf8, converted);
  if (cp437.size() != 1 || (cp437[0] == '?' && utf8 != "?")) return false;
  const auto byte = static_cast<std::uint8_t>(cp437[0]);
  if (byte < 32 || byte == 127) return false;
  out.Push(byte);
  return true;
}

// Whether `key` is a single character rather than a key name ("a", "ß", "€" but not "Enter").
bool IsCharacter(std::string_view key) {
  if (key.empty()) return false;
  const auto lead = static_cast<unsigned char>(key[0]);
  const std::size_t length = lead < 0x80             ? 1
                             : (lead & 0xE0) == 0xC0 ? 2
                             : (lead & 0xF0) == 0xE0 ? 3
                                                     : 4;
  return key.size() == length;
}

}  // namespace

bool TranslateKey(const BrowserKey& e, host::KeyQueue& out) {
  if (const auto n = FunctionKeyNumber(e.key)) return Extended(FunctionKeyCode(*n, e), out);
  for (const NamedKey& named : kNavigation) {
    if (e.key == named.name) return Extended(named.scanCode, out);
  }
  if (e.key == "Enter") return Plain(keys::kEnter, out);
  if (e.key == "Escape") return Plain(keys::kEsc, out);
  if (e.key == "Backspace") return Plain(keys::kBackspace, out);
  if (e.key == "Tab") return e.shift ? Extended(keys::kShiftTab, out) : Plain(keys::kTab, out);
  if (e.key == " ") return Plain(keys::kSpace, out);

  // AltGr is a character shift on many layouts (Windows reports it as Ctrl and Alt together):
  // a character other than a plain letter or digit that comes with it is typed as it is.
  const bool layoutLetterOrDigit =
      e.key.size() == 1 && std::isalnum(static_cast<unsigned char>(e.key[0])) != 0;
  const bool altGraph = e.altGraph || (e.ctrl && e.alt);
  if (altGraph && IsCharacter(e.key) && !layoutLetterOrDigit) return TypeCharacter(e.key, out);

  if (e.alt) {
    if (const auto digit = TopRowDigit(e)) return Extended(keys::AltDigit(*digit), out);
    if (const auto letter = Letter(e)) return Extended(keys::AltLetter(*letter), out);
    return false;
  }
  if (e.ctrl) {
    if (const auto letter = Letter(e)) return Plain(keys::CtrlLetter(*letter), out);
    return false;
  }
  if (!IsCharacter(e.key)) return false;
  return TypeCharacter(e.key, out);
}

}  // namespace web
