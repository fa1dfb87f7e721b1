#pragma once

#include <cstdio>
#include <filesystem>

namespace host {

// A file opened for reading in binary mode by its path: through the wide name on Windows, where
// fopen would read the name in the ANSI code page.
inline std::FILE* OpenForReading(const std::filesystem::path& file) {
#ifdef _WIN32
  return ::_wfopen(file.c_str(), L"rb");
#else
  return std::fopen(file.c_str(), "rb");
#endif
}

}  // namespace host
