#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/export/Catalogue.h"

namespace huepix {

// Every picture and screen of huepix for --export with these command words: the menu, the
// function keys (the chart in the mode of each slot), the mode list's other pages and the
// closing text. Without mode numbers only the usage screen.
std::vector<exporter::CataloguePicture> PictureCatalogue(
    std::span<const std::string> words,
    host::PictureSize freeFormat = host::kDefaultFreeFormatSize);

}  // namespace huepix
