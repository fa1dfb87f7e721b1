// The host's files on Windows: names in any script, paths past 260 characters, the names Windows
// keeps for devices, and a file another program holds open.
#include <gtest/gtest.h>
#include <windows.h>
// windows.h names a function of its own ReplaceFile.
#undef ReplaceFile

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/host/HostError.h"
#include "platform/host/OutputFolder.h"
#include "platform/host/ReplacingFile.h"
#include "platform/host/Utf8Path.h"
#include "platform/host/WindowsFileNames.h"
#include "platform/host/testing/TempFolder.h"

namespace host {
namespace {

using testing::ReadTextFile;
using testing::TempFolder;

// The names in `folder`, listed by Windows itself (std::filesystem does not take \\?\ paths).
std::vector<std::string> Names(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAW found{};
  const HANDLE search = ::FindFirstFileW((LongPath(folder) + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring name = found.cFileName;
    if (name != L"." && name != L"..") names.push_back(Utf8Text(std::filesystem::path(name)));
  } while (::FindNextFileW(search, &found) != 0);
  ::FindClose(search);
  return names;
}

// Holds `file` open as an image viewer or a virus scanner does: no sharing with a writer or a
// rename.
HANDLE Hold(const std::filesystem::path& file) {
  return ::CreateFileW(LongPath(file).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Removes the folders made for `deep` below `top`, deepest first, with their files: the C++
// library's remove_all cannot reach past 260 characters.
void RemoveChain(const std::filesystem::path& top, std::filesystem::path deep) {
  for (; deep != top && deep.has_relative_path(); deep = deep.parent_path()) {
    for (const std::string& name : Names(deep)) ::DeleteFileW(LongPath(deep / name).c_str());
    ::RemoveDirectoryW(LongPath(deep).c_str());
  }
}

TEST(WindowsFiles, FoldersAndFilesInAnyScriptAndPastTheOldPathLimit) {
  TempFolder folder;
  const std::filesystem::path umlauts = folder.Path() / PathFromUtf8("Testbilder März Тест");
  std::filesystem::path deep = folder.Path();
  while (deep.native().size() < 300) deep /= PathFromUtf8("Prüfbilder-0123456789");
  struct Cleanup {
    const std::filesystem::path& top;
    const std::filesystem::path& deep;
    ~Cleanup() { RemoveChain(top, deep); }
  } cleanup{folder.Path(), deep};
  for (const std::filesystem::path& place : {umlauts, deep}) {
    SCOPED_TRACE(Utf8Text(place));
    ASSERT_EQ(MakeOutputFolder(place, "shot folder"), "");
    ReplaceFile(place / "0001.txt", "first");
    ReplaceFile(place / "0001.txt", "second");
    EXPECT_EQ(Names(place), std::vector<std::string>{"0001.txt"}) << "no temporary file left";
    std::FILE* file = ::_wfopen(LongPath(place / "0001.txt").c_str(), L"rb");
    ASSERT_NE(file, nullptr);
    char text[16] = {};
    EXPECT_EQ(std::fread(text, 1, sizeof text, file), 6u);
    std::fclose(file);
    EXPECT_STREQ(text, "second");
  }
}

TEST(WindowsFiles, DeviceNamesAreRefusedAsFoldersAndWrittenIntoAsTheSpeakerLog) {
  for (const char* name : {"CON", "nul", "Aux.png", "COM1", "lpt9.txt", "CONOUT$"}) {
    EXPECT_TRUE(IsReservedName(name)) << name;
  }
  for (const char* name : {"CONSOLE", "COM10", "NULL.txt", "xCON", "LPT"}) {
    EXPECT_FALSE(IsReservedName(name)) << name;
  }
  TempFolder folder;
  const std::string problem = MakeOutputFolder(folder / "shots" / "CON", "shot folder");
  EXPECT_NE(problem.find("cannot create the shot folder "), std::string::npos) << problem;
  EXPECT_NE(problem.find(": CON is a name Windows keeps for a device"), std::string::npos)
      << problem;
  EXPECT_FALSE(std::filesystem::exists(folder / "shots")) << "nothing made";

  ReplacingFile log("NUL", ReplacingFile::Special::WriteInto);
  log.Write("0 440\n");
  log.Commit();
  EXPECT_TRUE(Names(folder.Path()).empty());
}

TEST(WindowsFiles, AFileHeldOpenIsWaitedForBrieflyThenReportedWithThePreviousFileKept) {
  TempFolder folder;
  const std::filesystem::path shot = folder / "0001.png";
  ReplaceFile(shot, "previous");

  // Let go of within the retries: written.
  const HANDLE brief = Hold(shot);
  ASSERT_NE(brief, INVALID_HANDLE_VALUE);
  std::thread letGo([brief] {
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    ::CloseHandle(brief);
  });
  ReplaceFile(shot, "new");
  letGo.join();
  EXPECT_EQ(ReadTextFile(shot), "new");

  // Held for good: one clear message, the previous file kept, no temporary file.
  const HANDLE held = Hold(shot);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  const auto start = std::chrono::steady_clock::now();
  try {
    ReplaceFile(shot, "lost");
    ADD_FAILURE() << "a held file was replaced";
  } catch (const HostError& error) {
    const std::string text = error.what();
    EXPECT_EQ(text.find("cannot write "), 0u) << text;
    EXPECT_NE(text.find("0001.png: "), std::string::npos) << text;
    EXPECT_NE(text.find("another program holds the file open"), std::string::npos) << text;
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  ::CloseHandle(held);
  EXPECT_EQ(ReadTextFile(shot), "new");
  EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"0001.png"});
}

TEST(WindowsFiles, ReasonsAreFixedEnglishWordsForTheErrorCode) {
  EXPECT_EQ(WindowsReason(ERROR_ACCESS_DENIED), "Permission denied");
  EXPECT_EQ(WindowsReason(ERROR_DISK_FULL), "No space left on device");
  EXPECT_EQ(WindowsReason(ERROR_PATH_NOT_FOUND), "No such file or directory");
  EXPECT_EQ(WindowsReason(ERROR_SHARING_VIOLATION), "another program holds the file open");
  EXPECT_EQ(WindowsReason(12345), "Windows error 12345");
}

}  // namespace
}  // namespace host
