#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace host::testing {

// The words after the program's name on the "First try: <program> ..." line of a synopsis, up
// to the first double blank; empty when there is no such line.
inline std::vector<std::string> FirstTryWords(std::string_view synopsis, std::string_view program) {
  const std::string start = "First try: " + std::string(program) + " ";
  std::istringstream lines{std::string(synopsis)};
  std::vector<std::string> words;
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with(start)) continue;
    std::istringstream command(line.substr(start.size(), line.find("  ") - start.size()));
    for (std::string word; command >> word;) words.push_back(word);
  }
  return words;
}

// The longest line of a text.
inline std::size_t LongestLine(std::string_view text) {
  std::size_t longest = 0;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) longest = std::max(longest, line.size());
  return longest;
}

}  // namespace host::testing
