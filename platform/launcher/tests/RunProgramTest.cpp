#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <sstream>

#include "platform/host/testing/TempFolder.h"
#include "platform/launcher/RunProgram.h"

// POSIX leaves this declaration to the program; StartDemo passes it on so that the child gets the
// test's environment.
extern char** environ;

namespace launcher {
namespace {

constexpr ProgramInfo kInfo{"demo", "Usage: demo [host options]\nA demo program.\n"};

struct Outcome {
  int exitCode;
  std::string out;
  std::string err;
};

Outcome Launch(std::vector<std::string> args, const launcher::ProgramBody& body) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = RunProgram(args, kInfo, body, out, err);
  return {code, out.str(), err.str()};
}

// Opens 640 x 480 in 16 colours and, if that fails, writes its failure line and ends with 1.
void OpensGraphics(kernel::Kernel& kernel, console::Console& console) {
  kernel.InstallUserDriver("OAK16", [] { return std::int16_t{4}; });
  kernel.RegisterBGIdriver(kernel::Oak16Driver());
  // Driver number 0 asks InitGraph to detect, so the mode comes from the function installed above,
  // which answers 4.
  std::int16_t driver = 0;
  std::int16_t mode = 0;
  kernel.InitGraph(driver, mode, "");
  if (const int result = kernel.GraphResult(); result != 0) {
    console.WriteText("failed: " + kernel.GraphErrorMsg(result));
    console.EndLine();
    console.ExitProgram(1);
  }
  // A run that gets this far needs a key, which the tests supply with --keys=a.
  console.ReadKeyByte();
}

long Lines(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

TEST(RunProgram, MalformedCommandLinesGiveOneLineOnStderrAndExitCode2) {
  // The last case has a newline inside the argument: echoed raw, it would make the error text two
  // lines and fail the count below.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--pace=0"}, {"--display=x"}, {"--keys=alt+b"}, {"--pace=1\n2"}}) {
    bool ran = false;
    const Outcome outcome = Launch(args, [&](kernel::Kernel&, console::Console&) { ran = true; });
    EXPECT_EQ(outcome.exitCode, 2) << args[0];
    EXPECT_FALSE(ran);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(Lines(outcome.err), 1) << outcome.err;
    // A search backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(outcome.err.rfind("demo: ", 0), 0u) << outcome.err;
  }
}

// The free-format size is the display's: --size goes only with a run or an export without one.
TEST(RunProgram, SizeIsRefusedOnADisplay) {
  // The last case shows that --headless, which alone accepts --size, doesn't rescue it once
  // --list-modes is there.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--size=1920x1080"},
        {"--size=1920x1080", "--window"},
        {"--size=1920x1080", "--list-modes"},
        {"--size=1920x1080", "--headless", "--list-modes"}}) {
    bool ran = false;
    const Outcome outcome = Launch(args, [&](kernel::Kernel&, console::Console&) { ran = true; });
    EXPECT_EQ(outcome.exitCode, 2) << args.back();
    EXPECT_FALSE(ran);
    EXPECT_NE(outcome.err.find("--size"), std::string::npos) << outcome.err;
    EXPECT_EQ(Lines(outcome.err), 1) << outcome.err;
  }
  bool ran = false;
  EXPECT_EQ(Launch({"--size=1920x1080", "--headless"},
                   [&](kernel::Kernel&, console::Console&) { ran = true; })
                .exitCode,
            0);
  EXPECT_TRUE(ran);
}

TEST(RunProgram, HelpAndVersion) {
  const launcher::ProgramBody nothing = [](kernel::Kernel&, console::Console&) {};
  const Outcome help = Launch({"--help", "4"}, nothing);
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.out.rfind("Usage: demo", 0), 0u);
  EXPECT_NE(help.out.find("A demo program."), std::string::npos);
  EXPECT_EQ(Launch({"--version"}, nothing).out, "demo 1.0.0\n");
}

TEST(RunProgram, WithoutADisplayGraphicsFailAndTheLauncherSaysWhy) {
  // Exit code 1 and the text on `out` are the body's own; the launcher adds only the line on `err`
  // that names --headless.
  const Outcome outcome = Launch({"--keys=a"}, OpensGraphics);
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_EQ(outcome.out, "failed: Graphics hardware not detected\n");
  EXPECT_EQ(Lines(outcome.err), 1);
  EXPECT_NE(outcome.err.find("--headless"), std::string::npos) << outcome.err;

  const Outcome textOnly = Launch({"x"}, [](kernel::Kernel&, console::Console& console) {
    console.WriteText("only text");
    console.EndLine();
  });
  EXPECT_EQ(textOnly.exitCode, 0);
  EXPECT_EQ(textOnly.out, "only text\n");
  EXPECT_EQ(textOnly.err, "") << "nothing to complain about without graphics";
}

TEST(RunProgram, HeadlessRunsShowGraphics) {
  const Outcome outcome = Launch({"--headless", "--keys=a"}, OpensGraphics);
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.err, "");
}

