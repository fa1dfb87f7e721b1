#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <fstream>
#include <string>
#include <vector>

#include "platform/host/HostError.h"
#include "platform/host/PngWriter.h"
#include "platform/host/ReplacingFile.h"
#include "platform/host/StopSignal.h"
#include "platform/host/testing/PngFile.h"
#include "platform/host/testing/TempFolder.h"

namespace host {
namespace {

using testing::ReadPngFile;
using testing::ReadTextFile;
using testing::TempFolder;

std::vector<std::string> Names(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Rows of a 64 x 64 picture; at row 20 the stop signals arrive, while the file is being written.
struct SignalledRows {
  int signals = 0;
  std::array<std::uint8_t, 64> row{};
};

const std::uint8_t* SignallingRow(const void* context, int y) {
  const auto* rows = static_cast<const SignalledRows*>(context);
  if (y == 20) {
    for (int n = 0; n < rows->signals; ++n) std::raise(SIGINT);
  }
  return rows->row.data();
}

// One stop signal lets the file being written complete, so that the run ends with it; a second
// abandons it, and its name keeps the file from before.
TEST(ReplacingFile, AStopSignalMidWriteCompletesTheFileASecondKeepsThePreviousOne) {
  const std::array<Rgb6, 2> palette{{{0, 0, 0}, {63, 63, 63}}};
  for (const int signals : {1, 2}) {
    TempFolder folder;
    std::ofstream(folder / "0001.png") << "previous";
    const ScopedStopSignalHandlers handlers;
    ClearStopSignal();
    SignalledRows rows;
    rows.signals = signals;
    bool interrupted = false;
    try {
      WriteIndexedPng(folder / "0001.png", 64, 64, palette, SignallingRow, &rows);
    } catch (const WriteInterrupted&) {
      interrupted = true;
    }
    EXPECT_EQ(PendingStopCode(), 130) << signals;
    ClearStopSignal();
    EXPECT_EQ(interrupted, signals == 2);
    if (signals == 1) {
      const std::optional<testing::PngFile> png = ReadPngFile(folder / "0001.png");
      ASSERT_TRUE(png) << "the first signal's file is complete";
      EXPECT_EQ(png->height, 64);
    } else {
      EXPECT_EQ(ReadTextFile(folder / "0001.png"), "previous");
    }
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"0001.png"})
        << signals << ": no temporary file";
  }
}

// A file that is never committed leaves the previous one and no temporary file; one that is
// takes the previous file's permissions.
TEST(ReplacingFile, ANameHoldsThePreviousFileUntilTheNewOneIsCommitted) {
  TempFolder folder;
  std::ofstream(folder / "list.tsv") << "previous";
  ::chmod((folder / "list.tsv").c_str(), 0640);
  {
    ReplacingFile file(folder / "list.tsv");
    file.Write("new, but never committed");
    file.Flush();
    EXPECT_EQ(ReadTextFile(folder / "list.tsv"), "previous");
    EXPECT_EQ(Names(folder.Path()).size(), 2U) << "the temporary file beside it";
  }
  EXPECT_EQ(ReadTextFile(folder / "list.tsv"), "previous");
  EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"list.tsv"});

  ReplaceFile(folder / "list.tsv", "new");
  EXPECT_EQ(ReadTextFile(folder / "list.tsv"), "new");
  struct stat status {};
  ASSERT_EQ(::stat((folder / "list.tsv").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640U);
}

// The user's name for a file may be a link: the link stays and the file it leads to is
// replaced, or made when it is not there yet. A link that leads round in a loop is refused.
TEST(ReplacingFile, AUsersLinkStaysAndItsFileIsReplaced) {
  TempFolder folder;
  std::filesystem::create_directory(folder / "logs");
  std::ofstream(folder / "logs/today.log") << "previous";
  std::filesystem::create_symlink("logs/today.log", folder / "speaker.log");
  {
    ReplacingFile log(folder / "speaker.log", ReplacingFile::Special::WriteInto);
    log.Write("new");
    log.Commit();
  }
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "speaker.log"));
  EXPECT_EQ(ReadTextFile(folder / "logs/today.log"), "new");
  EXPECT_EQ(Names(folder / "logs"), std::vector<std::string>{"today.log"});

  // A link to a log not there yet, by way of a second link: the log is made where they lead.
  std::filesystem::create_symlink("logs/next.log", folder / "next.log");
  std::filesystem::create_symlink("tomorrow.log", folder / "logs/next.log");
  {
    ReplacingFile log(folder / "next.log", ReplacingFile::Special::WriteInto);
    log.Write("created");
    log.Commit();
  }
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "next.log"));
  EXPECT_EQ(ReadTextFile(folder / "logs/tomorrow.log"), "created");

  std::filesystem::create_symlink("loop.log", folder / "loop.log");
  try {
    ReplacingFile loop(folder / "loop.log", ReplacingFile::Special::WriteInto);
    ADD_FAILURE() << "a link loop was accepted";
  } catch (const HostError& error) {
    EXPECT_NE(std::string(error.what()).find("Too many levels of symbolic links"),
              std::string::npos)
        << error.what();
  }
}

// /dev/fd/N (and /dev/stdout, /dev/stderr) is written through descriptor N itself, so that what
// the descriptor wrote before and after stays in its file.
TEST(ReplacingFile, ANameOfAnOpenDescriptorIsWrittenThroughIt) {
  TempFolder folder;
  const int fd = ::open((folder / "out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, "before\n", 7), 7);
  {
    ReplacingFile log("/dev/fd/" + std::to_string(fd), ReplacingFile::Special::WriteInto);
    log.Write("0 440\n");
    log.Commit();
  }
  ASSERT_EQ(::write(fd, "after\n", 6), 6) << "the descriptor is still open";
  ::close(fd);
  EXPECT_EQ(ReadTextFile(folder / "out.txt"), "before\n0 440\nafter\n");
  EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"out.txt"});
  EXPECT_THROW(ReplacingFile("/dev/fd/" + std::to_string(fd), ReplacingFile::Special::WriteInto),
               HostError)
      << "a closed descriptor";
}

}  // namespace
}  // namespace host
