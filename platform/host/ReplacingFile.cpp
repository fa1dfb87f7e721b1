#include "platform/host/ReplacingFile.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>

#include "platform/host/HostError.h"
#include "platform/host/Utf8Path.h"

// What writing a replacing file does on every system; opening it, giving it its name and
// removing what is left are the system's own (ReplacingFilePosix.cpp, ReplacingFileWindows.cpp).
namespace host {
namespace {

std::atomic<unsigned> temporaryCount{0};

}  // namespace

// ".<name>.<pid>-<n>.tmp" beside the target: hidden, and unique among the threads and
// processes that write into the same folder.
std::filesystem::path ReplacingFile::TemporaryName(const std::filesystem::path& target) {
  constexpr std::size_t kNameRoom = 200;  // leaves room for the suffix within NAME_MAX
  std::string name = Utf8Text(target.filename());
  if (name.size() > kNameRoom) {
    std::size_t end = kNameRoom;
    while (end > 0 && (name[end] & 0xC0) == 0x80) --end;  // not within a character
    name.resize(end);
  }
  return target.parent_path() / PathFromUtf8("." + name + "." + std::to_string(::getpid()) + "-" +
                                             std::to_string(temporaryCount.fetch_add(1)) + ".tmp");
}

void ReplacingFile::WriteDirectly(int fd) {
  stream_ = ::fdopen(fd, "wb");
  if (stream_ == nullptr) {
    const int error = errno;
    ::close(fd);
    ThrowWriteFailure(target_, error);
  }
  // Whole lines as they come, for a reader at the other end and for a descriptor that other
  // output shares.
  std::setvbuf(stream_, nullptr, _IOLBF, BUFSIZ);
}

void ReplacingFile::Write(std::string_view bytes) {
  if (stream_ == nullptr) Fail();
  if (std::fwrite(bytes.data(), 1, bytes.size(), stream_) != bytes.size()) Fail();
}

void ReplacingFile::Flush() {
  if (stream_ == nullptr || std::fflush(stream_) != 0 || std::ferror(stream_) != 0) Fail();
}

void ReplacingFile::Fail() const {
  const int error = errno;
  ThrowWriteFailure(target_, error == 0 ? EIO : error);
}

void ReplacingFile::Close() {
  std::FILE* stream = stream_;
  stream_ = nullptr;
  const bool failed = std::ferror(stream) != 0;
  errno = 0;
  if (std::fclose(stream) != 0 || failed) Fail();
}

void ReplaceFile(const std::filesystem::path& target, std::string_view bytes) {
  ReplacingFile file(target);
  file.Write(bytes);
  file.Commit();
}

}  // namespace host
