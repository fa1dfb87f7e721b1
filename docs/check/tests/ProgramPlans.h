#pragma once

#include <string>
#include <vector>

#include "huepix/PictureCatalogue.h"
#include "platform/export/ExportPlan.h"
#include "platform/host/PictureSize.h"
#include "svga/PictureCatalogue.h"
#include "vgatest/PictureCatalogue.h"

namespace docs::testing {

// A program's export on the command words the docs show: its catalogue and the files it plans.
struct ProgramPlan {
  std::string program;
  std::vector<exporter::CataloguePicture> catalogue;
  std::vector<exporter::PlannedPicture> files;
};

inline ProgramPlan PlanOf(std::string program, exporter::CatalogueFunction catalogueOf,
                          const std::vector<std::string>& words) {
  ProgramPlan plan{std::move(program), catalogueOf(words, host::kDefaultFreeFormatSize), {}};
  plan.files = exporter::PlanExport(plan.catalogue, 240);
  return plan;
}

// vgatest, svga 4 5 6 7 and huepix 1 2 3 4 5 6 6: the commands of the README.
inline const std::vector<ProgramPlan>& DocumentedPlans() {
  static const std::vector<ProgramPlan> plans = {
      PlanOf("vgatest", vgatest::PictureCatalogue, {}),
      PlanOf("svga", svga::PictureCatalogue, {"4", "5", "6", "7"}),
      PlanOf("huepix", huepix::PictureCatalogue, {"1", "2", "3", "4", "5", "6", "6"})};
  return plans;
}

}  // namespace docs::testing
