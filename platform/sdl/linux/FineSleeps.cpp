#include "platform/sdl/FineSleeps.h"

#include <sys/prctl.h>

namespace sdl {

void AskForFineSleeps() {
  constexpr unsigned long kTimerSlackNanos = 1000;
  prctl(PR_SET_TIMERSLACK, kTimerSlackNanos);
}

}  // namespace sdl
