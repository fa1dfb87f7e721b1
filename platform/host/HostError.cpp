/*
 * Words file failures and turns a failed write into the exception that fits it. Both
 * ThrowWriteFailure forms first ask the stop signal's state, then throw WriteInterrupted or
 * HostError with a text from FileProblem.
 */
#include "platform/host/HostError.h"

#include <cerrno>
#include <system_error>

#include "platform/host/PrintableText.h"
#include "platform/host/StopSignal.h"
#include "platform/host/Utf8Path.h"

namespace host {

std::string FileProblem(std::string_view what, const std::filesystem::path& path,
                        std::string_view reason) {
  std::string text = std::string(what) + " " + PrintableText(Utf8Text(path));
  if (!reason.empty()) text += ": " + std::string(reason);
  return text;
}

std::string FileProblem(std::string_view what, const std::filesystem::path& path, int error) {
  // Error 0 stands for no reason, so the text ends after the path.
  return FileProblem(what, path, error == 0 ? "" : std::generic_category().message(error));
}

void ThrowWriteFailure(const std::filesystem::path& path, int error) {
  // EINTR without a pending stop is an ordinary failure. With one pending, any other error counts
  // as an interruption only if the stop is urgent.
  if (PendingStopCode() != 0 && (error == EINTR || StopIsUrgent())) {
    throw WriteInterrupted(FileProblem("stopped writing", path, 0));
  }
  throw HostError(FileProblem("cannot write", path, error));
}

void ThrowWriteFailure(const std::filesystem::path& path, std::string_view reason) {
  if (StopIsUrgent()) throw WriteInterrupted(FileProblem("stopped writing", path, 0));
  throw HostError(FileProblem("cannot write", path, reason));
}

}  // namespace host
