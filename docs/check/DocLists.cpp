#include "docs/check/DocLists.h"

#include <array>
#include <vector>

#include "platform/host/testing/SameByteKeys.h"
#include "vgatest/PictureTable.h"

namespace docs {
namespace {

// The other keys of a row's code byte, each as `format` writes a key.
template <typename Format>
std::string SameByteKeys(const vgatest::PictureRow& row, Format format) {
  std::string keys;
  for (const std::string& other : host::testing::OtherKeysOfByte(row.code, row.key)) {
    keys += (keys.empty() ? "" : ", ") + format(other);
  }
  return keys;
}

// A single character in code quotes, its '|' escaped for the table; a named key as it is.
std::string MarkdownKey(const std::string& key) {
  if (key.size() != 1) return key;
  return key == "|" ? "`\\|`" : "`" + key + "`";
}

}  // namespace

std::string VgatestKeysManPage() {
  std::string list = "|[ *Key*\n:[ *Same as*\n:< *Picture*\n";
  for (const vgatest::PictureRow& row : vgatest::kPictureTable) {
    list += "|  " + std::string(row.key) + "\n";
    const std::string same = SameByteKeys(row, [](const std::string& key) { return key; });
    list += (same.empty() ? ": " : ":  " + same) + "\n";
    list += ":  " + std::string(row.about) + "\n";
  }
  // A table ends at a blank line; the end marker, a comment, may not stand in it.
  return list + "\n";
}

std::string VgatestKeysMarkdown() {
  std::string list = "| key | same code byte | picture |\n|---|---|---|\n";
  for (const vgatest::PictureRow& row : vgatest::kPictureTable) {
    const std::string same = SameByteKeys(row, MarkdownKey);
    list += "| " + std::string(row.key) + " | " + same + (same.empty() ? "" : " ") + "| " +
            std::string(row.about) + " |\n";
  }
  return list;
}

std::span<const DocList> DocLists() {
  static constexpr std::array<DocList, 2> kLists = {{
      {"packaging/man/vgatest.1.scd", "vgatest-keys", VgatestKeysManPage},
      {"docs/vgatest.md", "vgatest-keys", VgatestKeysMarkdown},
  }};
  return kLists;
}

}  // namespace docs