// Files for a demo's standard streams; -1: stdin and stderr the test's, stdout a pipe.
struct DemoFiles {
  int in = -1;
  int out = -1;
  int err = -1;
};

// Starts host_demo on `files` (the read end of its stdout pipe put in `output`), in the emulator
// of a cross build; returns its process id.
pid_t StartDemo(const std::vector<std::string>& args, int& output, DemoFiles files = {}) {
  int pipeEnds[2] = {-1, -1};
  if (files.out < 0) {
    EXPECT_EQ(pipe(pipeEnds), 0);
    files.out = pipeEnds[1];
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, files.out, STDOUT_FILENO);
  if (pipeEnds[0] >= 0) posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  if (files.in >= 0) posix_spawn_file_actions_adddup2(&actions, files.in, STDIN_FILENO);
  if (files.err >= 0) posix_spawn_file_actions_adddup2(&actions, files.err, STDERR_FILENO);
  std::vector<std::string> words;
  std::istringstream emulator(HOST_DEMO_EMULATOR);
  for (std::string word; emulator >> word;) words.push_back(word);
  words.push_back(HOST_DEMO_PATH);
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  EXPECT_EQ(posix_spawnp(&pid, words.front().c_str(), &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  if (pipeEnds[1] >= 0) close(pipeEnds[1]);
  output = pipeEnds[0];
  return pid;
}

// The exit code, or minus the signal that ended the process.
int ExitCodeOf(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// Every signal that ends a run ends it cleanly: the end shot written, no temporary file left.
// SIGINT and SIGTERM give their exit codes; the others end the process by the signal itself
// once the run is over, so a shell sees 128 + the signal as without the handlers.
TEST(RunProgram, StopSignalsEndARunningProgramCleanly) {
  const std::pair<int, int> cases[] = {
      {SIGTERM, 143},      {SIGINT, 130},       {SIGHUP, -SIGHUP},  {SIGUSR1, -SIGUSR1},
      {SIGALRM, -SIGALRM}, {SIGQUIT, -SIGQUIT}, {SIGPIPE, -SIGPIPE}};
  for (const auto& [signal, code] : cases) {
    const host::testing::TempFolder folder;
    int output = -1;
    const pid_t pid = StartDemo(
        {"--headless", "--keys=r wait=999999999 Esc", "--shots=" + folder.Path().string()}, output);
    char first = 0;
    ASSERT_EQ(read(output, &first, 1), 1) << "the demo's first line shows it is running";
    kill(pid, signal);
    EXPECT_EQ(ExitCodeOf(pid), code) << strsignal(signal);
    close(output);
    EXPECT_TRUE(std::filesystem::exists(folder / "end.png")) << strsignal(signal);
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
      EXPECT_NE(entry.path().extension(), ".tmp") << strsignal(signal) << ": " << entry.path();
    }
  }
}

// What stdout cannot take ends with a message and exit code 2, --help and --version included.
TEST(RunProgram, AWriteErrorOnStdoutIsReported) {
  for (const char* option : {"--help", "--version"}) {
    const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    int errorEnds[2];
    ASSERT_EQ(pipe(errorEnds), 0);
    int unused = -1;
    const pid_t pid = StartDemo({option}, unused, {.out = full, .err = errorEnds[1]});
    close(full);
    close(errorEnds[1]);
    std::string message;
    char buffer[256];
    for (ssize_t got; (got = read(errorEnds[0], buffer, sizeof buffer)) > 0;) {
      message.append(buffer, static_cast<std::size_t>(got));
    }
    close(errorEnds[0]);
    EXPECT_EQ(ExitCodeOf(pid), 2) << option;
    EXPECT_EQ(message, "host_demo: write error on stdout: No space left on device\n") << option;
  }
}

// --keys-file=- takes the script from standard input.
TEST(RunProgram, AKeysFileOfDashIsStandardInput) {
  int input[2];
  ASSERT_EQ(pipe2(input, O_CLOEXEC), 0);  // the demo must not hold the write end
  int output = -1;
  const pid_t pid = StartDemo({"--headless", "--keys-file=-"}, output, {.in = input[0]});
  close(input[0]);
  const std::string script = "t\nEsc\n";
  EXPECT_EQ(write(input[1], script.data(), script.size()), static_cast<ssize_t>(script.size()));
  close(input[1]);
  std::string out;
  char buffer[256];
  for (ssize_t got; (got = read(output, buffer, sizeof buffer)) > 0;) {
    out.append(buffer, static_cast<std::size_t>(got));
  }
  close(output);
  EXPECT_EQ(ExitCodeOf(pid), 0);
  EXPECT_NE(out.find("host demo: bye"), std::string::npos) << out;
}

TEST(RunProgram, AProcessWithABadOptionExitsWith2) {
  int output = -1;
  const pid_t pid = StartDemo({"--pace=abc"}, output);
  EXPECT_EQ(ExitCodeOf(pid), 2);
  close(output);
}

}  // namespace
}  // namespace launcher
