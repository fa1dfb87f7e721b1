/*
 * Masks control characters in a copy byte by byte, leaving UTF-8 sequences whole.
 */
#include "platform/host/PrintableText.h"

namespace host {

std::string PrintableText(std::string_view text) {
  std::string shown(text);
  for (char& c : shown) {
    if (static_cast<unsigned char>(c) < ' ' || c == 0x7F) c = '?';
  }
  return shown;
}

}  // namespace host
