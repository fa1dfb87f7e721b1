/*
 * Prepares file names for the wide Windows calls, finds names that belong to devices, and words
 * error codes. ReservedPart applies IsReservedName to each part of a path in turn; the other
 * functions stand alone and keep no state.
 */
#include "platform/host/WindowsFileNames.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cwctype>
#include <string_view>
#include <system_error>

namespace host {

std::wstring LongPath(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path whole = std::filesystem::absolute(path, error);
  if (error) whole = path;
  std::wstring text = whole.lexically_normal().make_preferred().wstring();
  // Already a verbatim or device path; a second prefix would spoil it.
  if (text.starts_with(LR"(\\?\)") || text.starts_with(LR"(\\.\)")) return text;
  // The share's own two backslashes are dropped: \\server\share becomes \\?\UNC\server\share.
  if (text.starts_with(LR"(\\)")) return LR"(\\?\UNC\)" + text.substr(2);
  return LR"(\\?\)" + text;
}

bool IsReservedName(const std::filesystem::path& name) {
  std::wstring base = name.filename().wstring();
  // Cuts at the first dot, then trims spaces, so "nul .tar.gz" is compared as "NUL". Without a
  // dot, find gives npos and the whole name stays.
  base = base.substr(0, base.find(L'.'));
  while (!base.empty() && base.back() == L' ') base.pop_back();
  std::transform(base.begin(), base.end(), base.begin(),
                 [](wchar_t c) { return static_cast<wchar_t>(std::towupper(c)); });
  constexpr std::array<std::wstring_view, 6> kWords{L"CON", L"PRN",    L"AUX",
                                                    L"NUL", L"CONIN$", L"CONOUT$"};
  if (std::find(kWords.begin(), kWords.end(), base) != kWords.end()) return true;
  return base.size() == 4 && (base.starts_with(L"COM") || base.starts_with(L"LPT")) &&
         base[3] >= L'0' && base[3] <= L'9';
}

std::filesystem::path ReservedPart(const std::filesystem::path& path) {
  // relative_path leaves out the root, so a drive such as C: is not tested.
  for (const std::filesystem::path& part : path.relative_path()) {
    if (IsReservedName(part)) return part;
  }
  return {};
}

std::string WindowsReason(unsigned long code) {
  switch (code) {
    case ERROR_ACCESS_DENIED:
    case ERROR_NETWORK_ACCESS_DENIED:
      return "Permission denied";
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
      return "another program holds the file open";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return "No space left on device";
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
      return "No such file or directory";
    case ERROR_FILENAME_EXCED_RANGE:
      return "File name too long";
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY:
      return "not a valid file name on Windows";
    case ERROR_WRITE_PROTECT:
      return "Read-only file system";
    case ERROR_NOT_READY:
      return "the drive is not ready";
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return "File exists";
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_NETNAME_DELETED:
      return "the network path cannot be reached";
    default:
      // A code without wording here keeps its number, so the message can still be looked up.
      return "Windows error " + std::to_string(code);
  }
}

}  // namespace host
