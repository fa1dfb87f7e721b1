/*
 * Starts a private X server, then the program on it, and hands both over as one object whose
 * destructor ends the program while the server still exists.
 */
#include "bench/sdl/DummyXorgRun.h"

#include <signal.h>

namespace {

using namespace std::chrono_literals;

}  // namespace

DummyXorgRun::~DummyXorgRun() {
  // A pid of 0 would make kill signal the bench's own process group, and -1 every process it may
  // signal.
  if (child.pid <= 0) return;
  kill(child.pid, SIGTERM);
  sdl::xvfb::WaitForExit(child, 10s);
}

std::unique_ptr<DummyXorgRun> StartOnDummyXorg(benchmark::State& state,
                                               const std::filesystem::path& folder,
                                               const BenchProgram& program,
                                               const std::map<std::string, std::string>& env) {
  auto run = std::make_unique<DummyXorgRun>();
  run->server = std::make_unique<sdl::xorg::DummyXorg>(folder, sdl::xorg::DummyXorg::Setup{});
  if (!run->server->Error().empty()) {
    state.SkipWithError(run->server->Error().c_str());
    return nullptr;
  }
  std::vector<std::string> argv = {sdl::xvfb::ProgramToBench(program.program)};
  argv.insert(argv.end(), program.words.begin(), program.words.end());
  std::map<std::string, std::string> all = {{"DISPLAY", run->server->DisplayName()},
                                            {"SDL_AUDIODRIVER", "dummy"}};
  // insert keeps keys already present, so `env` cannot replace DISPLAY or SDL_AUDIODRIVER.
  all.insert(env.begin(), env.end());
  run->log = folder / "run.err";
  run->child = sdl::xvfb::Spawn(argv, all, folder / "run.out", run->log);
  if (!run->server->WaitForWindow(program.title, 10s)) {
    state.SkipWithError("no window");
    // Dropping `run` here also stops the program already spawned.
    return nullptr;
  }
  return run;
}
