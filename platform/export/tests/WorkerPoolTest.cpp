// The worker pool, and exports on several workers against one: the same files, and after a stop
// signal or a file that cannot be written a list that holds exactly the files written.
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/export/ExportPictures.h"
#include "platform/export/WorkerPool.h"
#include "platform/export/tests/ProgramExports.h"
#include "platform/host/StopSignal.h"
#include "platform/host/testing/TempFolder.h"

namespace exporter::testing {
namespace {

namespace fs = std::filesystem;
using host::testing::TempFolder;

TEST(WorkerPool, HandsBackEachJobsResultOrFailureAndRunsEveryJobHandedIn) {
  for (const int workers : {1, 2, 4}) {
    SCOPED_TRACE(workers);
    std::atomic<int> ran = 0;
    std::vector<std::future<int>> results;
    {
      WorkerPool pool(workers);
      for (int job = 0; job < 40; ++job) {
        results.push_back(pool.Submit([&ran, job] {
          ++ran;
          if (job == 7 || job == 23) throw std::runtime_error("job " + std::to_string(job));
          return job * job;
        }));
      }
      EXPECT_EQ(results[39].get(), 39 * 39);
    }  // the rest run to their end before the pool is gone
    EXPECT_EQ(ran, 40);
    for (int job = 0; job < 39; ++job) {
      try {
        EXPECT_EQ(results[job].get(), job * job);
        EXPECT_TRUE(job != 7 && job != 23) << job << " did not throw";
      } catch (const std::runtime_error& error) {
        EXPECT_EQ(error.what(), "job " + std::to_string(job));
      }
    }
  }
}

struct Exported {
  int exitCode = 0;
  std::string err;
};

Exported ExportOn(int workers, const Program& program, std::vector<std::string> words,
                  const fs::path& folder) {
  ExportSetup setup;
  setup.program = std::string(program.info.name);
  setup.words = std::move(words);
  setup.folder = folder;
  setup.quiet = true;
  setup.workers = workers;
  std::ostringstream err;
  const int exitCode = ExportPictures(setup, program.info.catalogue, program.body, err);
  return {exitCode, err.str()};
}

std::map<std::string, std::string> FilesIn(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[fs::relative(entry.path(), folder).string()] =
        std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

// The PNG files in the program's folder, and the files its list names.
std::set<std::string> PngFilesIn(const fs::path& folder) {
  std::set<std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".png") {
      files.insert(entry.path().filename().string());
    }
  }
  return files;
}
std::vector<std::string> ListedFiles(const fs::path& folder) {
  const std::optional<ProgramExport> exported = ReadManifest(folder);
  if (!exported) {
    ADD_FAILURE() << "no list in " << folder;
    return {};
  }
  std::vector<std::string> files;
  for (const ExportedPicture& picture : exported->pictures) {
    if (!picture.file.empty()) files.push_back(picture.file);
  }
  return files;
}

// A catalogue that says a picture is drawn larger than the program draws it.
std::vector<CataloguePicture> OneWrongSize(std::span<const std::string>, host::PictureSize) {
  return {{"start", "menu", ScreenKind::Graphics, {{"", 320, 200}}},
          {"f1", "help", ScreenKind::Graphics, {{"F1", 640, 480}}},
          {"f3", "colour-chart", ScreenKind::Graphics, {{"F3", 320, 200}}}};
}

TEST(WorkerPool, ByDefaultOneWorkerForEachCoreTheProcessMayRunOnAndAtLeastTwo) {
  cpu_set_t before;
  ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
  std::vector<int> cores;
  for (int core = 0; core < CPU_SETSIZE; ++core) {
    if (CPU_ISSET(core, &before)) cores.push_back(core);
  }
  for (const std::size_t allowed : {std::size_t{1}, std::size_t{3}}) {
    if (allowed > cores.size()) continue;
    cpu_set_t set;
    CPU_ZERO(&set);
    for (std::size_t n = 0; n < allowed; ++n) CPU_SET(cores[n], &set);
    ASSERT_EQ(sched_setaffinity(0, sizeof set, &set), 0);
    EXPECT_EQ(exporter::WorkerPool::DefaultWorkers(), std::max(2, static_cast<int>(allowed)))
        << "on " << allowed << " of " << cores.size() << " cores";
  }
  ASSERT_EQ(sched_setaffinity(0, sizeof before, &before), 0);
}

TEST(ExportOnWorkers, FourWorkersWriteTheSameFilesAndMessagesAsOne) {
  const Program wrongSize{{"huepix", "", OneWrongSize}, Huepix().body};
  struct Case {
    const Program& program;
    std::vector<std::string> words;
    int exitCode;
  };
  // Every picture written; pictures the command line rules out; one not drawn as catalogued.
  const Case cases[] = {{Svga(), {"4", "5", "6", "7"}, 0},
                        {Huepix(), {"1", "66"}, 0},
                        {wrongSize, {"1"}, kExitNotAsCatalogued}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words.front());
    std::map<std::string, std::string> written[2];
    std::string messages[2];
    for (const int workers : {1, 4}) {
      const TempFolder folder;
      const Exported run = ExportOn(workers, c.program, c.words, folder.Path());
      EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
      written[workers == 4] = FilesIn(folder.Path());
      messages[workers == 4] = run.err;
    }
    EXPECT_GT(written[0].size(), 3U);
    EXPECT_TRUE(written[0] == written[1]) << "names or bytes differ";
    EXPECT_EQ(messages[0], messages[1]);
  }
}

