#pragma once

#include <filesystem>
#include <string>

#include "platform/host/Screen.h"
#include "platform/host/TextScreenImage.h"

namespace host {

// Writes screen shots into a folder: `NNNN.png` when key NNNN is typed, `end.png` when the run
// ends. A graphics screen becomes an 8-bit indexed PNG at its own size with the palette in
// force; a text screen a 720 x 400 16-colour PNG plus `NNNN.txt` (25 lines of 80 characters).
// Each file is written under a temporary name and renamed when complete, so a failed shot leaves
// the previous file of its name. A shot that cannot be written throws HostError, once: a failure
// after that (the end shot on a full disk) is not reported again. A folder that cannot be created
// or written into throws HostError from the constructor.
class ShotWriter {
 public:
  explicit ShotWriter(std::filesystem::path folder);  // creates the folder
  // The same with the text screen drawn in `font` instead of the built-in text-mode font.
  ShotWriter(std::filesystem::path folder, TextFont font);
  void WriteKeyShot(int keyNumber, const Screen& screen);
  // Not after a second stop signal: the run ends at once.
  void WriteEndShot(const Screen& screen);

  // Whether a writer into `folder` may write `file` (an `NNNN` or `end` shot there, by its name
  // or, for a link, by the file it leads to), so that another output given as `file` would be
  // overwritten by a shot or overwrite one.
  static bool MayWrite(const std::filesystem::path& folder, const std::filesystem::path& file);

  // The file stem of key `keyNumber`: four digits, more when the number needs them.
  static std::string KeyShotStem(int keyNumber);

  // The text screen as the .txt shot holds it: 25 lines of 80 characters in UTF-8.
  static std::string TextScreenLines(const TextScreen& text);

 private:
  void Write(const std::string& stem, const Screen& screen);
  void WriteGraphics(const std::filesystem::path& png, const FrameBuffer& frame) const;
  void WriteText(const std::filesystem::path& stem, const TextScreen& text) const;
  std::filesystem::path folder_;
  TextFont font_;
  bool failed_ = false;
};

}  // namespace host
