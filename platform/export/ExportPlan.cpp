/*
 * Turns a catalogue into the flat list of pictures to draw and names their files. PlanExport
 * copies each drawing into one entry, or into several stills for a running picture, whose key
 * scripts end in a pause from StillWaitMs.
 */
#include "platform/export/ExportPlan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace exporter {

int StillWaitMs(int passes, int passWaitMs, int pace) {
  // Zero passes needs no pause, so the run may end at the first key test.
  if (passes <= 0) return 0;
  // The first key test comes `own` after the key, then one every `period`: the pace's interval
  // or the picture's own wait, whichever is longer. Ending half a period before the wanted test
  // keeps clear of both neighbours whatever the rounding to whole ms.
  const std::int64_t own = std::int64_t{passWaitMs} * 1000;
  const std::int64_t interval = std::llround(1e6 / std::max(pace, 1));
  // At 50 passes a second and no wait of its own, a picture has a period of 20000 microseconds;
  // 120 passes give 2400000 - 10000, so 2390 ms.
  const std::int64_t period = std::max(own, interval);
  const std::int64_t micros = own + passes * period - period / 2;
  return static_cast<int>(micros / 1000);
}

std::vector<PlannedPicture> PlanExport(std::span<const CataloguePicture> catalogue, int pace) {
  std::vector<PlannedPicture> plan;
  for (std::size_t number = 0; number < catalogue.size(); ++number) {
    const CataloguePicture& picture = catalogue[number];
    for (const PictureDrawing& drawing : picture.drawings) {
      PlannedPicture planned;
      // Counts catalogue pictures, not plan entries, so all sizes and stills of one picture share
      // a number.
      planned.number = static_cast<int>(number);
      planned.key = picture.key;
      planned.name = picture.name;
      planned.keys = drawing.keys;
      planned.kind = picture.kind;
      planned.width = drawing.width;
      planned.height = drawing.height;
      planned.exitCode = picture.exitCode;
      planned.freeFormat = drawing.freeFormat;
      if (!picture.running) {
        plan.push_back(planned);
        continue;
      }
      for (const int passes : kStillPasses) {
        PlannedPicture still = planned;
        still.name += "-after-" + std::to_string(passes) + "-passes";
        const int wait = StillWaitMs(passes, drawing.passWaitMs, pace);
        still.keys += " wait=" + std::to_string(wait);
        plan.push_back(still);
      }
    }
  }
  return plan;
}

std::string PictureName(const PlannedPicture& picture) {
  std::string name = picture.key + "-" + picture.name;
  if (picture.width > 0 && picture.height > 0) {
    name += "-" + std::to_string(picture.width) + "x" + std::to_string(picture.height);
  }
  return name;
}

std::string FileStem(const PlannedPicture& picture, std::size_t count) {
  std::string number = std::to_string(picture.number);
  // Sized by the highest number, count - 1: 100 pictures need two digits, 101 need three. Raising
  // a count of 0 to 1 keeps the unsigned subtraction from wrapping.
  const std::size_t digits =
      std::max<std::size_t>(2, std::to_string(std::max<std::size_t>(count, 1) - 1).size());
  if (number.size() < digits) number.insert(0, digits - number.size(), '0');
  return number + "-" + PictureName(picture);
}

}  // namespace exporter
