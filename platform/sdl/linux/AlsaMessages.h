#pragma once

namespace sdl {

// ALSA writes its errors to stderr itself: without a sound card eight lines at every start,
// though the speaker then just stays silent. From this call on they go nowhere, or to stderr
// with TARVO_SDL_LOG set. SDL's ALSA audio shares the process's one libasound.
void KeepAlsaMessagesOffStderr();

}  // namespace sdl
