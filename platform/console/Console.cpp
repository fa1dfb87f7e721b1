/*
 * Stands in for the PC's keyboard, speaker, clock and text screen on top of a Host and a Screen.
 * Script steps become bytes in a queue that the program empties one by one, and real keys are
 * asked for only after the script and its trailing pause are over. Waiting goes through the host's
 * clock, and every end of the program raised here is a thrown ProgramExit.
 */
#include "platform/console/Console.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/console/ProgramExit.h"
#include "platform/host/Cp437.h"
#include "platform/host/StopSignal.h"

namespace console {

// Screen and host are held by reference and must outlive the console. keys_ takes its script out
// of setup_, so setup_ has to stay declared before it.
Console::Console(host::Screen& screen, host::Host& host, ConsoleSetup setup)
    : screen_(screen),
      host_(host),
      setup_(std::move(setup)),
      keys_(std::move(setup_.script), std::move(setup_.scriptFile)) {
  setup_.pace = std::clamp(setup_.pace, 1, 100000);
}

void Console::CheckStop() const {
  if (const int code = host::PendingStopCode(); code != 0) throw ProgramExit{code};
}

bool Console::TypeDueStep() {
  const host::ScriptStep* next = keys_.Next();
  if (next == nullptr || host_.NowMicros() < takenAt_ + next->pauseMicros) return false;
  const host::ScriptStep step = keys_.Take();
  // Shots are written before the step's bytes are queued, so they show the screen the key was
  // typed on, not its effect.
  for (std::size_t k = 0; k < step.keys.size(); ++k) {
    ++typedKeys_;
    if (setup_.shots != nullptr) setup_.shots->WriteKeyShot(typedKeys_, screen_);
  }
  for (const host::ScriptKey& key : step.keys) queue_.Push(key.bytes);
  stepPending_ = true;
  return true;
}

bool Console::ScriptUsedUp() {
  return keys_.Next() == nullptr && queue_.Empty() &&
         host_.NowMicros() >= takenAt_ + keys_.TrailingPauseMicros();
}

std::uint8_t Console::ReadKeyByte() {
  CheckStop();
  host_.Present();
  while (queue_.Empty()) {
    if (const host::ScriptStep* next = keys_.Next(); next != nullptr) {
      host_.WaitUntil(takenAt_ + next->pauseMicros);
      CheckStop();
      TypeDueStep();
      continue;
    }
    host_.WaitUntil(takenAt_ + keys_.TrailingPauseMicros());
    CheckStop();
    if (!host_.TakeRealKeys(queue_, true)) throw ProgramExit{0};
    CheckStop();
  }
  const std::uint8_t byte = queue_.Pop();
  // The next step's pause starts when the last byte is taken: with 0 and 59 queued for F1, taking
  // 0 leaves takenAt_ alone and taking 59 sets it.
  if (queue_.Empty() && stepPending_) {
    stepPending_ = false;
    takenAt_ = host_.NowMicros();
  }
  return byte;
}

// Polls without taking a byte. Each call is held back until one pass after the previous return,
// 4167 µs at pace 240, so a picture loop runs at a set speed; the first call does not wait.
bool Console::KeyWaiting() {
  CheckStop();
  if (lastKeyWaitingReturn_ >= 0) {
    const auto interval = static_cast<std::int64_t>(std::llround(1e6 / setup_.pace));
    host_.WaitUntil(lastKeyWaitingReturn_ + interval);
    CheckStop();
  }
  host_.Present();
  if (queue_.Empty()) {
    if (keys_.Next() != nullptr) {
      TypeDueStep();
    } else if (ScriptUsedUp() && !host_.TakeRealKeys(queue_, false)) {
      throw ProgramExit{0};
    }
  }
  lastKeyWaitingReturn_ = host_.NowMicros();
  return !queue_.Empty();
}

void Console::SpeakerOn(int hz) {
  // A repeated pitch is dropped, so host and log get changes only.
  if (hz <= 18 || hz == speakerHz_) return;
  speakerHz_ = hz;
  host_.SoundSpeaker(hz);
  if (setup_.speakerLog != nullptr) setup_.speakerLog->Record(host_.NowMicros(), hz);
}

void Console::SpeakerOff() {
  if (speakerHz_ == 0) return;
  speakerHz_ = 0;
  host_.SoundSpeaker(0);
  if (setup_.speakerLog != nullptr) setup_.speakerLog->Record(host_.NowMicros(), 0);
}

void Console::WaitMs(int ms) {
  CheckStop();
  // The 64-bit factor keeps long waits from overflowing: 3000000 ms is more microseconds than a
  // 32-bit int holds.
  host_.WaitUntil(host_.NowMicros() + std::max(ms, 0) * std::int64_t{1000});
  CheckStop();
}

void Console::CountingLoop(int passes) { host_.WaitUntil(host_.NowMicros() + std::max(passes, 0)); }

void Console::SetTextMode(int /*mode*/) {
  screen_.mode = host::VideoMode::Text;
  ClearTextScreen();
  host_.ShowMode(screen_);
}

void Console::ClearTextScreen() {
  screen_.text.cells.fill(host::TextCell{});
  screen_.text.cursorColumn = 0;
  screen_.text.cursorRow = 0;
  echoLine_.clear();
}

void Console::PlaceCursor(int column, int row) {
  // A place outside the screen is ignored whole, and the cursor and the collected echo line stay
  // as they were.
  if (column < 1 || column > host::kTextColumns || row < 1 || row > host::kTextRows) return;
  screen_.text.cursorColumn = column - 1;
  screen_.text.cursorRow = row - 1;
  echoLine_.clear();
}

namespace {

void NextRow(host::TextScreen& text) {
  text.cursorColumn = 0;
  if (text.cursorRow + 1 < host::kTextRows) {
    ++text.cursorRow;
    return;
  }
  // On the last row the text moves up one row instead and the cursor stays on the cleared bottom
  // row.
  std::copy(text.cells.begin() + host::kTextColumns, text.cells.end(), text.cells.begin());
  std::fill(text.cells.end() - host::kTextColumns, text.cells.end(), host::TextCell{});
}

}  // namespace

void Console::WriteText(std::string_view cp437) {
  host::TextScreen& text = screen_.text;
  for (const char byte : cp437) {
    text.At(text.cursorColumn, text.cursorRow).character = static_cast<std::uint8_t>(byte);
    text.At(text.cursorColumn, text.cursorRow).attribute = host::kDefaultTextAttribute;
    if (++text.cursorColumn == host::kTextColumns) NextRow(text);
  }
  // Wrapping at column 80 does not end the echo line; EndLine does, so 100 characters are echoed
  // as one line.
  echoLine_.append(cp437);
}

void Console::EndLine() {
  NextRow(screen_.text);
  FlushEcho();
}

void Console::FlushEcho() {
  if (host_.EchoesText()) host_.EchoLine(host::Cp437ToUtf8(echoLine_));
  echoLine_.clear();
}

void Console::ExitProgram(int code) { throw ProgramExit{code}; }

std::string Console::CommandWord(int n) const {
  if (n < 1 || n > static_cast<int>(setup_.words.size())) return {};
  return setup_.words[static_cast<std::size_t>(n - 1)];
}

}  // namespace console
