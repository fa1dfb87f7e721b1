#pragma once

#include <filesystem>
#include <string>

namespace host {

// `path` made whole for the wide Windows calls: absolute, "." and ".." resolved, backslashes,
// with the \\?\ prefix that lifts the 260-character limit (\\?\UNC\ for a network share).
std::wstring LongPath(const std::filesystem::path& path);

// Whether a file name is one Windows keeps for a device in every folder: CON, PRN, AUX, NUL,
// COM0 to COM9, LPT0 to LPT9, CONIN$, CONOUT$, in any case and with any extension
// ("nul.txt").
bool IsReservedName(const std::filesystem::path& name);

// The first part of `path` with a reserved name, else empty.
std::filesystem::path ReservedPart(const std::filesystem::path& path);

// The reason for a Windows error code (GetLastError) in fixed English words, the same on every
// Windows whatever its language: "Permission denied", "No space left on device", ...
std::string WindowsReason(unsigned long code);

}  // namespace host
