// Shots, the speaker log and the export pointed at folders and files that cannot take them:
// each run's exit code, its message, and what it leaves on disk.
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <future>
#include <set>
#include <string>
#include <vector>

#include "platform/export/tests/ProgramExports.h"
#include "platform/host/testing/PngFile.h"
#include "platform/host/testing/TempFolder.h"

namespace exporter::testing {
namespace {

using host::testing::ReadPngFile;
using host::testing::ReadTextFile;
using host::testing::TempFolder;
namespace fs = std::filesystem;

enum class Output { Shots, SpeakerLog, Export };

const char* Name(Output output) {
  switch (output) {
    case Output::Shots:
      return "--shots";
    case Output::SpeakerLog:
      return "--speaker-log";
    case Output::Export:
      return "--export";
  }
  return "";
}

// A short run with the output at `path`: huepix draws two charts into shots or an export, svga
// sounds its picture tone into the speaker log (some 500 lines).
std::vector<std::string> Arguments(Output output, const fs::path& path) {
  switch (output) {
    case Output::Shots:
      return {"--headless", "--keys=F3 F4", "--shots=" + path.string(), "1", "2"};
    case Output::SpeakerLog:
      return {"--headless", "--keys=F3 F4", "--speaker-log=" + path.string(), "1"};
    case Output::Export:
      return {"--export=" + path.string(), "--quiet", "1", "2"};
  }
  return {};
}

const Program& ProgramFor(Output output) {
  return output == Output::SpeakerLog ? Svga() : Huepix();
}

// A scratch folder and the mounts made in it, undone at the end.
class Scratch {
 public:
  ~Scratch() {
    for (auto mount = mounts_.rbegin(); mount != mounts_.rend(); ++mount) {
      ::umount2(mount->c_str(), MNT_DETACH);
    }
    for (const fs::path& closed : closed_) ::chmod(closed.c_str(), 0700);
  }
  fs::path operator/(const std::string& name) const { return folder_ / name; }

