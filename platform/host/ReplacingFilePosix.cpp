#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string>
#include <string_view>

#include "platform/host/HostError.h"
#include "platform/host/ReplacingFile.h"
#include "platform/host/StopSignal.h"

// The replacing file on POSIX systems: links, FIFOs, devices and named descriptors.
namespace host {
namespace {

// Opens for writing; a call interrupted by a signal is tried again unless a stop is pending.
int OpenOrThrow(const std::filesystem::path& file, int flags, const std::filesystem::path& shown) {
  for (;;) {
    const int fd = ::open(file.c_str(), flags | O_WRONLY | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd >= 0) return fd;
    if (errno != EINTR || PendingStopCode() != 0) ThrowWriteFailure(shown, errno);
  }
}

// Opens a FIFO for writing once it has a reader. The open does not block: it is tried again
// every few milliseconds, so that a stop signal, whenever it comes, ends the wait.
int OpenFifoOrThrow(const std::filesystem::path& fifo, const std::filesystem::path& shown) {
  constexpr timespec kRetry{0, 10'000'000};  // 10 ms
  for (;;) {
    if (PendingStopCode() != 0) ThrowWriteFailure(shown, EINTR);
    const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd >= 0) {
      ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
      return fd;
    }
    if (errno != ENXIO && errno != EINTR) ThrowWriteFailure(shown, errno);
    ::nanosleep(&kRetry, nullptr);  // ENXIO: no reader yet
  }
}

// The descriptor a path such as /dev/stdout or /dev/fd/3 stands for, else -1.
int NamedDescriptor(const std::filesystem::path& path) {
  const std::string name = path.lexically_normal().string();
  if (name == "/dev/stdout") return STDOUT_FILENO;
  if (name == "/dev/stderr") return STDERR_FILENO;
  for (const std::string_view folder : {"/dev/fd/", "/proc/self/fd/"}) {
    if (!name.starts_with(folder)) continue;
    const std::string_view digits = std::string_view(name).substr(folder.size());
    int fd = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), fd);
    if (error == std::errc{} && end == digits.data() + digits.size()) return fd;
  }
  return -1;
}

// Where a chain of links that ends in a missing file leads: the file that writing through the
// links creates. Empty when the chain is longer than the system follows (a loop).
std::filesystem::path EndOfLinks(std::filesystem::path path) {
  constexpr int kMaxLinks = 40;
  for (int link = 0; link < kMaxLinks; ++link) {
    std::error_code error;
    const std::filesystem::path next = std::filesystem::read_symlink(path, error);
    if (error) return path;  // not a link: the end
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return {};
}

}  // namespace

ReplacingFile::ReplacingFile(std::filesystem::path target, Special special)
    : target_(std::move(target)), file_(target_) {
  struct stat existing {};
  bool exists = false;
  if (special == Special::Replace) {
    // The writer's own name: whatever is there, a link included, is replaced, never followed.
    exists = ::lstat(file_.c_str(), &existing) == 0;
  } else {
    // A name of an open descriptor is written through that descriptor: opening the file anew
    // would cut short or replace what the descriptor writes there (--speaker-log=/dev/stdout
    // with stdout sent to a file).
    if (const int named = NamedDescriptor(target_); named >= 0) {
      const int fd = ::fcntl(named, F_DUPFD_CLOEXEC, 0);
      if (fd < 0) ThrowWriteFailure(target_, errno);
      WriteDirectly(fd);
      return;
    }
    exists = ::stat(file_.c_str(), &existing) == 0;
    const int error = errno;
    struct stat link {};
    const bool isLink = ::lstat(file_.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
    if (exists && S_ISFIFO(existing.st_mode)) {
      WriteDirectly(OpenFifoOrThrow(file_, target_));
      return;
    }
    if (exists && !S_ISREG(existing.st_mode)) {
      WriteDirectly(OpenOrThrow(file_, O_TRUNC, target_));
      return;
    }
    if (std::error_code ignored; isLink && exists) {
      // The link stays; its file is replaced.
      std::filesystem::path resolved = std::filesystem::canonical(file_, ignored);
      if (!ignored) file_ = std::move(resolved);
    } else if (isLink) {
      // A link to a file not there yet creates it; a loop is refused rather than replaced.
      file_ = error == ENOENT ? EndOfLinks(file_) : std::filesystem::path();
      if (file_.empty()) ThrowWriteFailure(target_, error == ENOENT ? ELOOP : error);
    }
  }
  temporary_ = TemporaryName(file_);
  const int fd = OpenOrThrow(temporary_, O_CREAT | O_EXCL, target_);
  if (exists && S_ISREG(existing.st_mode)) ::fchmod(fd, existing.st_mode & 07777);
  stream_ = ::fdopen(fd, "wb");
  if (stream_ == nullptr) {
    const int error = errno;
    ::close(fd);
    ::unlink(temporary_.c_str());
    ThrowWriteFailure(target_, error);
  }
}

ReplacingFile::~ReplacingFile() {
  if (stream_ != nullptr) std::fclose(stream_);
  if (!committed_ && !temporary_.empty()) ::unlink(temporary_.c_str());
}

void ReplacingFile::Commit() {
  if (stream_ == nullptr) Fail();
  Close();
  if (temporary_.empty()) {
    committed_ = true;
    return;
  }
  if (::rename(temporary_.c_str(), file_.c_str()) != 0) Fail();
  committed_ = true;
}

}  // namespace host
