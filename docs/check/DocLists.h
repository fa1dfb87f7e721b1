#pragma once

#include <span>
#include <string>
#include <string_view>

namespace docs {

// A list the docs hold as the tables give it: the doc it stands in (relative to the source
// tree), the name of its marked block there, and the list itself.
struct DocList {
  std::string_view file;
  std::string_view name;
  std::string (*render)();
};

// vgatest's keys as the man page's table: key, the other keys of its code byte, picture.
std::string VgatestKeysManPage();

// The same as a Markdown table.
std::string VgatestKeysMarkdown();

// Every list made from the tables, in the docs that hold one.
std::span<const DocList> DocLists();

}  // namespace docs
