#include "platform/sdl/linux/AlsaMessages.h"

#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace sdl {
namespace {

bool LogWanted() {
  const char* value = std::getenv("TARVO_SDL_LOG");
  return value != nullptr && *value != '\0';
}

void AlsaMessage(const char* file, int line, const char* function, int, const char* format, ...) {
  if (!LogWanted()) return;
  std::fprintf(stderr, "ALSA lib %s:%d:(%s) ", file, line, function);
  va_list arguments;
  va_start(arguments, format);
  std::vfprintf(stderr, format, arguments);
  va_end(arguments);
  std::fputc('\n', stderr);
}

}  // namespace

void KeepAlsaMessagesOffStderr() { snd_lib_error_set_handler(&AlsaMessage); }

}  // namespace sdl
