#pragma once

#include <cstdint>
#include <string_view>

// The calls from the host into the page's own script (page.js), which owns the canvas, the
// sound and the closing page.
namespace web::page {

// Shows `width` x `height` pixels (RGBA, row after row) in the largest 4:3 area of the page.
void Paint(const std::uint8_t* rgba, int width, int height);
// The page shows nothing (black) until the next Paint.
void Blank();
// A square wave of `hz`; 0 silences it.
void Sound(int hz);
// One line of the text screen's echo, for the closing page.
void Echo(std::string_view utf8);
// Whether the program now waits for a key with its picture painted, for the page's tests.
void NoteWaitingForKey(bool waiting, bool painted);

// Waits `ms` milliseconds, giving the browser the time.
void Sleep(int ms);
// Lets the browser handle what came meanwhile (keys, an animation frame) and comes back at once.
void Yield();
// Waits until WakeKeyWaiter is called.
void WaitForKey();
void WakeKeyWaiter();

}  // namespace web::page
