#pragma once

#include <string>
#include <string_view>

namespace host {

// The text with every control character (codes below 32 and 127) shown as '?', so that a path
// or a word from the command line cannot break a message line or send terminal codes.
std::string PrintableText(std::string_view text);

}  // namespace host
