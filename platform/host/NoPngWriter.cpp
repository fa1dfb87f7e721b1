// The PNG writer of a build without libpng (the web build): shots and exports fail with a
// message instead of writing half a file.
#include "platform/host/HostError.h"
#include "platform/host/PngWriter.h"

namespace host {
namespace {

[[noreturn]] void Refuse(const std::filesystem::path& file) {
  throw HostError("cannot write " + file.string() + ": this build writes no PNG files");
}

}  // namespace

void WriteIndexedPng(const std::filesystem::path& file, int, int, std::span<const Rgb6>,
                     PngRowSource, const void*) {
  Refuse(file);
}

void WriteIndexedPng(ReplacingFile& file, int, int, std::span<const Rgb6>, PngRowSource,
                     const void*) {
  Refuse(file.Target());
}

void WriteRgbPng(const std::filesystem::path& file, int, int, PngRowSource, const void*) {
  Refuse(file);
}

void WriteRgbPng(ReplacingFile& file, int, int, PngRowSource, const void*) {
  Refuse(file.Target());
}

}  // namespace host
