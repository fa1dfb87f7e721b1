#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/export/ExportPictures.h"
#include "platform/export/WorkerPool.h"
#include "platform/export/tests/ProgramExports.h"
#include "platform/host/testing/TempFolder.h"

namespace exporter::testing {
namespace {

TEST(WorkerPool, RunsEveryJobAndRethrowsTheFirstFailureInSubmissionOrder) {
  for (const int workers : {1, 2, 4}) {
    SCOPED_TRACE(workers);
    WorkerPool pool(workers, 3);
    std::atomic<int> ran = 0;
    for (int job = 0; job < 40; ++job) {
      pool.Submit([&ran, job] {
        ++ran;
        if (job == 7 || job == 23) throw std::runtime_error("job " + std::to_string(job));
      });
    }
    try {
      pool.Finish();
      ADD_FAILURE() << "no failure rethrown";
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), "job 7");
    }
    EXPECT_EQ(ran, 40);
    EXPECT_TRUE(!pool.Failed()) << "Finish hands the failure on once";
  }
}

std::map<std::string, std::string> FilesIn(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[std::filesystem::relative(entry.path(), folder).string()] =
        std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

TEST(WorkerPool, AnExportOnFourWorkersWritesTheSameFilesAsOnOne) {
  std::map<std::string, std::string> written[2];
  int index = 0;
  for (const int workers : {1, 4}) {
    const host::testing::TempFolder folder;
    ExportSetup setup;
    setup.program = "svga";
    setup.words = {"4", "5", "6", "7"};
    setup.folder = folder.Path();
    setup.quiet = true;
    setup.workers = workers;
    std::ostringstream err;
    ASSERT_EQ(ExportPictures(setup, Svga().info.catalogue, Svga().body, err), 0) << err.str();
    written[index++] = FilesIn(folder.Path());
  }
  EXPECT_GT(written[0].size(), 30U);
  EXPECT_TRUE(written[0] == written[1]) << "names or bytes differ";
}

}  // namespace
}  // namespace exporter::testing
