#pragma once

#include <array>
#include <cstdint>

// The code bytes of the PC keyboard as the BIOS gives them: a plain key gives its character
// code, an extended key gives 0 and then its scan code. The programs compare one byte alone, so
// both kinds are named here in one vocabulary, used by every host and every program.
namespace host::keys {

using KeyByte = std::uint8_t;

// The byte that comes before the scan code of an extended key.
inline constexpr KeyByte kExtendedPrefix = 0;

// Character codes of the plain keys with a name of their own.
inline constexpr KeyByte kBackspace = 8;
inline constexpr KeyByte kTab = 9;
inline constexpr KeyByte kEnter = 13;
inline constexpr KeyByte kEsc = 27;
inline constexpr KeyByte kSpace = 32;

// Scan codes of the extended keys.
inline constexpr KeyByte kShiftTab = 15;

inline constexpr KeyByte kAltQ = 16;
inline constexpr KeyByte kAltW = 17;
inline constexpr KeyByte kAltE = 18;
inline constexpr KeyByte kAltR = 19;
inline constexpr KeyByte kAltT = 20;
inline constexpr KeyByte kAltY = 21;
inline constexpr KeyByte kAltU = 22;
inline constexpr KeyByte kAltI = 23;
inline constexpr KeyByte kAltO = 24;
inline constexpr KeyByte kAltP = 25;
inline constexpr KeyByte kAltA = 30;
inline constexpr KeyByte kAltS = 31;
inline constexpr KeyByte kAltD = 32;
inline constexpr KeyByte kAltF = 33;
inline constexpr KeyByte kAltG = 34;
inline constexpr KeyByte kAltH = 35;
inline constexpr KeyByte kAltJ = 36;
inline constexpr KeyByte kAltK = 37;
inline constexpr KeyByte kAltL = 38;
inline constexpr KeyByte kAltZ = 44;
inline constexpr KeyByte kAltX = 45;
inline constexpr KeyByte kAltC = 46;
inline constexpr KeyByte kAltV = 47;
inline constexpr KeyByte kAltB = 48;
inline constexpr KeyByte kAltN = 49;
inline constexpr KeyByte kAltM = 50;

inline constexpr KeyByte kF1 = 59;
inline constexpr KeyByte kF2 = 60;
inline constexpr KeyByte kF3 = 61;
inline constexpr KeyByte kF4 = 62;
inline constexpr KeyByte kF5 = 63;
inline constexpr KeyByte kF6 = 64;
inline constexpr KeyByte kF7 = 65;
inline constexpr KeyByte kF8 = 66;
inline constexpr KeyByte kF9 = 67;
inline constexpr KeyByte kF10 = 68;

inline constexpr KeyByte kHome = 71;
inline constexpr KeyByte kUp = 72;
inline constexpr KeyByte kPgUp = 73;
inline constexpr KeyByte kLeft = 75;
inline constexpr KeyByte kRight = 77;
inline constexpr KeyByte kEnd = 79;
inline constexpr KeyByte kDown = 80;
inline constexpr KeyByte kPgDn = 81;
inline constexpr KeyByte kIns = 82;
inline constexpr KeyByte kDel = 83;

// F1 to F10 with Shift, Ctrl and Alt: each run of ten begins here.
inline constexpr KeyByte kShiftF1 = 84;
inline constexpr KeyByte kCtrlF1 = 94;
inline constexpr KeyByte kAltF1 = 104;
inline constexpr KeyByte kAltF2 = 105;
inline constexpr KeyByte kAltF3 = 106;
inline constexpr KeyByte kAltF4 = 107;
inline constexpr KeyByte kAltF5 = 108;
inline constexpr KeyByte kAltF6 = 109;
inline constexpr KeyByte kAltF7 = 110;
inline constexpr KeyByte kAltF8 = 111;
inline constexpr KeyByte kAltF9 = 112;
inline constexpr KeyByte kAltF10 = 113;

// Alt with the digits of the top row: Alt+1 to Alt+9, then Alt+0.
inline constexpr KeyByte kAlt1 = 120;
inline constexpr KeyByte kAlt2 = 121;
inline constexpr KeyByte kAlt3 = 122;
inline constexpr KeyByte kAlt4 = 123;
inline constexpr KeyByte kAlt5 = 124;
inline constexpr KeyByte kAlt6 = 125;
inline constexpr KeyByte kAlt7 = 126;
inline constexpr KeyByte kAlt8 = 127;
inline constexpr KeyByte kAlt9 = 128;
inline constexpr KeyByte kAlt0 = 129;

inline constexpr KeyByte kF11 = 133;
inline constexpr KeyByte kF12 = 134;
inline constexpr KeyByte kShiftF11 = 135;
inline constexpr KeyByte kShiftF12 = 136;
inline constexpr KeyByte kCtrlF11 = 137;
inline constexpr KeyByte kCtrlF12 = 138;
inline constexpr KeyByte kAltF11 = 139;
inline constexpr KeyByte kAltF12 = 140;

// The scan codes of Alt with the letters A to Z, in alphabetical order.
inline constexpr std::array<KeyByte, 26> kAltLetters = {
    kAltA, kAltB, kAltC, kAltD, kAltE, kAltF, kAltG, kAltH, kAltI, kAltJ, kAltK, kAltL, kAltM,
    kAltN, kAltO, kAltP, kAltQ, kAltR, kAltS, kAltT, kAltU, kAltV, kAltW, kAltX, kAltY, kAltZ};

// Fn (n = 1 to 10) plain, with Shift, with Ctrl and with Alt.
constexpr KeyByte FunctionKey(int n) { return static_cast<KeyByte>(kF1 + n - 1); }
constexpr KeyByte ShiftFunctionKey(int n) { return static_cast<KeyByte>(kShiftF1 + n - 1); }
constexpr KeyByte CtrlFunctionKey(int n) { return static_cast<KeyByte>(kCtrlF1 + n - 1); }
constexpr KeyByte AltFunctionKey(int n) { return static_cast<KeyByte>(kAltF1 + n - 1); }

// Alt with a letter 'A' to 'Z', Alt with a digit 0 to 9, and the character code of Ctrl with a
// letter (Ctrl+A is 1).
constexpr KeyByte AltLetter(char upper) {
  return kAltLetters[static_cast<std::size_t>(upper - 'A')];
}
constexpr KeyByte AltDigit(int digit) {
  return digit == 0 ? kAlt0 : static_cast<KeyByte>(kAlt1 + digit - 1);
}
constexpr KeyByte CtrlLetter(char upper) { return static_cast<KeyByte>(upper - 'A' + 1); }

// For a program's key table: no two rows answer the same code byte (`row.code`).
template <typename Row, std::size_t N>
constexpr bool CodesDiffer(const std::array<Row, N>& rows) {
  for (std::size_t i = 0; i < N; ++i) {
    for (std::size_t j = i + 1; j < N; ++j) {
      if (rows[i].code == rows[j].code) return false;
    }
  }
  return true;
}

static_assert(AltFunctionKey(10) == kAltF10 && AltDigit(9) == kAlt9 && AltLetter('X') == kAltX);

}  // namespace host::keys
