// A drawing file that reaches past the kernel into the display host.
#include "platform/kernel/Kernel.h"
#include "platform/sdl/display/Window.h"
