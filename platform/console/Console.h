#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/Host.h"
#include "platform/host/KeyFeed.h"
#include "platform/host/KeyQueue.h"
#include "platform/host/KeyScript.h"
#include "platform/host/KeyScriptFile.h"
#include "platform/host/Screen.h"
#include "platform/host/ShotWriter.h"
#include "platform/host/SpeakerLog.h"

namespace console {

struct ConsoleSetup {
  std::vector<std::string> words;  // the program's command words, host options taken out
  host::KeyScript script;
  int pace = 240;                                   // passes per second of the running pictures
  host::ShotWriter* shots = nullptr;                // optional
  host::SpeakerLog* speakerLog = nullptr;           // optional
  std::shared_ptr<host::KeyScriptFile> scriptFile;  // optional: read as the run goes, not `script`
};

// The PC console services: keyboard, speaker, delays, the 80 x 25 text screen, the command
// line and the end of the program. Keys of the `--keys` script are typed here, by the rule
// that a key is typed only when the program asks for one and has taken the previous one.
class Console {
 public:
  Console(host::Screen& screen, host::Host& host, ConsoleSetup setup);

  // Keyboard
  std::uint8_t ReadKeyByte();
  bool KeyWaiting();

  // Speaker and time
  void SpeakerOn(int hz);
  void SpeakerOff();
  void WaitMs(int ms);
  // An empty counting loop of `passes` passes: 1 µs of program time each.
  void CountingLoop(int passes);

  // Text screen (CP437 bytes; no byte is a control code)
  void SetTextMode(int mode);
  void ClearTextScreen();
  void PlaceCursor(int column, int row);
  void WriteText(std::string_view cp437);
  void EndLine();

  [[noreturn]] void ExitProgram(int code);

  // The n-th command word from 1; empty when there are fewer.
  std::string CommandWord(int n) const;

  // The number of keys the script has typed so far.
  int TypedKeyCount() const { return typedKeys_; }

 private:
  void CheckStop() const;
  // Types the next script step if it is due at `now`; returns whether it did.
  bool TypeDueStep();
  // Headless end of a used-up script; with a keyboard, real keys take over.
  bool ScriptUsedUp();
  void FlushEcho();

  host::Screen& screen_;
  host::Host& host_;
  ConsoleSetup setup_;
  host::KeyFeed keys_;
  host::KeyQueue queue_;

  std::int64_t takenAt_ = 0;  // when the last code byte of the previous step was taken
  bool stepPending_ = false;  // bytes of the last typed step are still in the queue
  std::int64_t lastKeyWaitingReturn_ = -1;
  int typedKeys_ = 0;
  int speakerHz_ = 0;
  std::string echoLine_;
};

}  // namespace console
