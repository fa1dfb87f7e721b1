#include <windows.h>
// After windows.h.
#include <timeapi.h>

#include "platform/sdl/FineSleeps.h"

namespace sdl {

// SDL asks for the same while it runs; asked here too, so that it holds from the host's start.
void AskForFineSleeps() { ::timeBeginPeriod(1); }

}  // namespace sdl
