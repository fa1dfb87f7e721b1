/*
 * Takes a program from its command line to its exit code. The outer RunProgram sets up the console
 * and signal handlers, passes the words to the inner one, then checks that stdout took all the
 * text. The inner one parses the words and either answers at once (help, version, a bad option),
 * lists modes, exports pictures, or runs the body on a host. It writes only to the streams it is
 * given, apart from what the body does.
 */
#include "platform/launcher/RunProgram.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <vector>

#include "platform/export/ExportPictures.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/host/DisplayHost.h"
#include "platform/host/HostOptions.h"
#include "platform/host/PrintableText.h"
#include "platform/host/StopSignal.h"
#include "platform/launcher/ListModes.h"
#include "platform/launcher/NoDisplayHost.h"
#include "platform/launcher/ProgramConsole.h"
#include "platform/run/ProgramRun.h"

namespace launcher {
int RunProgram(std::span<const std::string> args, const ProgramInfo& info, const ProgramBody& body,
               std::ostream& out, std::ostream& err, bool errOnTerminal) {
  std::string error;
  const std::optional<host::CommandLine> line = host::ParseCommandLine(args, error);
  if (!line) {
    err << info.name << ": " << host::PrintableText(error) << " (see --help)\n";
    return kExitBadCommandLine;
  }
  const host::HostOptions& options = line->options;
  if (options.help) {
    out << host::HostUsage(info.synopsis);
    return 0;
  }
  if (options.version) {
    out << host::VersionText(info.name);
    return 0;
  }
  // Both option checks come before any work, so a bad combination also stops --list-modes and an
  // export.
  if (const std::string problem = host::SizeOptionProblem(options); !problem.empty()) {
    err << info.name << ": " << problem << " (see --help)\n";
    return kExitBadCommandLine;
  }
  if (const std::string problem = exporter::ExportOptionsProblem(options); !problem.empty()) {
    err << info.name << ": " << problem << " (see --help)\n";
    return kExitBadCommandLine;
  }
  if (options.listModes) return ListModes(options, info, out, err);
  if (options.exportDir) {
    exporter::ExportSetup setup{std::string(info.name), line->words,
                                *options.exportDir,     exporter::FormFromOptions(options),
                                options.quiet,          errOnTerminal};
    setup.freeFormat = options.size.value_or(host::kDefaultFreeFormatSize);
    return exporter::ExportPictures(setup, info.catalogue, body, err);
  }

  host::Screen screen;
  std::unique_ptr<host::Host> runHost;
  NoDisplayHost* noDisplay = nullptr;
  host::NoDisplay whyNoDisplay;
  if (options.headless) {
    runHost = std::make_unique<headless::HeadlessHost>(
        out, options.size.value_or(host::kDefaultFreeFormatSize));
  } else {
    runHost = host::MakeDisplayHost(options, info.name, screen, out, err, whyNoDisplay);
    if (!runHost) {
      auto fallback = std::make_unique<NoDisplayHost>(out);
      // Ownership moves to runHost, and this plain pointer stays valid beside it to ask after the
      // run whether graphics were refused.
      noDisplay = fallback.get();
      runHost = std::move(fallback);
    }
  }

  const RunRecord record =
      RunProgramOn(options, line->words, screen, *runHost, body, {}, err, info.name);
  // Flushed first so that the program's own text comes before the message on err.
  out.flush();
  // A program that stayed in text mode ran in full without a display, so it gets no message.
  if (noDisplay != nullptr && noDisplay->RefusedGraphics()) {
    err << info.name << ": no display for the graphics (" << whyNoDisplay.reason << ")"
        << (whyNoDisplay.headlessHelps ? "; run with --headless to draw into files" : "") << "\n";
  }
  return record.exitCode;
}

int RunProgram(int argc, char** argv, const ProgramInfo& info, const ProgramBody& body) {
  // Built before any output and destroyed after the last, since on Windows it swaps the buffers of
  // cout and cerr.
  const ProgramConsole console;
  const std::vector<std::string> words = console.Words(argc, argv);
  // The helper word is caught before parsing, and the helper gets only the words after it.
  if (!words.empty() && words.front() == host::kDisplayHelperWord) {
    return host::RunDisplayHelper(std::span(words).subspan(1));
  }
  host::InstallStopSignalHandlers();
  int code = RunProgram(words, info, body, std::cout, std::cerr, console.ErrorsOnTerminal());
  // What stdout could not take is an error, as a full disk or a closed pipe is (--help
  // >/dev/full); a stop signal that ended the run counts instead.
  errno = 0;
  std::cout.flush();
  // Kept at once, because fflush may overwrite errno; the first failure is the one reported.
  int error = errno;
  if (std::fflush(stdout) != 0 && error == 0) error = errno;
  if ((!std::cout || std::ferror(stdout) != 0) && host::PendingStopCode() == 0) {
    std::cerr << info.name << ": write error on stdout"
              << (error == 0 ? "" : std::string(": ") + std::strerror(error)) << '\n';
    code = kExitBadCommandLine;
  }
  host::NoteRunEnded();
  host::EndByPendingStopSignal();
  return code;
}

}  // namespace launcher
