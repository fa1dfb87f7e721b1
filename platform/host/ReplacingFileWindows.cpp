#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstdint>

#include "platform/host/HostError.h"
#include "platform/host/ReplacingFile.h"
#include "platform/host/StopSignal.h"
#include "platform/host/WindowsFileNames.h"

// The replacing file on Windows: wide long paths, a replacing rename that waits a little for a
// virus scanner or an image viewer to let go of the file, and the device names (NUL) written
// directly.
namespace host {
namespace {

// Waits between the tries of the rename: about 0.8 s in all.
constexpr DWORD kFirstRetryMs = 25;
constexpr int kRenameTries = 6;

bool MayBeHeld(DWORD error) {
  return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION ||
         error == ERROR_LOCK_VIOLATION || error == ERROR_USER_MAPPED_FILE;
}

// Why the temporary file could not take the name: Windows says "access denied" for a file
// another program holds open as for one the user may not replace.
std::string RenameReason(const std::wstring& file, DWORD error) {
  if (error != ERROR_ACCESS_DENIED) return WindowsReason(error);
  const DWORD attributes = ::GetFileAttributesW(file.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return "Is a directory";
  }
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    return "Permission denied (the file is read-only)";
  }
  return "Permission denied, or another program holds the file open";
}

}  // namespace

ReplacingFile::ReplacingFile(std::filesystem::path target, Special special)
    : target_(std::move(target)), file_(target_) {
  if (special == Special::WriteInto && IsReservedName(target_)) {
    // A device (NUL, CON, COM1), as /dev/null: written into, a line at a time.
    const int fd = ::_wopen(target_.c_str(), _O_WRONLY | _O_BINARY | _O_NOINHERIT);
    if (fd < 0) ThrowWriteFailure(target_, errno);
    WriteDirectly(fd);
    return;
  }
  // A folder under the name is no file to replace; said before anything is written.
  if (const DWORD attributes = ::GetFileAttributesW(LongPath(target_).c_str());
      attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    ThrowWriteFailure(target_, std::string_view("Is a directory"));
  }
  temporary_ = TemporaryName(file_);
  const HANDLE handle = ::CreateFileW(LongPath(temporary_).c_str(), GENERIC_WRITE, 0, nullptr,
                                      CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = ::GetLastError();
    temporary_.clear();
    ThrowWriteFailure(target_, WindowsReason(error));
  }
  const int fd = ::_open_osfhandle(reinterpret_cast<std::intptr_t>(handle), _O_WRONLY | _O_BINARY);
  if (fd < 0) {
    ::CloseHandle(handle);
    ::DeleteFileW(LongPath(temporary_).c_str());
    ThrowWriteFailure(target_, EMFILE);
  }
  stream_ = ::_fdopen(fd, "wb");
  if (stream_ == nullptr) {
    const int error = errno;
    ::_close(fd);
    ::DeleteFileW(LongPath(temporary_).c_str());
    ThrowWriteFailure(target_, error);
  }
}

ReplacingFile::~ReplacingFile() {
  if (stream_ != nullptr) std::fclose(stream_);
  if (!committed_ && !temporary_.empty()) ::DeleteFileW(LongPath(temporary_).c_str());
}

void ReplacingFile::Commit() {
  if (stream_ == nullptr) Fail();
  Close();
  if (temporary_.empty()) {
    committed_ = true;
    return;
  }
  const std::wstring from = LongPath(temporary_);
  const std::wstring to = LongPath(file_);
  DWORD wait = kFirstRetryMs;
  for (int attempt = 1;; ++attempt) {
    if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != 0) {
      committed_ = true;
      return;
    }
    const DWORD error = ::GetLastError();
    if (!MayBeHeld(error) || attempt == kRenameTries || StopIsUrgent()) {
      ThrowWriteFailure(target_, RenameReason(to, error));
    }
    ::Sleep(wait);
    wait *= 2;
  }
}

}  // namespace host