std::atomic<int> runs = 0;

// 80 start pictures; the fifth run to start raises SIGINT.
std::vector<CataloguePicture> EightyStarts(std::span<const std::string>, host::PictureSize) {
  std::vector<CataloguePicture> pictures;
  for (int i = 0; i < 80; ++i) {
    pictures.push_back(
        {"start", "menu-" + std::to_string(i), ScreenKind::Graphics, {{"", 320, 200}}});
  }
  return pictures;
}

// A signal stops the export with exit code 130. On one worker the list holds the pictures
// before the one drawn when it came; on four those of the pictures out at the time that were
// written too, whichever they are, and no more are handed out.
TEST(ExportOnWorkers, ASignalStopsTheExportWithWhatWasWrittenListed) {
  const host::ScopedStopSignalHandlers handlers;
  const Program stopping{{"huepix", "", EightyStarts},
                         [](kernel::Kernel& kernel, console::Console& console) {
                           if (++runs == 5) ::raise(SIGINT);
                           Huepix().body(kernel, console);
                         }};
  for (const int workers : {1, 4}) {
    SCOPED_TRACE(workers);
    host::ClearStopSignal();
    runs = 0;
    const TempFolder folder;
    const Exported run = ExportOn(workers, stopping, {"1"}, folder.Path());
    host::ClearStopSignal();
    EXPECT_EQ(run.exitCode, 130) << run.err;
    const std::vector<std::string> listed = ListedFiles(folder / "huepix");
    EXPECT_EQ(std::set(listed.begin(), listed.end()), PngFilesIn(folder / "huepix"));
    EXPECT_TRUE(fs::exists(folder / "index.html"));
    if (workers == 1) {
      EXPECT_EQ(listed, (std::vector<std::string>{
                            "00-start-menu-0-320x200.png", "01-start-menu-1-320x200.png",
                            "02-start-menu-2-320x200.png", "03-start-menu-3-320x200.png"}));
      EXPECT_EQ(runs, 5);
    } else {
      EXPECT_LT(runs, 80);
    }
  }
}

// A file that cannot be written stops the export with exit code 3; the list holds the files
// that were written, on one worker those before it.
TEST(ExportOnWorkers, AFileThatCannotBeWrittenStopsTheExportWithWhatWasWrittenListed) {
  const TempFolder first;
  ASSERT_EQ(ExportOn(1, Huepix(), {"1", "2"}, first.Path()).exitCode, 0);
  const std::vector<std::string> all = ListedFiles(first / "huepix");
  ASSERT_GT(all.size(), 6U);
  const std::string& blocked = all[3];
  for (const int workers : {1, 4}) {
    SCOPED_TRACE(workers);
    const TempFolder folder;
    fs::create_directories(folder / "huepix" / blocked);
    std::ofstream(folder / "huepix" / blocked / "in the way") << "x";
    const Exported run = ExportOn(workers, Huepix(), {"1", "2"}, folder.Path());
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_NE(run.err.find(blocked + ": Is a directory\n"), std::string::npos) << run.err;
    const std::vector<std::string> listed = ListedFiles(folder / "huepix");
    EXPECT_EQ(std::set(listed.begin(), listed.end()), PngFilesIn(folder / "huepix"));
    EXPECT_EQ(std::find(listed.begin(), listed.end(), blocked), listed.end());
    if (workers == 1) {
      EXPECT_EQ(listed, std::vector(all.begin(), all.begin() + 3));
    }
  }
}

}  // namespace
}  // namespace exporter::testing
