/*
 * Creates the folder, then tests what is really there, and words the first problem found as one
 * line.
 */
#include "platform/host/OutputFolder.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/host/HostError.h"

namespace host {

std::string MakeOutputFolder(const std::filesystem::path& folder, std::string_view what) {
  const std::string name = "the " + std::string(what);
  std::error_code created;
  std::filesystem::create_directories(folder, created);
  std::error_code looked;
  if (!std::filesystem::is_directory(folder, looked)) {
    // ENOTDIR stands in when neither call reported a reason.
    const std::error_code& cause = created ? created : looked;
    return FileProblem("cannot create " + name, folder, cause ? cause.value() : ENOTDIR);
  }
  // Adding a file to a folder takes both write and search permission.
  if (::access(folder.c_str(), W_OK | X_OK) != 0) {
    return FileProblem("cannot write into " + name, folder, errno);
  }
  return {};
}

}  // namespace host
