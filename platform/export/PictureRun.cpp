/*
 * Runs a program body in-process on a headless host and boils the run down to an exit code, a
 * final screen and one line of text. The key script is parsed first, so one that does not parse
 * returns before a host exists. The run works on the screen inside the result, while echoed and
 * error text gather in two string streams.
 */
#include "platform/export/PictureRun.h"

#include <sstream>
#include <string_view>
#include <vector>

#include "platform/headless/HeadlessHost.h"
#include "platform/host/HostOptions.h"
#include "platform/run/ProgramRun.h"

namespace exporter {
namespace {

// The last line that holds more than blanks.
std::string LastLine(std::string_view text) {
  // Each pass drops a trailing newline or a last line of spaces, so the loop ends: "a\n  \n" gives
  // "a".
  while (!text.empty()) {
    if (text.back() == '\n') {
      text.remove_suffix(1);
      continue;
    }
    const std::size_t newline = text.rfind('\n');
    const std::size_t start = newline == std::string_view::npos ? 0 : newline + 1;
    const std::string_view line = text.substr(start);
    if (line.find_first_not_of(' ') != std::string_view::npos) return std::string(line);
    text = text.substr(0, start);
  }
  return {};
}

}  // namespace

PictureRunResult RunToPicture(const launcher::ProgramBody& body, std::span<const std::string> words,
                              const std::string& keys, int pace, host::PictureSize freeFormat) {
  PictureRunResult result;
  host::HostOptions options;
  options.headless = true;
  options.pace = pace;
  std::string reason;
  std::optional<host::KeyScript> script = host::ParseKeyScript(keys, reason);
  if (!script) {
    result.exitCode = launcher::kExitBadCommandLine;
    result.lastLine = "--keys: " + reason;
    return result;
  }
  options.keysText = keys;
  options.keys = std::move(*script);

  std::ostringstream echo;
  std::ostringstream errors;
  headless::HeadlessHost host(echo, freeFormat);
  const std::vector<std::string> programWords(words.begin(), words.end());
  const launcher::RunRecord record = launcher::RunProgramOn(options, programWords, result.screen,
                                                            host, body, {}, errors, "export");
  result.exitCode = record.exitCode;
  // Error text goes before echoed text, which counts only when no error was written.
  result.lastLine = LastLine(errors.str().empty() ? echo.str() : errors.str());
  return result;
}

int RunOnWords(const launcher::ProgramBody& body, std::span<const std::string> words) {
  return RunToPicture(body, words, "", host::kDefaultPace).exitCode;
}

}  // namespace exporter
