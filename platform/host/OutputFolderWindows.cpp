#include <windows.h>

#include <string>

#include "platform/host/HostError.h"
#include "platform/host/OutputFolder.h"
#include "platform/host/Utf8Path.h"
#include "platform/host/WindowsFileNames.h"

// The output folder on Windows: made part by part through long paths, refused where a part is a
// device name, and tried with a file of its own, since the access rights of a Windows folder
// show only when something is made in it.
namespace host {
namespace {

// Where the parts below the root begin in a long path: after "\\?\C:\" or
// "\\?\UNC\server\share\".
std::size_t FirstPart(const std::wstring& path) {
  std::size_t at = 4;  // past \\?\ .
  int separators = 1;
  if (path.compare(at, 4, LR"(UNC\)") == 0) {
    at += 4;
    separators = 2;
  }
  for (; separators > 0; --separators) {
    at = path.find(L'\\', at);
    if (at == std::wstring::npos) return path.size();
    ++at;
  }
  return at;
}

// Creates every missing folder of `path`; the error of the last creation that failed, else 0.
DWORD CreateFolders(const std::wstring& path) {
  DWORD failure = 0;
  for (std::size_t end = FirstPart(path); end <= path.size(); ++end) {
    if (end < path.size() && path[end] != L'\\') continue;
    const std::wstring part = path.substr(0, end);
    if (::CreateDirectoryW(part.c_str(), nullptr) != 0) continue;
    const DWORD error = ::GetLastError();
    if (error != ERROR_ALREADY_EXISTS) failure = error;
  }
  return failure;
}

}  // namespace

std::string MakeOutputFolder(const std::filesystem::path& folder, std::string_view what) {
  const std::string name = "the " + std::string(what);
  if (const std::filesystem::path reserved = ReservedPart(folder); !reserved.empty()) {
    return FileProblem("cannot create " + name, folder,
                       Utf8Text(reserved) + " is a name Windows keeps for a device");
  }
  std::wstring whole = LongPath(folder);
  while (whole.size() > FirstPart(whole) && whole.back() == L'\\') whole.pop_back();
  const DWORD created = CreateFolders(whole);
  const DWORD attributes = ::GetFileAttributesW(whole.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    const DWORD error = created != 0 ? created : ::GetLastError();
    return FileProblem("cannot create " + name, folder,
                       attributes == INVALID_FILE_ATTRIBUTES ? WindowsReason(error)
                                                             : std::string("Not a directory"));
  }
  const std::wstring probe =
      whole + L"\\.write-test." + std::to_wstring(::GetCurrentProcessId()) + L".tmp";
  const HANDLE handle =
      ::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                    FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    return FileProblem("cannot write into " + name, folder, WindowsReason(::GetLastError()));
  }
  ::CloseHandle(handle);
  return {};
}

}  // namespace host
