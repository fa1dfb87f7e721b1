#pragma once

#include <filesystem>
#include <string>

#include "platform/host/Screen.h"

namespace host {

// Writes screen shots into a folder: `NNNN.png` when key NNNN is typed, `end.png` when the run
// ends. A graphics screen becomes an 8-bit indexed PNG at its own size with the palette in
// force; a text screen a 720 x 400 16-colour PNG plus `NNNN.txt` (25 lines of 80 characters).
class ShotWriter {
 public:
  explicit ShotWriter(std::filesystem::path folder);  // creates the folder
  void WriteKeyShot(int keyNumber, const Screen& screen) const;
  void WriteEndShot(const Screen& screen) const;

  // The file stem of key `keyNumber`: four digits, more when the number needs them.
  static std::string KeyShotStem(int keyNumber);

 private:
  void Write(const std::string& stem, const Screen& screen) const;
  std::filesystem::path folder_;
};

}  // namespace host
