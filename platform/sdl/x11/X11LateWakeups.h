#pragma once

namespace sdl {

// SDL wakes its own wait for events by sending a message to the window over a second X
// connection, which it closes when its video ends. When the window was destroyed on the first
// connection before the X server took that message, the server answers BadWindow, and Xlib's
// default handler would end the program with exit code 1 as it ends. From this call on, such an
// error is passed over; every other X error goes on to Xlib's default handler. Call before SDL's
// video starts: SDL keeps the handler it finds, hands every error it does not trap itself on to
// it, and sets it back when its video ends.
void PassOverLateWakeups();

}  // namespace sdl
