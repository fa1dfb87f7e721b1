#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace host {

// A file the host was asked to write (a shot, the speaker log, an exported picture) could not
// be written. The run ends with a message on stderr rather than carrying on with missing
// records.
class HostError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file was left unwritten because a stop signal interrupted the writing; the run ends with
// the signal's exit code and no message.
class WriteInterrupted : public HostError {
 public:
  using HostError::HostError;
};

// "<what> <path>: <the system's reason for errno `error`>", the path shown printable.
std::string FileProblem(std::string_view what, const std::filesystem::path& path, int error);
// The same with the reason in words (a Windows error's, see WindowsReason.h).
std::string FileProblem(std::string_view what, const std::filesystem::path& path,
                        std::string_view reason);

// Throws WriteInterrupted when a stop signal is pending and `error` is EINTR, else HostError
// with FileProblem ("cannot write", path, error).
[[noreturn]] void ThrowWriteFailure(const std::filesystem::path& path, int error);
// HostError with FileProblem ("cannot write", path, reason), or WriteInterrupted when the stop
// is urgent.
[[noreturn]] void ThrowWriteFailure(const std::filesystem::path& path, std::string_view reason);

}  // namespace host
