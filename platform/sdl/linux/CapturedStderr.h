#pragma once

#include <string>

namespace sdl {

// What the libraries write to stderr themselves while it lives (Xlib writes "Authorization
// required, but no authorization protocol specified" and a blank line when the X server
// refuses the connection), kept in an unnamed temporary file instead, so that the program can
// say it in a line of its own. Without a temporary file stderr stays as it is.
class CapturedStderr {
 public:
  CapturedStderr();
  ~CapturedStderr();  // puts stderr back
  CapturedStderr(const CapturedStderr&) = delete;
  CapturedStderr& operator=(const CapturedStderr&) = delete;

  // Puts stderr back and returns what was written meanwhile.
  std::string Take();

 private:
  int saved_ = -1;    // stderr as it was
  int capture_ = -1;  // the temporary file
};

}  // namespace sdl
