/*
 * Carries one program run from opening its output files to the finished record. The files come
 * first, so a failure there returns before a console or a kernel exists. The body's exceptions
 * then become an exit code, and the speaker log and end shot are completed after a normal return,
 * a ProgramExit or a HostError alike.
 */
#include "platform/launcher/run/ProgramRun.h"

#include <memory>
#include <optional>

#include "platform/console/Console.h"
#include "platform/console/ProgramExit.h"
#include "platform/host/HostError.h"
#include "platform/host/ShotWriter.h"
#include "platform/host/SpeakerLog.h"
#include "platform/host/StopSignal.h"

namespace launcher {

RunRecord RunProgramOn(const host::HostOptions& options, const std::vector<std::string>& words,
                       host::Screen& screen, host::Host& host, const ProgramBody& body,
                       const KernelFactory& makeKernel, std::ostream& errors) {
  RunRecord record;
  std::optional<host::ShotWriter> shots;
  std::optional<host::SpeakerLog> speakerLog;
  try {
    if (options.shots) shots.emplace(*options.shots);
    if (options.speakerLog) speakerLog.emplace(*options.speakerLog);
  } catch (const host::HostError& error) {
    errors << error.what() << '\n';
    record.exitCode = kExitBadCommandLine;
    return record;
  }

  console::ConsoleSetup setup;
  setup.words = words;
  setup.script = options.keys;
  setup.pace = options.pace;
  // The console gets plain pointers into the optionals above; declared earlier, they are destroyed
  // after it.
  setup.shots = shots ? &*shots : nullptr;
  setup.speakerLog = speakerLog ? &*speakerLog : nullptr;
  console::Console console(screen, host, std::move(setup));
  std::unique_ptr<kernel::Kernel> kernel =
      makeKernel ? makeKernel(screen, host) : std::make_unique<kernel::Kernel>(screen, host);

  const auto noteFailure = [&](const host::HostError& error) {
    errors << error.what() << '\n';
    record.exitCode = kExitHostFailure;
  };
  try {
    body(*kernel, console);
  } catch (const console::ProgramExit& exit) {
    record.exitCode = exit.code;
  } catch (const host::HostError& error) {
    noteFailure(error);
  }
  // A stop signal outranks the body's own code but not a host failure: ExitProgram(1) with SIGTERM
  // pending gives 143, while kExitHostFailure stays 3.
  if (const int stop = host::PendingStopCode(); stop != 0 && record.exitCode != kExitHostFailure) {
    record.exitCode = stop;
  }

  try {
    console.SpeakerOff();
    if (speakerLog) speakerLog->Finish();
  } catch (const host::HostError& error) {
    noteFailure(error);
  }
  // Has its own try block so that a speaker log that fails to finish does not cost the run its end
  // shot.
  try {
    if (shots) shots->WriteEndShot(screen);
  } catch (const host::HostError& error) {
    noteFailure(error);
  }
  record.endMicros = host.NowMicros();
  record.typedKeys = console.TypedKeyCount();
  return record;
}

}  // namespace launcher
