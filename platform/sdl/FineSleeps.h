#pragma once

namespace sdl {

// Asks the system to end sleeps close to their deadline, so that a paced poll keeps its time
// without spinning: on Linux a timer slack of 1 µs, on Windows the 1 ms timer period (Windows
// sleeps in steps of its timer period, 15.6 ms unless a program asks for less).
void AskForFineSleeps();

}  // namespace sdl
