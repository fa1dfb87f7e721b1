#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/tests/xorg/DummyXorg.h"

// A program and its command words, and its window's title.
struct BenchProgram {
  const char* program;
  std::vector<std::string> words;
  const char* title;
};

// A program of a bench, full screen on an X server of its own with the dummy video driver, as at
// the bench: the program of this build or of TARVO_BENCH_PROGRAMS's (xvfb::ProgramToBench),
// its stderr in `log`, stopped with SIGTERM at the end.
struct DummyXorgRun {
  ~DummyXorgRun();

  std::unique_ptr<sdl::xorg::DummyXorg> server;
  sdl::xvfb::Child child;
  std::filesystem::path log;
};

// Starts the program with `env` added to the environment, its files in `folder`, and waits for
// its window. Nothing, and the bench row skipped with the reason, when the server or the window
// does not come.
std::unique_ptr<DummyXorgRun> StartOnDummyXorg(benchmark::State& state,
                                               const std::filesystem::path& folder,
                                               const BenchProgram& program,
                                               const std::map<std::string, std::string>& env);
