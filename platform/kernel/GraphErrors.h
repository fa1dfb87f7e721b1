#pragma once

#include <string>
#include <string_view>

namespace kernel {

enum GraphError : int {
  grOk = 0,
  grNoInitGraph = -1,
  grNotDetected = -2,
  grFileNotFound = -3,
  grInvalidDriver = -4,
  grNoLoadMem = -5,
  grNoScanMem = -6,
  grNoFloodMem = -7,
  grFontNotFound = -8,
  grNoFontMem = -9,
  grInvalidMode = -10,
  grError = -11,
  grIOerror = -12,
  grInvalidFont = -13,
  grInvalidFontNum = -14,
  grInvalidVersion = -18,
};

// The kernel's text for an error code; `fileName` fills the "(...)" of the file errors.
std::string GraphErrorText(int code, std::string_view fileName);

}  // namespace kernel
