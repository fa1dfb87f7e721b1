// Every catalogue picture of every program against its reviewed hash: no pixel, palette entry,
// text cell or glyph may change unnoticed.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "references/PictureDifference.h"
#include "references/PictureHash.h"
#include "references/ReferencePrograms.h"
#include "references/ReferenceTable.h"

namespace references {
namespace {

const std::filesystem::path kReferences = TARVO_REFERENCES_DIR;
const std::filesystem::path kDifferences = TARVO_DIFFERENCES_DIR;

using Key = std::pair<std::string, std::string>;  // program, picture name

// The table is read once, on the first call from whichever test comes first, and kept for the rest
// of the test process. A file that can't be read is reported as a failure there, and an empty map
// is kept, so later lookups find nothing. If two rows share program and name, the later one wins.
const std::map<Key, ReferenceRow>& Table() {
  static const std::map<Key, ReferenceRow> table = [] {
    std::string error;
    std::map<Key, ReferenceRow> rows;
    const auto read = ReadReferenceTable(kReferences / "pictures.tsv", error);
    if (!read) ADD_FAILURE() << error;
    for (const ReferenceRow& row : read.value_or(std::vector<ReferenceRow>{})) {
      rows[{row.program, row.name}] = row;
    }
    return rows;
  }();
  return table;
}

}  // namespace

// The run's name in test output instead of its bytes.
void PrintTo(const ReferenceProgram& program, std::ostream* out) { *out << program.folder; }

namespace {

class ReferencePictures : public ::testing::TestWithParam<ReferenceProgram> {};

// Compares in both directions: the visitor looks up each drawn picture in the table, and the loop
// afterwards looks for this run's rows that nothing drew. The failures are non-fatal, so one bad
// picture doesn't hide the others.
TEST_P(ReferencePictures, EveryPictureEqualsItsReference) {
  const ReferenceProgram& program = GetParam();
  const std::filesystem::path out = kDifferences / program.folder;
  std::set<std::string> drawn;
  DrawReferencePictures(program, [&](const DrawnPicture& picture) {
    drawn.insert(picture.name);
    const auto row = Table().find({program.folder, picture.name});
    if (row == Table().end()) {
      ADD_FAILURE() << program.folder << "/" << picture.name
                    << ": a picture without a reference; renew the table on purpose with "
                       "scripts/renew-references.sh";
      // Leaves only the visitor for this picture; drawing goes on with the next one.
      return;
    }
    const std::string hash = HashText(ScreenHash(picture.screen));
    EXPECT_EQ(picture.exitCode, row->second.exitCode)
        << program.folder << "/" << picture.name << ": the run's exit code";
    // The hash alone decides whether images are written. A run that shows the same screen but ends
    // with another exit code fails above without leaving a difference image.
    if (hash == row->second.hash) return;
    const std::string account = WritePictureDifference(
        picture.screen, kReferences / "images" / program.folder / (picture.name + ".png"), out,
        picture.name);
    ADD_FAILURE() << program.folder << "/" << picture.name << " changed (" << account
                  << "); now, reference and difference in " << out.string();
  });
  for (const auto& [key, row] : Table()) {
    if (key.first == program.folder && drawn.count(key.second) == 0) {
      ADD_FAILURE() << program.folder << "/" << key.second
                    << ": in the reference table but no longer drawn";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, ReferencePictures, ::testing::ValuesIn(ReferencePrograms()),
                         [](const ::testing::TestParamInfo<ReferenceProgram>& test) {
                           // GoogleTest allows only letters, digits and underscores here, so
                           // "svga-4-5-6-7" becomes "svga_4_5_6_7". The results must stay distinct
                           // as well.
                           std::string name = test.param.folder;
                           for (char& c : name) {
                             if (c == '-') c = '_';
                           }
                           return name;
                         });

// Each run must occur in the table, and equal counts then rule out extra programs there. Rows of a
// run that was dropped from the list would otherwise go unnoticed, because the picture test looks
// only at rows of its own program.
TEST(ReferenceTable, EveryProgramRunHasItsPictures) {
  std::set<std::string> programs;
  for (const auto& [key, row] : Table()) programs.insert(key.first);
  for (const ReferenceProgram& program : ReferencePrograms()) {
    EXPECT_EQ(programs.count(program.folder), 1u) << program.folder;
  }
  EXPECT_EQ(programs.size(), ReferencePrograms().size());
}

}  // namespace
}  // namespace references
