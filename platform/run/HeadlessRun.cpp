/*
 * Runs a program inside the calling process and returns what a separate process would have left
 * behind: exit code, both output texts, the last screen and the run's timing. Bad options, help
 * and version return before signal handlers or a host exist. Otherwise string streams take the
 * place of stdout and stderr while RunProgramOn does the run, drawing straight into the result's
 * screen.
 */
#include "platform/run/HeadlessRun.h"

#include <sstream>

#include "platform/headless/HeadlessHost.h"
#include "platform/host/HostOptions.h"
#include "platform/host/StopSignal.h"
#include "platform/run/ProgramRun.h"

namespace launcher {

RunResult RunHeadless(const std::vector<std::string>& args, const ProgramBody& body,
                      const KernelFactory& makeKernel) {
  RunResult result;
  std::string error;
  const std::optional<host::CommandLine> line = host::ParseCommandLine(args, error);
  if (!line) {
    result.exitCode = kExitBadCommandLine;
    result.stderrText = error + '\n';
    return result;
  }
  if (line->options.help) {
    result.stdoutText = host::HostUsage("Usage: program [host options] [program words]\n");
    return result;
  }
  if (line->options.version) {
    result.stdoutText = host::VersionText("program");
    return result;
  }

  // Signals noted before this run are forgotten before its handlers go in, so that none that
  // comes once they are in is lost.
  host::ClearStopSignal();
  const host::ScopedStopSignalHandlers handlers;
  std::ostringstream out;
  std::ostringstream errors;
  headless::HeadlessHost host(out, line->options.size.value_or(host::kDefaultFreeFormatSize));
  const RunRecord record = RunProgramOn(line->options, line->words, result.screen, host, body,
                                        makeKernel, errors, "program");
  // The record already holds a stop signal's code, so the note is dropped here and cannot reach a
  // later run.
  host::ClearStopSignal();
  result.exitCode = record.exitCode;
  result.endMicros = record.endMicros;
  result.typedKeys = record.typedKeys;
  result.stdoutText = out.str();
  result.stderrText = errors.str();
  return result;
}

}  // namespace launcher
