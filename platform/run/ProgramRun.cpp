/*
 * Takes one program run from the checks of its file options to the finished record. Files that are
 * refused or cannot be opened end it before the console and kernel exist, with endMicros and
 * typedKeys still 0. After that the body runs, its exceptions become an exit code, and the speaker
 * log and end shot are completed after a normal return, a ProgramExit or a HostError alike.
 * Messages pass through one FileMessages object, which drops an immediate repeat.
 */
#include "platform/run/ProgramRun.h"

#include <memory>
#include <optional>
#include <string>

#include "platform/console/Console.h"
#include "platform/console/ProgramExit.h"
#include "platform/host/HostError.h"
#include "platform/host/KeyScriptFile.h"
#include "platform/host/PrintableText.h"
#include "platform/host/ShotWriter.h"
#include "platform/host/SpeakerLog.h"
#include "platform/host/StopSignal.h"

namespace launcher {

namespace {

// Writes each problem of the host's own files once, as one line after the program's name.
class FileMessages {
 public:
  FileMessages(std::ostream& errors, std::string_view program)
      : errors_(errors), program_(program) {}
  void Report(const std::string& message) {
    // Compares with the last message only: a log that fails in the body and again in Finish with
    // the same text gives one line.
    if (message == last_) return;
    last_ = message;
    errors_ << program_ << ": " << message << '\n';
  }

 private:
  std::ostream& errors_;
  // A view, so the caller's name must outlive this object, as the stream must.
  std::string_view program_;
  std::string last_;
};

}  // namespace

RunRecord RunProgramOn(const host::HostOptions& options, const std::vector<std::string>& words,
                       host::Screen& screen, host::Host& host, const ProgramBody& body,
                       const KernelFactory& makeKernel, std::ostream& errors,
                       std::string_view program) {
  RunRecord record;
  FileMessages messages(errors, program);
  // Checked before the writers are made, so that a refusal neither creates the shot folder nor
  // overwrites an earlier shot through the log.
  if (options.shots && options.speakerLog &&
      host::ShotWriter::MayWrite(*options.shots, *options.speakerLog)) {
    messages.Report("the speaker log " + host::PrintableText(options.speakerLog->string()) +
                    " would be a shot of --shots; give it another name");
    record.exitCode = kExitBadCommandLine;
    return record;
  }
  std::shared_ptr<host::KeyScriptFile> keysFile;
  if (options.keysFile) {
    std::string problem;
    keysFile = host::KeyScriptFile::Open(*options.keysFile, problem);
    if (!keysFile) {
      messages.Report("--keys-file " + problem);
      record.exitCode = kExitBadCommandLine;
      return record;
    }
  }
  std::optional<host::ShotWriter> shots;
  std::optional<host::SpeakerLog> speakerLog;
  // WriteInterrupted is caught ahead of HostError so that a stop gives the signal's code and no
  // message instead of exit code 2.
  try {
    if (options.shots) shots.emplace(*options.shots);
    if (options.speakerLog) speakerLog.emplace(*options.speakerLog);
  } catch (const host::WriteInterrupted&) {
    // A stop signal while the log waited for a FIFO's reader.
    record.exitCode = host::PendingStopCode();
    return record;
  } catch (const host::HostError& error) {
    messages.Report(error.what());
    record.exitCode = kExitBadCommandLine;
    return record;
  }

  console::ConsoleSetup setup;
  setup.words = words;
  setup.script = options.keys;
  setup.scriptFile = std::move(keysFile);
  setup.pace = options.pace;
  // Plain pointers into the optionals above; declared before the console, they are destroyed after
  // it.
  setup.shots = shots ? &*shots : nullptr;
  setup.speakerLog = speakerLog ? &*speakerLog : nullptr;
  console::Console console(screen, host, std::move(setup));
  std::unique_ptr<kernel::Kernel> kernel =
      makeKernel ? makeKernel(screen, host) : std::make_unique<kernel::Kernel>(screen, host);

  // A file left unwritten because of a stop signal is no failure: the signal's code counts.
  const auto noteFailure = [&](const host::HostError& error) {
    if (dynamic_cast<const host::WriteInterrupted*>(&error) != nullptr) return;
    messages.Report(error.what());
    record.exitCode = kExitHostFailure;
  };
  try {
    body(*kernel, console);
  } catch (const console::ProgramExit& exit) {
    record.exitCode = exit.code;
  } catch (const host::HostError& error) {
    noteFailure(error);
  }
  // A signal replaces the body's code but not a host failure: ExitProgram(1) with SIGINT pending
  // gives 130, while 3 stays 3.
  if (const int stop = host::PendingStopCode(); stop != 0 && record.exitCode != kExitHostFailure) {
    record.exitCode = stop;
  }

  try {
    console.SpeakerOff();
    if (speakerLog) speakerLog->Finish();
  } catch (const host::HostError& error) {
    noteFailure(error);
  }
  // Separate from the speaker's try block, so that a failing log does not cost the run its end
  // shot.
  try {
    if (shots) shots->WriteEndShot(screen);
  } catch (const host::HostError& error) {
    noteFailure(error);
  }
  // Asked again because a signal may have come while the log or the end shot was being written.
  if (const int stop = host::PendingStopCode(); stop != 0 && record.exitCode != kExitHostFailure) {
    record.exitCode = stop;
  }
  record.endMicros = host.NowMicros();
  record.typedKeys = console.TypedKeyCount();
  return record;
}

}  // namespace launcher
