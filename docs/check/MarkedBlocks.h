#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace docs {

// A list made from a table stands in a doc between two marker lines, in the comment form of the
// doc's language: a line holding "generated: NAME" and a line holding "end: NAME".
struct MarkedBlock {
  std::size_t firstLine = 0;  // the block's first line, counted from 1
  std::string text;           // the lines between the markers, each ending in '\n'
};

// The block named `name` in `text`, or nothing when its markers are missing or out of order.
std::optional<MarkedBlock> FindBlock(std::string_view text, std::string_view name);

// `text` with the block named `name` replaced by `block` (lines ending in '\n'); nothing when
// the block is not there.
std::optional<std::string> ReplaceBlock(std::string_view text, std::string_view name,
                                        std::string_view block);

}  // namespace docs
