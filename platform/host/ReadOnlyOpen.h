#pragma once

#include <fcntl.h>

namespace host {

// open() flags for reading a file the program names (a font file): never waiting on a FIFO or
// device put under its name, never taking a terminal, not handed to child processes; on Windows
// in binary mode, where the C library would otherwise translate line ends.
#ifdef _WIN32
inline constexpr int kReadOnlyOpenFlags = O_RDONLY | O_BINARY | O_NOINHERIT;
#else
inline constexpr int kReadOnlyOpenFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
#endif

}  // namespace host
