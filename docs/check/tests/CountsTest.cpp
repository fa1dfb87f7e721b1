// The counts the docs give (pictures, colour pictures, resolutions, mode numbers, exported
// files) against the tables they count. Each claim is a phrase with the number in it; a line
// that says another number fails, naming the line, and a claim no line makes any more fails too,
// so that a reworded count is not silently left unchecked.
#include <gtest/gtest.h>

#include <regex>

#include "docs/check/tests/DocText.h"
#include "docs/check/tests/ProgramPlans.h"
#include "huepix/HuePix.h"
#include "huepix/ModeList.h"
#include "svga/ModeTable.h"
#include "svga/PictureTable.h"
#include "vgatest/PictureTable.h"

namespace docs::testing {
namespace {

// One count and the places that state it. Every number a phrase captures within the scopes must
// equal `expected`, and the scopes together must give at least one such number.
struct CountClaim {
  std::string what;
  int expected;
  std::vector<Scope> scopes;
  std::vector<std::string> phrases;  // regular expressions; the first group is the number
};

// The empty heading makes LinesOf take each file whole instead of one section.
std::vector<Scope> AllProse() {
  std::vector<Scope> scopes;
  for (const std::string& file : ProseFiles()) scopes.push_back({file, ""});
  return scopes;
}

// vgatest's pictures and screens: every row that draws one (Esc ends the program instead).
int VgatestPictures() {
  return static_cast<int>(
      std::count_if(vgatest::kPictureTable.begin(), vgatest::kPictureTable.end(),
                    [](const vgatest::PictureRow& row) { return row.mode != 0; }));
}

// Looks the plan up by its exact program name. An unknown name throws, so a misspelt one cannot
// pass as a count of 0.
const ProgramPlan& Plan(std::string_view program) {
  for (const ProgramPlan& plan : DocumentedPlans()) {
    if (plan.program == program) return plan;
  }
  throw std::logic_error("no plan of " + std::string(program));
}

// Pictures counts the catalogue and Files the planned files. The two are kept apart because the
// export table's rows state both numbers side by side and each is claimed separately.
int Pictures(std::string_view program) { return static_cast<int>(Plan(program).catalogue.size()); }
int Files(std::string_view program) { return static_cast<int>(Plan(program).files.size()); }

std::vector<CountClaim> Claims() {
  // A word with at most one hyphenated part, such as "Thirty-one", or digits. This is the
  // capturing group the test reads as group 1, so the other groups in the phrases are written
  // (?:...); a capturing one placed before it would shift the number. It also matches ordinary
  // words, which NumberOf sorts out later.
  const std::string n = R"(([A-Za-z]+(?:-[a-z]+)?|\d+))";
  // The svga and huepix claims share phrases such as "mode numbers 1 to N" but expect different
  // numbers. Each program therefore gets its own docs, and of the README, which covers both, only
  // its own section.
  const std::vector<Scope> svgaDocs = {{"README.md", "### `svga`"},
                                       {"docs/svga.md", ""},
                                       {"docs/export.md", ""},
                                       {"packaging/man/svga.1.scd", ""},
                                       {"svga/Synopsis.h", ""}};
  // The same separation for huepix: searching AllProse here would hold svga's mode numbers against
  // huepix's count.
  const std::vector<Scope> huepixDocs = {{"README.md", "### `huepix`"},
                                         {"docs/huepix.md", ""},
                                         {"packaging/man/huepix.1.scd", ""},
                                         {"platform/web/pages/index.html.in", ""},
                                         {"huepix/Synopsis.h", ""}};
  // The phrases for these docs that begin with ^\| match only at the start of a table row, and
  // name the row's command in full so that one program's figures are not read as another's.
  const std::vector<Scope> exportDocs = {{"docs/export.md", ""}, {"docs/performance.md", ""}};
  return {
      {"pictures and screens of vgatest",
       VgatestPictures(),
       AllProse(),
       {n + " (?:test )?pictures and screens", n + " pictures for any VGA monitor",
        n + " test pictures in 16 colours", n + " Testbilder"}},
      {"colour pictures of svga",
       static_cast<int>(svga::kColourPictures.size()),
       AllProse(),
       {n + " colour pictures"}},
      {"resolutions of svga",
       static_cast<int>(svga::kRasterPictures.size()),
       AllProse(),
       {n + " resolutions", n + " raster test cards"}},
      {"mode numbers of svga",
       svga::kModeCount,
       svgaDocs,
       {"(?:all|the) " + n + " mode numbers", R"(mode numbers 1 to (\d+))",
        R"(outside 1 to (\d+))"}},
      {"mode numbers of huepix",
       static_cast<int>(huepix::kModeListRowCount),
       huepixDocs,
       {"(?:all|the) " + n + " mode numbers", R"(mode numbers 1 to (\d+))",
        "driver's " + n + " modes", R"(number above (\d+))"}},
      {"modes of huepix's command line",
       static_cast<int>(std::tuple_size_v<decltype(huepix::HuePix::ModeSlots)>),
       huepixDocs,
       {"[Uu]p to " + n + " (?:video )?mode(?:s| numbers)", "all " + n + " modes"}},
      {"pictures of vgatest's export",
       Pictures("vgatest"),
       exportDocs,
       {R"(^\| `vgatest`, `vgatest-de` \| (\d+), \d+ files)"}},
      {"files of vgatest's export",
       Files("vgatest"),
       exportDocs,
       {R"(^\| `vgatest`, `vgatest-de` \| \d+, (\d+) files)"}},
      {"pictures of svga 4 5 6 7's export",
       Pictures("svga"),
       exportDocs,
       {R"(^\| `svga 4 5 6 7` \| (\d+), \d+ files)"}},
      {"files of svga 4 5 6 7's export",
       Files("svga"),
       exportDocs,
       {R"(^\| `svga 4 5 6 7` \| \d+, (\d+) files)", R"(svga: picture \d+ of (\d+))",
        R"(svga: (\d+) pictures in DIR)"}},
      {"files of huepix 1 2 3 4 5 6 6's export",
       Files("huepix"),
       exportDocs,
       {R"(^\| `huepix 1 2 3 4 5 6 6` \| (\d+) files)"}},
      {"files of the three programs' exports",
       Files("vgatest") + Files("svga") + Files("huepix"),
       exportDocs,
       {R"(\b(\d+) files\))"}},
  };
}

// Takes each claim through its scopes, their lines and its phrases. Mismatches are reported with
// EXPECT, so one run lists the stale lines of all claims instead of stopping at the first.
TEST(Counts, EveryCountInTheDocsIsTheTablesCount) {
  for (const CountClaim& claim : Claims()) {
    SCOPED_TRACE(claim.what);
    std::vector<std::regex> patterns;
    // Compiled once per claim, before the scan, because each pattern is tried on every line of
    // every scope.
    for (const std::string& phrase : claim.phrases) patterns.emplace_back(phrase);
    // Shared by all scopes and phrases of the claim: one readable number anywhere is enough for
    // the check after the loops, so a single phrase or doc may go without a match.
    int made = 0;
    for (const Scope& scope : claim.scopes) {
      for (const DocLine& line : LinesOf(scope)) {
        for (const std::regex& pattern : patterns) {
          // A line may give the count more than once, so all matches are visited. For "thirty-one
          // colour pictures" group 1 is "thirty-one", which NumberOf turns into 31 for the
          // comparison.
          for (auto match = std::sregex_iterator(line.text.begin(), line.text.end(), pattern);
               match != std::sregex_iterator(); ++match) {
            const std::optional<int> number = NumberOf((*match)[1].str());
            if (!number) continue;  // "the colour pictures", "standard resolutions"
            ++made;
            EXPECT_EQ(*number, claim.expected)
                << Where(line) << "\n  says " << (*match)[1] << " " << claim.what
                << ", the tables give " << claim.expected;
          }
        }
      }
    }
    // Words skipped above do not count as made: a doc left with only "the colour pictures" still
    // fails here.
    EXPECT_GT(made, 0) << "no line of the docs gives the " << claim.what
                       << " any more: mend the claim's phrases";
  }
}

// Covers both ways through NumberOf's words. "Thirty-one" is lowered at its first letter and split
// at the hyphen into 10 * 3 + 1, while "sixteen" is no ten and is found among the units. After a
// ten only one to nine may follow, so "thirty-eleven" gives nothing. "the" and "standard" stand
// for ordinary words the phrases also capture; they must give no number, or the count test would
// compare them.
TEST(Counts, NumbersAreReadAsTheDocsWriteThem) {
  EXPECT_EQ(NumberOf("31"), 31);
  EXPECT_EQ(NumberOf("Thirty-one"), 31);
  EXPECT_EQ(NumberOf("seven"), 7);
  EXPECT_EQ(NumberOf("twenty"), 20);
  EXPECT_EQ(NumberOf("sixteen"), 16);
  EXPECT_FALSE(NumberOf("standard"));
  EXPECT_FALSE(NumberOf("thirty-eleven"));
  EXPECT_FALSE(NumberOf("the"));
}

}  // namespace
}  // namespace docs::testing
