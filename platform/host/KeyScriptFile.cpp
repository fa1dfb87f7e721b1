/*
 * Reads a script twice through the same ReadWord and ScriptWords: Open runs Check over all of it
 * and rewinds, then Next parses on demand, with one step held in next_ until Take empties it.
 * Problems found in Open come back as null with a message; once the run is going, Next throws
 * instead.
 */
#include "platform/host/KeyScriptFile.h"

#include <cerrno>
#include <utility>

#include "platform/host/HostError.h"
#include "platform/host/PrintableText.h"
#include "platform/host/ReadingFile.h"
#include "platform/host/Utf8Path.h"

namespace host {

KeyScriptFile::KeyScriptFile(std::FILE* file, bool owned, std::filesystem::path shown)
    : file_(file), owned_(owned), shown_(std::move(shown)) {}

KeyScriptFile::~KeyScriptFile() {
  if (owned_) std::fclose(file_);
}

std::unique_ptr<KeyScriptFile> KeyScriptFile::Open(const std::filesystem::path& file,
                                                   std::string& error) {
  const bool standardInput = file == "-";
  std::FILE* stream = standardInput ? stdin : OpenForReading(file);
  if (stream == nullptr) {
    error = FileProblem("cannot read", file, errno);
    return nullptr;
  }
  // From here the object closes the stream on every early return, except standard input, which it
  // does not own.
  std::unique_ptr<KeyScriptFile> script(
      new KeyScriptFile(stream, !standardInput, standardInput ? "standard input" : file));
  // A file that can be read again is read again from where it stood; anything else is kept
  // while it is checked.
  const long start = std::ftell(stream);
  std::FILE* copy = nullptr;
  if (start < 0) {
    copy = std::tmpfile();
    if (copy == nullptr) {
      error = FileProblem("cannot keep the script of", script->shown_, errno);
      return nullptr;
    }
  }
  const bool checked = script->Check(copy, error);
  // The swap happens even after a failed check, so that the destructor closes the copy.
  if (copy != nullptr) {
    if (script->owned_) std::fclose(script->file_);
    script->file_ = copy;
    script->owned_ = true;
  }
  if (!checked) return nullptr;
  // Returns to start, not 0, since redirected standard input may already have been partly read;
  // the seek also clears the end-of-file mark.
  if (std::fflush(script->file_) != 0 ||
      std::fseek(script->file_, copy != nullptr ? 0 : start, SEEK_SET) != 0) {
    error = FileProblem("cannot read", script->shown_, errno);
    return nullptr;
  }
  // Check may have left a trailing pause summed up, which would otherwise be added to the first
  // step.
  script->words_ = {};
  return script;
}

bool KeyScriptFile::ReadWord(std::string& word) {
  word.clear();
  for (int c; (c = std::getc(file_)) != EOF;) {
    if (IsScriptBlank(static_cast<char>(c))) {
      if (c == '\n') ++line_;
      if (!word.empty()) return true;
      continue;
    }
    // Noted at the first character, because the newline that ends a word has already raised line_.
    if (word.empty()) wordLine_ = line_;
    word += static_cast<char>(c);
  }
  return !word.empty();
}

bool KeyScriptFile::Check(std::FILE* copy, std::string& error) {
  std::string word;
  std::optional<ScriptStep> step;
  std::string reason;
  while (true) {
    const bool more = ReadWord(word);
    // Tested before the word is used, since a read error can cut a word short.
    if (std::ferror(file_) != 0) {
      error = FileProblem("cannot read", shown_, errno);
      return false;
    }
    if (!more) break;
    if (!words_.Take(word, step, reason)) {
      error =
          PrintableText(Utf8Text(shown_)) + ", line " + std::to_string(wordLine_) + ": " + reason;
      return false;
    }
    if (copy != nullptr &&
        (std::fputs(word.c_str(), copy) == EOF || std::fputc('\n', copy) == EOF)) {
      error = FileProblem("cannot keep the script of", shown_, errno);
      return false;
    }
  }
  return true;
}

const ScriptStep* KeyScriptFile::Next() {
  std::string word;
  std::string reason;
  while (!next_ && !ended_) {
    if (!ReadWord(word)) {
      if (std::ferror(file_) != 0) throw HostError(FileProblem("cannot read", shown_, errno));
      ended_ = true;
      break;
    }
    // A pause word leaves next_ empty, so the loop reads on.
    if (!words_.Take(word, next_, reason)) {
      throw HostError(PrintableText(Utf8Text(shown_)) + " changed during the run: " + reason);
    }
  }
  return next_ ? &*next_ : nullptr;
}

ScriptStep KeyScriptFile::Take() {
  ScriptStep step = std::move(*next_);
  next_.reset();
  return step;
}

}  // namespace host
