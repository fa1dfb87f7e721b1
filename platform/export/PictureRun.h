#pragma once

#include <span>
#include <string>

#include "platform/host/Screen.h"
#include "platform/run/HeadlessRun.h"

namespace exporter {

// How one headless run of a program on a key script ended.
struct PictureRunResult {
  int exitCode = 0;
  host::Screen screen;   // the screen as the run ended: the picture the keys reach
  std::string lastLine;  // the last line the text screen echoed (a failure line)
};

// Runs the program in-process on its command words and the key script, headless at `pace` with
// the free-format modes at `freeFormat`, and keeps the screen it ends on. A key script the host
// does not read gives exit code 2 and the host's reason as the last line.
PictureRunResult RunToPicture(const launcher::ProgramBody& body, std::span<const std::string> words,
                              const std::string& keys, int pace,
                              host::PictureSize freeFormat = host::kDefaultFreeFormatSize);

// Runs `body` headless on the command words without keys and returns its exit code: for a
// catalogue that lets the program read its own command line.
int RunOnWords(const launcher::ProgramBody& body, std::span<const std::string> words);

}  // namespace exporter
