#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/export/Catalogue.h"

namespace vgatest {

// Every picture and screen of vgatest for --export, in the order of the key table: the start
// picture as the program first shows it, the table's keys, the closing text, the key menu, and
// the 80 % white of a second F6. The program takes no command words and has no free-format
// mode.
std::vector<exporter::CataloguePicture> PictureCatalogue(std::span<const std::string> words,
                                                         host::PictureSize freeFormat = {});

}  // namespace vgatest
