/*
 * Turns a graphics error code into its English message. The switch returns directly from each
 * case, and only the file and font file errors use the name passed in.
 */
#include "platform/kernel/GraphErrors.h"

namespace kernel {

std::string GraphErrorText(int code, std::string_view fileName) {
  // Copied into a string because a string_view cannot be joined to text with +.
  const std::string name(fileName);
  switch (code) {
    case grOk:
      return "No error";
    case grNoInitGraph:
      return "(BGI) graphics not installed";
    case grNotDetected:
      return "Graphics hardware not detected";
    // An empty name still leaves the brackets, as "()".
    case grFileNotFound:
      return "Device driver file not found (" + name + ")";
    case grInvalidDriver:
      return "Invalid device driver file (" + name + ")";
    case grNoLoadMem:
      return "Not enough memory to load driver";
    case grNoScanMem:
      return "Out of memory in scan fill";
    case grNoFloodMem:
      return "Out of memory in flood fill";
    case grFontNotFound:
      return "Font file not found (" + name + ")";
    case grNoFontMem:
      return "Not enough memory to load font";
    case grInvalidMode:
      return "Invalid graphics mode for selected driver";
    case grError:
      return "Graphics error";
    case grIOerror:
      return "Graphics I/O error";
    case grInvalidFont:
      return "Invalid font file (" + name + ")";
    case grInvalidFontNum:
      return "Invalid font number";
    case grInvalidVersion:
      return "Invalid version";
    default:
      // Codes without an enumerator end here with their number: -15 gives "Graphics error (-15)".
      return "Graphics error (" + std::to_string(code) + ")";
  }
}

}  // namespace kernel
