/*
 * Words a file failure in one form and picks the exception for a failed write, so that callers can
 * tell a stop signal from a real error.
 */
#include "platform/host/HostError.h"

#include <cerrno>
#include <system_error>

#include "platform/host/PrintableText.h"
#include "platform/host/StopSignal.h"

namespace host {

std::string FileProblem(std::string_view what, const std::filesystem::path& path, int error) {
  std::string text = std::string(what) + " " + PrintableText(path.string());
  if (error != 0) text += ": " + std::generic_category().message(error);
  return text;
}

void ThrowWriteFailure(const std::filesystem::path& path, int error) {
  // An urgent stop counts as the cause whatever errno says, but only while a stop is pending.
  if (PendingStopCode() != 0 && (error == EINTR || StopIsUrgent())) {
    throw WriteInterrupted(FileProblem("stopped writing", path, 0));
  }
  throw HostError(FileProblem("cannot write", path, error));
}

}  // namespace host
