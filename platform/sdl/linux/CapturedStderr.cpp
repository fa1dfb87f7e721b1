#include "platform/sdl/linux/CapturedStderr.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace sdl {

CapturedStderr::CapturedStderr() {
  std::FILE* file = std::tmpfile();
  if (file == nullptr) return;
  capture_ = fcntl(fileno(file), F_DUPFD_CLOEXEC, 0);
  std::fclose(file);
  if (capture_ < 0) return;
  std::fflush(stderr);
  saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  if (saved_ < 0 || dup2(capture_, STDERR_FILENO) < 0) {
    if (saved_ >= 0) close(saved_);
    close(capture_);
    saved_ = capture_ = -1;
  }
}

CapturedStderr::~CapturedStderr() { Take(); }

std::string CapturedStderr::Take() {
  if (saved_ < 0) return {};
  std::fflush(stderr);
  dup2(saved_, STDERR_FILENO);
  close(saved_);
  saved_ = -1;
  std::string text;
  char buffer[4096];
  ssize_t got = 0;
  off_t at = 0;
  while ((got = pread(capture_, buffer, sizeof buffer, at)) > 0) {
    text.append(buffer, static_cast<std::size_t>(got));
    at += got;
  }
  close(capture_);
  capture_ = -1;
  return text;
}

}  // namespace sdl
