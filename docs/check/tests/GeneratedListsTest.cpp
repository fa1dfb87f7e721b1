// The lists the docs hold as the tables give them stand there as the tables give them now.
#include <gtest/gtest.h>

#include <sstream>

#include "docs/check/DocLists.h"
#include "docs/check/MarkedBlocks.h"
#include "docs/check/tests/DocText.h"

namespace docs::testing {
namespace {

// Splits without the '\n's. A final '\n' adds no empty entry, but a blank line within the text, or
// at its end as in the man page's table, is kept as "".
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(GeneratedLists, EveryListInTheDocsIsTheTablesList) {
  for (const DocList& list : DocLists()) {
    SCOPED_TRACE(std::string(list.file));
    const std::optional<MarkedBlock> block = FindBlock(ReadDoc(list.file), list.name);
    // ASSERT rather than EXPECT, since the block is dereferenced below; a doc without its markers
    // ends the whole test.
    ASSERT_TRUE(block) << "no lines \"generated: " << list.name << "\" and \"end: " << list.name
                       << "\" around the list";
    const std::vector<std::string> doc = Lines(block->text);
    const std::vector<std::string> table = Lines(list.render());
    // Runs to the longer of the two, so a row missing at the end of either side shows up as
    // "(nothing)".
    for (std::size_t i = 0; i < std::max(doc.size(), table.size()); ++i) {
      const std::string says = i < doc.size() ? doc[i] : "(nothing)";
      const std::string gives = i < table.size() ? table[i] : "(nothing)";
      if (says == gives) continue;
      ADD_FAILURE() << list.file << ":" << block->firstLine + i << ": says \"" << says
                    << "\", the table gives \"" << gives
                    << "\"; renew the list with scripts/renew-doc-lists.sh";
      // Only the first difference is reported, as one inserted row shifts all the rows after it.
      break;
    }
  }
}

TEST(GeneratedLists, AMarkedBlockIsFoundAndReplacedAlone) {
  const std::string doc =
      "intro\n<!-- generated: keys-x -->\nold\n<!-- end: keys-x -->\n"
      "<!-- generated: keys -->\nold 1\nold 2\n<!-- end: keys -->\nafter\n";
  const std::optional<MarkedBlock> block = FindBlock(doc, "keys");
  ASSERT_TRUE(block);
  EXPECT_EQ(block->firstLine, 6u);
  EXPECT_EQ(block->text, "old 1\nold 2\n");
  EXPECT_EQ(ReplaceBlock(doc, "keys", "new\n"),
            "intro\n<!-- generated: keys-x -->\nold\n<!-- end: keys-x -->\n"
            "<!-- generated: keys -->\nnew\n<!-- end: keys -->\nafter\n");
  // An end marker before its start marker is ignored, and the start then stays unclosed, so there
  // is no block.
  EXPECT_FALSE(FindBlock("<!-- end: keys -->\n<!-- generated: keys -->\n", "keys"));
  EXPECT_FALSE(ReplaceBlock("text\n", "keys", "new\n"));
}

}  // namespace
}  // namespace docs::testing
