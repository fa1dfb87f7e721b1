#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/host/KeyScript.h"

namespace host {

// A key script read from a file (--keys-file; "-" is standard input) as the run goes. The whole
// script is checked when it is opened; then each step is parsed only when it is due, so that a
// script of a million keys takes the memory of one step.
class KeyScriptFile {
 public:
  // Opens and checks the script. Null, with a one-line reason in `error` (the malformed word
  // and its line, or why the file cannot be read), when it cannot be used. A script that
  // cannot be read twice (a pipe, a terminal) is copied into an unnamed temporary file while
  // it is checked.
  static std::unique_ptr<KeyScriptFile> Open(const std::filesystem::path& file, std::string& error);
  ~KeyScriptFile();
  KeyScriptFile(const KeyScriptFile&) = delete;
  KeyScriptFile& operator=(const KeyScriptFile&) = delete;

  // The next step, or nullptr at the end of the script; the same step until Take. Throws
  // HostError when the file no longer reads as it did when it was checked.
  const ScriptStep* Next();
  // The next step, taken (Next must have given one).
  ScriptStep Take();
  // The pause of `wait=` words after the last key, once Next has given nullptr.
  std::int64_t TrailingPauseMicros() const { return words_.PendingPauseMicros(); }

 private:
  KeyScriptFile(std::FILE* file, bool owned, std::filesystem::path shown);
  // The next word into `word`; false at the end of the file.
  bool ReadWord(std::string& word);
  // Reads the whole script, checking every word, and copies it into `copy` when given.
  bool Check(std::FILE* copy, std::string& error);

  std::FILE* file_;
  bool owned_;
  std::filesystem::path shown_;  // as given, for the messages
  ScriptWords words_;
  std::optional<ScriptStep> next_;
  bool ended_ = false;
  int line_ = 1;      // of the checked file, for the messages
  int wordLine_ = 1;  // where the last word read began
};

}  // namespace host