  // A tmpfs of `kib` KiB at `name`; false where this test may not mount one.
  bool MountTmpfs(const std::string& name, int kib) {
    const fs::path at = folder_ / name;
    fs::create_directories(at);
    const std::string options = "size=" + std::to_string(kib) + "k";
    if (::mount("tmpfs", at.c_str(), "tmpfs", 0, options.c_str()) != 0) return false;
    mounts_.push_back(at);
    return true;
  }
  // `name` as a read-only view of `source`; false where this test may not mount one.
  bool MountReadOnly(const fs::path& source, const std::string& name) {
    const fs::path at = folder_ / name;
    fs::create_directories(at);
    if (::mount(source.c_str(), at.c_str(), nullptr, MS_BIND, nullptr) != 0) return false;
    mounts_.push_back(at);
    return ::mount(nullptr, at.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }
  // A folder nobody but root may enter.
  fs::path Closed(const std::string& name) {
    const fs::path at = folder_ / name;
    fs::create_directories(at);
    ::chmod(at.c_str(), 0);
    ::chmod(folder_.c_str(), 0755);
    closed_.push_back(at);
    return at;
  }

 private:
  TempFolder temp_;
  fs::path folder_ = temp_.Path();
  std::vector<fs::path> mounts_;
  std::vector<fs::path> closed_;
};

// Fills the file system of `folder` up to the last byte.
void FillUp(const fs::path& folder) {
  std::ofstream filler(folder / "filler", std::ios::binary);
  const std::string block(4096, 'x');
  while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) filler.flush();
}

std::vector<fs::path> FilesUnder(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code error;
  for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (entry->is_regular_file(error)) files.push_back(entry->path());
  }
  return files;
}

// No temporary file is left, and every PNG there is complete.
void ExpectOnlyCompleteFiles(const fs::path& folder, const std::string& what) {
  for (const fs::path& file : FilesUnder(folder)) {
    EXPECT_NE(file.extension(), ".tmp") << what << ": " << file;
    if (file.extension() == ".png" && ReadTextFile(file) != "previous") {
      EXPECT_TRUE(ReadPngFile(file)) << what << ": " << file;
    }
  }
}

// The program folder's manifest names exactly the files in it, and the contact sheet, if there
// is one, links only files that are there.
void ExpectListsMatchTheFolder(const fs::path& exportFolder, const std::string& what) {
  const fs::path programFolder = exportFolder / "huepix";
  std::set<std::string> present;
  for (const fs::path& file : FilesUnder(programFolder)) {
    if (file.filename() != kManifestName) present.insert(file.filename().string());
  }
  std::set<std::string> listed;
  if (const std::optional<ProgramExport> manifest = ReadManifest(programFolder)) {
    for (const ExportedPicture& picture : manifest->pictures) {
      if (picture.file.empty()) continue;
      listed.insert(picture.file);
      if (picture.planned.kind == ScreenKind::Text) {
        listed.insert(fs::path(picture.file).replace_extension(".txt").string());
      }
    }
  }
  EXPECT_EQ(listed, present) << what;
  const std::string sheet = ReadTextFile(exportFolder / "index.html");
  for (std::size_t at = sheet.find("href=\"huepix/"); at != std::string::npos;
       at = sheet.find("href=\"huepix/", at + 1)) {
    const std::size_t start = at + 6;
    const std::string link = sheet.substr(start, sheet.find('"', start) - start);
    EXPECT_TRUE(fs::exists(exportFolder / link)) << what << ": " << link;
  }
}

// Runs as the user nobody when this is root, so that permissions count; nullopt when that
// cannot be done here.
std::optional<LauncherRun> LaunchAsOrdinaryUser(const Program& program,
                                                const std::vector<std::string>& args) {
  if (::geteuid() != 0) return Launch(program, args);
  const passwd* nobody = ::getpwnam("nobody");
  if (nobody == nullptr) return std::nullopt;
  int pipe[2];
  if (::pipe(pipe) != 0) return std::nullopt;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe[0]);
    int code = 125;
    if (::setgroups(0, nullptr) == 0 && ::setgid(nobody->pw_gid) == 0 &&
        ::setuid(nobody->pw_uid) == 0) {
      const LauncherRun run = Launch(program, args);
      code = run.exitCode;
      if (::write(pipe[1], run.err.data(), run.err.size()) < 0) code = 124;
    }
    ::_exit(code);
  }
  ::close(pipe[1]);
  LauncherRun run;
  char buffer[512];
  for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;) {
    run.err.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(pipe[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (run.exitCode == 125) return std::nullopt;
  return run;
}

struct Place {
  fs::path path;
  std::string skip;  // why this machine cannot make the place
};

struct Case {
  const char* what;
  std::function<Place(Scratch&)> make;
  Output output;
  int exitCode;
  const char* message;                                         // a part of the one line on stderr
  std::function<void(const Place&, const LauncherRun&)> left;  // what is on disk afterwards
  bool asOrdinaryUser = false;
};

const std::string kLongName(300, 'a');

Place FullDisk(Scratch& scratch, Output output) {
  if (!scratch.MountTmpfs("full", 1024)) {
    return {{}, "no tmpfs can be mounted here (needs root or CAP_SYS_ADMIN)"};
  }
  const fs::path disk = scratch / "full";
  if (output == Output::Export) {
    // A complete export first; the second, four times as large, runs out of room.
    if (Launch(Huepix(), {"--export=" + disk.string(), "--quiet", "1", "2"}).exitCode != 0) {
      return {{}, "the first export did not fit"};
    }
    FillUp(disk);
    return {disk, {}};
  }
  fs::create_directories(disk / "shots");
  std::ofstream(disk / "shots/end.png") << "previous";
  std::ofstream(disk / "speaker.log") << "previous\n";
  FillUp(disk);
  return {output == Output::Shots ? disk / "shots" : disk / "speaker.log", {}};
}

Place ReadOnly(Scratch& scratch, Output output) {
  fs::create_directories(scratch / "source/shots");
  std::ofstream(scratch / "source/shots/end.png") << "previous";
  std::ofstream(scratch / "source/speaker.log") << "previous\n";
  if (!scratch.MountReadOnly(scratch / "source", "ro")) {
    return {{}, "no read-only bind mount can be made here (needs root or CAP_SYS_ADMIN)"};
  }
  const fs::path ro = scratch / "ro";
  switch (output) {
    case Output::Shots:
      return {ro / "shots", {}};
    case Output::SpeakerLog:
      return {ro / "speaker.log", {}};
    case Output::Export:
      return {ro, {}};
  }
  return {};
}

void PreviousKept(const Place& place, const LauncherRun&) {
  const fs::path previous = fs::is_directory(place.path) ? place.path / "end.png" : place.path;
  EXPECT_EQ(ReadTextFile(previous).substr(0, 8), "previous") << place.path;
  ExpectOnlyCompleteFiles(place.path.parent_path(), place.path.string());
}

void NothingMade(const Place& place, const LauncherRun&) {
  std::error_code ignored;
  EXPECT_FALSE(fs::exists(place.path, ignored)) << place.path;
}

void ExportConsistent(const Place& place, const LauncherRun&) {
  ExpectOnlyCompleteFiles(place.path, place.path.string());
  ExpectListsMatchTheFolder(place.path, place.path.string());
}

std::vector<Case> Cases() {
  const auto longName = [](Scratch& s) { return Place{s / kLongName / "x", {}}; };
  const auto unsearchable = [](Scratch& s) { return Place{s.Closed("closed") / "x", {}}; };
  const auto loop = [](Scratch& s) {
    fs::create_symlink("loop", s / "loop");
    return Place{s / "loop", {}};
  };
  const auto fifo = [](Scratch& s) {
    ::mkfifo((s / "fifo").c_str(), 0600);
    return Place{s / "fifo", {}};
  };
  const auto full = [](Output output) {
    return [output](Scratch& s) { return FullDisk(s, output); };
  };
  const auto readOnly = [](Output output) {
    return [output](Scratch& s) { return ReadOnly(s, output); };
  };
  const auto none = [](const Place&, const LauncherRun&) {};
  return {
      {"long name", longName, Output::Shots, 2, "File name too long", NothingMade},
      {"long name", longName, Output::SpeakerLog, 2, "File name too long", NothingMade},
      {"long name", longName, Output::Export, 2, "File name too long", NothingMade},
      {"unsearchable folder", unsearchable, Output::Shots, 2, "Permission denied", none, true},
      {"unsearchable folder", unsearchable, Output::SpeakerLog, 2, "Permission denied", none, true},
      {"unsearchable folder", unsearchable, Output::Export, 2, "Permission denied", none, true},
      {"symbolic link loop", loop, Output::Shots, 2, "Too many levels of symbolic links", none},
      {"symbolic link loop", loop, Output::SpeakerLog, 2, "Too many levels of symbolic links",
       none},
      {"symbolic link loop", loop, Output::Export, 2, "Too many levels of symbolic links", none},
      {"full file system", full(Output::Shots), Output::Shots, 3, "No space left on device",
       PreviousKept},
      {"full file system", full(Output::SpeakerLog), Output::SpeakerLog, 3,
       "No space left on device", PreviousKept},
      {"full file system", full(Output::Export), Output::Export, 3, "No space left on device",
       ExportConsistent},
      {"read-only bind mount", readOnly(Output::Shots), Output::Shots, 2, "Read-only file system",
       PreviousKept},
      {"read-only bind mount", readOnly(Output::SpeakerLog), Output::SpeakerLog, 2,
       "Read-only file system", PreviousKept},
      {"read-only bind mount", readOnly(Output::Export), Output::Export, 2, "Read-only file system",
       none},
      {"FIFO", fifo, Output::Shots, 2, "Not a directory", none},
      {"FIFO", fifo, Output::Export, 2, "Not a directory", none},
  };
}

TEST(BadPlaces, EachGivesItsExitCodeOneLineAndLeavesNoHalfWrittenFile) {
  std::vector<std::string> skipped;
  for (const Case& c : Cases()) {
    const std::string what = std::string(c.what) + ", " + Name(c.output);
    Scratch scratch;
    const Place place = c.make(scratch);
    if (!place.skip.empty()) {
      skipped.push_back(what + ": " + place.skip);
      continue;
    }
    std::vector<std::string> args = Arguments(c.output, place.path);
    if (c.output == Output::Export && place.path.filename() == "full") {
      args.insert(args.begin(), "--scale=4");
    }
    const Program& program = ProgramFor(c.output);
    const std::optional<LauncherRun> run =
        c.asOrdinaryUser ? LaunchAsOrdinaryUser(program, args) : Launch(program, args);
    if (!run) {
      skipped.push_back(what + ": cannot run as an ordinary user here");
      continue;
    }
    EXPECT_EQ(run->exitCode, c.exitCode) << what << "\n" << run->err;
    const std::string name = std::string(program.info.name) + ": ";
    // One line a file, each after the program's name; the first names the cause.
    EXPECT_NE(run->err.substr(0, run->err.find('\n')).find(c.message), std::string::npos)
        << what << "\n"
        << run->err;
    for (std::size_t line = 0; line < run->err.size(); line = run->err.find('\n', line) + 1) {
      EXPECT_EQ(run->err.compare(line, name.size(), name), 0) << what << "\n" << run->err;
    }
    EXPECT_EQ(run->err.back(), '\n') << what;
    c.left(place, *run);
  }
  for (const std::string& line : skipped) std::cout << "[ SKIPPED  ] " << line << '\n';
}

// A FIFO as the speaker log is written straight into, for the reader at its other end.
TEST(BadPlaces, AFifoAsTheSpeakerLogFeedsItsReader) {
  Scratch scratch;
  ASSERT_EQ(::mkfifo((scratch / "fifo").c_str(), 0600), 0);
  std::future<std::string> reader =
      std::async(std::launch::async, [&] { return ReadTextFile(scratch / "fifo"); });
  const LauncherRun run = Launch(Svga(), Arguments(Output::SpeakerLog, scratch / "fifo"));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const std::string lines = reader.get();
  ASSERT_EQ(Launch(Svga(), Arguments(Output::SpeakerLog, scratch / "file")).exitCode, 0);
  EXPECT_EQ(lines, ReadTextFile(scratch / "file"));
  EXPECT_GT(lines.size(), 1000U);
  fs::remove(scratch / "file");
  EXPECT_EQ(FilesUnder(scratch / "").size(), 0U) << "nothing beside the FIFO";
}

// A picture that cannot be written is left off the list, and so is every later one the export
// did not get to write; the export ends with exit code 3.
TEST(BadPlaces, APictureThatCannotBeWrittenIsLeftOffTheList) {
  Scratch scratch;
  ASSERT_EQ(Launch(Huepix(), Arguments(Output::Export, scratch / "first")).exitCode, 0);
  const std::optional<ProgramExport> first = ReadManifest(scratch / "first/huepix");
  ASSERT_TRUE(first);
  ASSERT_GT(first->pictures.size(), 3U);
  const std::string blocked = first->pictures[1].file;
  ASSERT_FALSE(blocked.empty());
  fs::create_directories(scratch / "export/huepix" / blocked);
  std::ofstream(scratch / "export/huepix" / blocked / "in the way") << "x";
  const LauncherRun run = Launch(Huepix(), Arguments(Output::Export, scratch / "export"));
  EXPECT_EQ(run.exitCode, 3) << run.err;
  EXPECT_NE(run.err.find(blocked + ": Is a directory\n"), std::string::npos) << run.err;
  const std::optional<ProgramExport> listed = ReadManifest(scratch / "export/huepix");
  ASSERT_TRUE(listed);
  ASSERT_FALSE(listed->pictures.empty());
  EXPECT_EQ(listed->pictures[0].file, first->pictures[0].file);
  for (const ExportedPicture& picture : listed->pictures) {
    if (picture.file.empty()) continue;  // not drawn, as the catalogue foresaw
    EXPECT_NE(picture.file, blocked);
    EXPECT_TRUE(ReadPngFile(scratch / "export/huepix" / picture.file)) << picture.file;
  }
  EXPECT_EQ(ReadTextFile(scratch / "export/index.html").find(blocked), std::string::npos);
}

// Pictures that no list would name are not left behind: a later export could not know to
// remove them.
TEST(BadPlaces, PicturesWhoseListCannotBeWrittenAreRemoved) {
  Scratch scratch;
  fs::create_directories(scratch / "export/huepix/pictures.tsv");
  std::ofstream(scratch / "export/huepix/pictures.tsv/in the way") << "x";
  const LauncherRun run = Launch(Huepix(), Arguments(Output::Export, scratch / "export"));
  EXPECT_EQ(run.exitCode, 3) << run.err;
  EXPECT_EQ(run.err.rfind("huepix: cannot write ", 0), 0U) << run.err;
  EXPECT_NE(run.err.find("pictures.tsv: Is a directory\n"), std::string::npos) << run.err;
  EXPECT_EQ(FilesUnder(scratch / "export/huepix"),
            std::vector<fs::path>{scratch / "export/huepix/pictures.tsv/in the way"});
  EXPECT_EQ(ReadTextFile(scratch / "export/index.html").find("huepix/"), std::string::npos);
}

// A symbolic link loop inside the export folder is left off the contact sheet.
TEST(BadPlaces, ALinkLoopInsideTheExportFolderIsLeftOut) {
  Scratch scratch;
  fs::create_directories(scratch / "export");
  fs::create_symlink("loop", scratch / "export/loop");
  const LauncherRun run = Launch(Huepix(), Arguments(Output::Export, scratch / "export"));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(fs::exists(scratch / "export/index.html"));
  ExpectListsMatchTheFolder(scratch / "export", "loop inside");
}

}  // namespace
}  // namespace exporter::testing
