/*
 * Keeps one process-wide pointer that the setter replaces and the getter returns.
 */
#include "platform/kernel/TextProbe.h"

namespace kernel {
namespace {
TextProbe* probe = nullptr;
}  // namespace

// Takes no ownership; unset the probe before destroying it.
void SetTextProbe(TextProbe* newProbe) { probe = newProbe; }
TextProbe* CurrentTextProbe() { return probe; }

}  // namespace kernel
