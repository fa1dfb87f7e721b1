#include "platform/web/AddressSize.h"

#include <emscripten.h>

#include <iostream>
#include <string>
#include <vector>

#include "platform/host/HostOptions.h"
#include "platform/run/ProgramRun.h"

namespace web {
namespace {

std::optional<host::PictureSize> taken;

}  // namespace

std::optional<host::PictureSize> AddressSize() { return taken; }

}  // namespace web

// Called by the page before main with the text of `?size=`: read as --size reads its value, so
// the bounds and the refusal are the same. Only this one value comes from the address; no other
// host option can. Returns 0, or the exit code of a bad command line after a line on stderr.
extern "C" EMSCRIPTEN_KEEPALIVE int tarvo_take_address_size(const char* program, const char* text) {
  std::string error;
  const std::vector<std::string> args{"--size=" + std::string(text)};
  const std::optional<host::CommandLine> line = host::ParseCommandLine(args, error);
  if (!line || !line->options.size) {
    const std::string option = "--size";
    if (error.starts_with(option)) error.replace(0, option.size(), "the page address's size");
    std::cerr << program << ": " << error << '\n';
    return launcher::kExitBadCommandLine;
  }
  web::taken = line->options.size;
  return 0;
}
