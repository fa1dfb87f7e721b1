// kernel_fuzz: the differential check of the kernel (DifferentialRun.h) on new random seeds.
//
//   kernel_fuzz [--seconds=N] [--calls=N]   seeds from a random start for N seconds (default 60)
//   kernel_fuzz --seed=S [--calls=N]        that seed only, to see a reported difference again
//   kernel_fuzz --seed=S --isolate          the same, each run in a child process, so that a
//                                           crash is shrunk like a difference (POSIX only)
//
// Prints each difference with its seed and the calls shrunk to those that still show it, and
// exits 1 when there was one. A crash prints the seed it happened in.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>

#if defined(__unix__)
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "platform/kernel/tests/DifferentialRun.h"

namespace {

// The seed in progress as a line, ready for the crash handler to write.
char crashLine[64] = "crashed before the first seed\n";

extern "C" void OnCrash(int signal) {
#if defined(__unix__)
  std::size_t length = 0;
  while (crashLine[length] != '\0') ++length;
  [[maybe_unused]] const ssize_t written = ::write(2, crashLine, length);
#endif
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

#if defined(__unix__)
// Whether the calls show a difference or crash, run in a child process.
bool FailsInChild(std::span<const kernel::testing::Call> calls) {
  const pid_t child = ::fork();
  if (child == 0) {
    std::signal(SIGSEGV, SIG_DFL);
    std::signal(SIGABRT, SIG_DFL);
    std::signal(SIGFPE, SIG_DFL);
    ::_exit(kernel::testing::RunDifferential(calls) ? 1 : 0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return !WIFEXITED(status) || WEXITSTATUS(status) != 0;
}

// The seed's calls shrunk to those that still fail in a child, a crash counting as failing.
std::optional<std::string> CheckSeedIsolated(std::uint64_t seed, std::size_t count) {
  using namespace kernel::testing;
  const std::vector<Call> calls = RandomCalls(seed, count);
  if (!FailsInChild(calls)) return std::nullopt;
  const std::vector<Call> shrunk = Shrink(calls, FailsInChild);
  return "seed " + std::to_string(seed) + " fails or crashes; shrunk to " +
         std::to_string(shrunk.size()) + " calls:\n" + ListCalls(shrunk);
}
#endif

std::optional<std::string> Option(int argc, char** argv, std::string_view name) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.substr(0, name.size()) == name && arg.size() > name.size() && arg[name.size()] == '=')
      return std::string(arg.substr(name.size() + 1));
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.substr(0, 10) != "--seconds=" && arg.substr(0, 8) != "--calls=" &&
        arg.substr(0, 7) != "--seed=" && arg != "--isolate") {
      std::fprintf(stderr, "usage: kernel_fuzz [--seconds=N | --seed=S [--isolate]] [--calls=N]\n");
      return 2;
    }
  }
  const std::size_t calls = std::stoul(Option(argc, argv, "--calls").value_or("100"));
  const double seconds = std::stod(Option(argc, argv, "--seconds").value_or("60"));
  const std::optional<std::string> only = Option(argc, argv, "--seed");
  bool isolate = false;
  for (int i = 1; i < argc; ++i) isolate |= std::string_view(argv[i]) == "--isolate";
  std::signal(SIGSEGV, OnCrash);
  std::signal(SIGABRT, OnCrash);
  std::signal(SIGFPE, OnCrash);

  const std::uint64_t first = only ? std::stoull(*only) : std::random_device{}();
  const auto start = std::chrono::steady_clock::now();
  std::uint64_t seed = first;
  std::uint64_t sequences = 0;
  bool failed = false;
  do {
    std::snprintf(crashLine, sizeof crashLine, "crashed in seed %llu\n",
                  static_cast<unsigned long long>(seed));
    std::optional<std::string> report;
#if defined(__unix__)
    if (isolate) report = CheckSeedIsolated(seed, calls);
#endif
    if (!isolate) report = kernel::testing::CheckSeed(seed, calls);
    if (report) {
      std::fputs(report->c_str(), stdout);
      std::fflush(stdout);
      failed = true;
    }
    ++seed;
    ++sequences;
  } while (!only &&
           std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() <
               seconds);
  std::printf("seeds %llu to %llu: %llu sequences of %zu calls, %s\n",
              static_cast<unsigned long long>(first), static_cast<unsigned long long>(seed - 1),
              static_cast<unsigned long long>(sequences), calls,
              failed ? "differences above" : "no difference");
  return failed ? 1 : 0;
}
