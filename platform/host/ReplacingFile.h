#pragma once

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace host {

// Writes a file under a temporary name in its own folder and renames it to its name once it is
// complete, so that the name always holds a complete file: the new one or, after a failure, the
// one before. Any thread may use its own ReplacingFile. Failures throw HostError
// (WriteInterrupted when a stop signal cut the writing short).
class ReplacingFile {
 public:
  // For a file the user named (the speaker log), WriteInto: a symbolic link is followed and its
  // file replaced or, when missing, created (a link loop is refused), a FIFO, terminal or device
  // (/dev/null) is written into directly, and a name of an open descriptor (/dev/stdout,
  // /dev/fd/N) through that descriptor. For a name the writer chose (shots, exported files),
  // Replace: whatever stands under the name, a link or a FIFO too, is replaced, never followed.
  enum class Special { WriteInto, Replace };
  explicit ReplacingFile(std::filesystem::path target, Special special = Special::Replace);
  ~ReplacingFile();  // removes the temporary file unless it was committed
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  std::FILE* Stream() const { return stream_; }
  void Write(std::string_view bytes);
  // Writes out what is buffered; throws if anything was lost.
  void Flush();
  // Closes the file and gives it its name.
  void Commit();
  // Throws for a failure of the stream that the caller saw (libpng's write error), with the
  // system's reason.
  [[noreturn]] void Fail() const;

  const std::filesystem::path& Target() const { return target_; }

 private:
  static std::filesystem::path TemporaryName(const std::filesystem::path& target);
  void Close();
  void WriteDirectly(int fd);        // takes `fd` for the stream, no temporary file
  std::filesystem::path target_;     // as given, for the messages
  std::filesystem::path file_;       // what the temporary file becomes: the link's file
  std::filesystem::path temporary_;  // empty when written directly
  std::FILE* stream_ = nullptr;
  bool committed_ = false;
};

// The whole `bytes` as the file `target`, by way of a temporary file.
void ReplaceFile(const std::filesystem::path& target, std::string_view bytes);

}  // namespace host
