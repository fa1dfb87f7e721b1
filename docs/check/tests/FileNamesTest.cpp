// The exported file names the docs give as examples carry the catalogue number
// (`13-alt-f3-combi-640x480.png`): each must be the number the export gives that picture now, so
// that a picture inserted before it names the lines to mend.
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "docs/check/tests/DocText.h"
#include "docs/check/tests/ProgramPlans.h"

namespace docs::testing {
namespace {

// A picture's file stem without its size ("13-alt-f3-combi").
std::string NumberedName(const exporter::PlannedPicture& picture, std::size_t count) {
  std::string stem = exporter::FileStem(picture, count);
  if (picture.width != 0) stem.erase(stem.rfind('-'));
  return stem;
}

TEST(FileNames, EveryExportedNameInTheDocsHasItsCatalogueNumber) {
  // Of each program, its pictures' names without the number, with the number they have.
  std::map<std::string, std::map<std::string, std::string>> numbers;
  for (const ProgramPlan& plan : DocumentedPlans()) {
    for (const exporter::PlannedPicture& picture : plan.files) {
      const std::string numbered = NumberedName(picture, plan.files.size());
      numbers[plan.program][numbered.substr(numbered.find('-') + 1)] = numbered;
    }
  }
  numbers["vgatest-de"] = numbers["vgatest"];

  const std::regex name(
      R"((?:\b(vgatest|vgatest-de|svga|huepix)/)?\b(\d{2,3})-([a-z][a-z0-9]*(?:-[a-z0-9]+)*)-\d+x\d+\.(?:png|txt)\b)");
  int named = 0;
  for (const std::string& file : ProseFiles()) {
    for (const DocLine& line : LinesOf({file, ""})) {
      for (auto m = std::sregex_iterator(line.text.begin(), line.text.end(), name);
           m != std::sregex_iterator(); ++m) {
        ++named;
        const std::string given = (*m)[2].str() + "-" + (*m)[3].str();
        std::vector<std::string> programs;
        if ((*m)[1].matched) {
          programs.push_back((*m)[1].str());
        } else {
          for (const auto& [program, names] : numbers) programs.push_back(program);
        }
        std::string now;
        bool right = false;
        for (const std::string& program : programs) {
          const auto found = numbers[program].find((*m)[3].str());
          if (found == numbers[program].end()) continue;
          right = right || found->second == given;
          now += (now.empty() ? "" : ", ") + program + " " + found->second;
        }
        EXPECT_TRUE(right) << Where(line) << "\n  names " << given << "; the export gives "
                           << (now.empty() ? "no such picture" : now);
      }
    }
  }
  EXPECT_GT(named, 0) << "no doc names an exported file any more";
}

}  // namespace
}  // namespace docs::testing
