/*
 * Checks that a key script read step by step from a file means the same as that text parsed
 * inline, and that a faulty script is refused on opening. The two StepsOf overloads reduce either
 * form to pairs of pause and tokens, so that the results can be compared directly. The trailing
 * pause belongs to no step and is compared separately, after the file's steps have been consumed.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "platform/host/KeyScriptFile.h"
#include "platform/host/testing/TempFolder.h"

namespace host {
namespace {

using testing::TempFolder;

// Every step of a script read from a file, with its pause and its keys' tokens.
std::vector<std::pair<std::int64_t, std::string>> StepsOf(KeyScriptFile& file) {
  std::vector<std::pair<std::int64_t, std::string>> steps;
  // Next only tells whether a step is left; Take hands it over and moves on, so reading uses up
  // the file's script.
  while (file.Next() != nullptr) {
    const ScriptStep step = file.Take();
    std::string tokens;
    for (const ScriptKey& key : step.keys) tokens += (tokens.empty() ? "" : "&") + key.token;
    steps.emplace_back(step.pauseMicros, tokens);
  }
  return steps;
}

std::vector<std::pair<std::int64_t, std::string>> StepsOf(const KeyScript& script) {
  std::vector<std::pair<std::int64_t, std::string>> steps;
  for (const ScriptStep& step : script.steps) {
    std::string tokens;
    for (const ScriptKey& key : step.keys) tokens += (tokens.empty() ? "" : "&") + key.token;
    steps.emplace_back(step.pauseMicros, tokens);
  }
  return steps;
}

TEST(KeyScriptFile, AFileGivesTheStepsOfTheSameTextGivenInline) {
  TempFolder folder;
  // The texts vary the separators (tabs, blank lines, CRLF), add up pauses, end with a pause and
  // no key, hold nothing but blanks, and use & itself as a key beside its role as joiner.
  for (const std::string text : {"a", "F2 wait=500 Esc", "\n\na&F2\n\twait=1 wait=2\r\nb wait=30\n",
                                 "  ", "wait=7", "a&& &&b Alt+X\n-\n@"}) {
    std::ofstream(folder / "keys", std::ios::binary | std::ios::trunc) << text;
    std::string error;
    const std::unique_ptr<KeyScriptFile> file = KeyScriptFile::Open(folder / "keys", error);
    ASSERT_TRUE(file) << text << ": " << error;
    const std::optional<KeyScript> inline_ = ParseKeyScript(text, error);
    ASSERT_TRUE(inline_);
    EXPECT_EQ(StepsOf(*file), StepsOf(*inline_)) << text;
    EXPECT_EQ(file->TrailingPauseMicros(), inline_->trailingPauseMicros) << text;
  }
}

TEST(KeyScriptFile, AMalformedWordIsRefusedWithItsLine) {
  TempFolder folder;
  const std::pair<std::string, std::string> cases[] = {
      {"F13", "keys, line 1: unknown key 'F13'"},
      {"a\n\nb wait=x\n", "keys, line 3: malformed pause 'wait=x'"},
      {"a\nb&\n", "keys, line 2: "},
  };
  for (const auto& [text, reason] : cases) {
    std::ofstream(folder / "keys", std::ios::trunc) << text;
    std::string error;
    EXPECT_FALSE(KeyScriptFile::Open(folder / "keys", error)) << text;
    EXPECT_NE(error.find(reason), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
  std::string error;
  EXPECT_FALSE(KeyScriptFile::Open(folder / "missing", error));
  EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}

#ifndef _WIN32  // a pipe named by its descriptor
// A pipe cannot be read twice: its script is kept while it is checked, then read from there.
TEST(KeyScriptFile, AScriptFromAPipeIsReadAfterItsCheck) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  std::thread writer([&] {
    const std::string text = "a wait=5 F2\nEsc wait=3";
    EXPECT_EQ(write(ends[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    // Closing the write end gives the reader its end of file; while it stays open, Open would go
    // on waiting for more script.
    close(ends[1]);
  });
  std::string error;
  const std::unique_ptr<KeyScriptFile> file =
      KeyScriptFile::Open("/dev/fd/" + std::to_string(ends[0]), error);
  writer.join();
  close(ends[0]);
  ASSERT_TRUE(file) << error;
  // Pauses are in microseconds: a key without a wait gets 1000, wait=5 before F2 gives 5000, and
  // the final wait=3 becomes the trailing 3000.
  const std::vector<std::pair<std::int64_t, std::string>> expected = {
      {1000, "a"}, {5000, "F2"}, {1000, "Esc"}};
  EXPECT_EQ(StepsOf(*file), expected);
  EXPECT_EQ(file->TrailingPauseMicros(), 3000);
}
#endif

}  // namespace
}  // namespace host
