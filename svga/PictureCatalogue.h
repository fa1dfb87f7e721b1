#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/export/Catalogue.h"

namespace svga {

// Every picture and screen of svga for --export with these command words: the menu, the
// function keys, the card screen's other pages, the ten colour pictures in every resolution the
// command line gives them, and the closing text. Without mode numbers only the usage screen.
std::vector<exporter::CataloguePicture> PictureCatalogue(
    std::span<const std::string> words,
    host::PictureSize freeFormat = host::kDefaultFreeFormatSize);

}  // namespace svga
