#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace host {

// Creates `folder` with its parents and checks that files can be made in it. Returns empty when
// they can, else one line such as "cannot create the shot folder /x/y: Permission denied"
// (`what` is "shot folder", "export folder"). Never throws.
std::string MakeOutputFolder(const std::filesystem::path& folder, std::string_view what);

}  // namespace host
