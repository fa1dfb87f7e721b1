#pragma once

#include <cstdint>
#include <string_view>

#include "platform/host/PictureSize.h"

// The calls from the host into the page's own script (page.js), which owns the canvas, the
// sound and the closing page.
namespace web::page {

// Shows `width` x `height` pixels (RGBA, row after row) in the largest 4:3 area of the page, or
// a free-format picture one to one (scaled in its own shape where the page no longer has the
// size it opened at).
void Paint(const std::uint8_t* rgba, int width, int height, bool freeFormat);
// The page's size in device pixels, noted as the size a free-format mode opens at; while the
// page is on its way to full screen, the full screen's.
host::PictureSize SizeForFreeFormat();
// The page shows nothing (black) until the next Paint.
void Blank();
// A square wave of `hz`; 0 silences it.
void Sound(int hz);
// One line of the text screen's echo, for the closing page.
void Echo(std::string_view utf8);
// Whether the program now waits for a key with its picture painted, for the page's tests.
void NoteWaitingForKey(bool waiting, bool painted);
// A key from the keyboard, by the code byte the program compares: the page follows where the
// program's keys lead, to know its next and previous picture.
void NoteKey(int code);

// Waits `ms` milliseconds, giving the browser the time.
void Sleep(int ms);
// Lets the browser handle what came meanwhile (keys, an animation frame) and comes back at once.
void Yield();
// Waits until WakeKeyWaiter is called.
void WaitForKey();
// Waits `ms` milliseconds, or until WakeKeyWaiter is called if that comes first.
void SleepOrKey(int ms);
void WakeKeyWaiter();

}  // namespace web::page
