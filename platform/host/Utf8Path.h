#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace host {

// Paths to and from UTF-8 text, on every system: a std::filesystem::path made from a plain
// std::string would read the ANSI code page on Windows, and path::string() would write it (or
// throw for a character it lacks).
std::filesystem::path PathFromUtf8(std::string_view text);
std::string Utf8Text(const std::filesystem::path& path);

}  // namespace host
