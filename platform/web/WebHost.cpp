#include "platform/web/WebHost.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstring>

#include "platform/web/AddressSize.h"
#include "platform/web/BrowserKey.h"
#include "platform/web/Page.h"

namespace web {
namespace {

// The browser gets its turn at least this often, so that it paints and takes keys while a
// picture runs.
constexpr double kYieldEveryMillis = 15;
// Longer waits sleep on a timer; the browser may wake a timer a few milliseconds late, so the
// last stretch is waited for by yielding.
constexpr std::int64_t kTimerMarginMicros = 4000;
// A changing screen is looked at once a frame (once its last change is painted); one found
// unchanged less often, down to every eighth frame, until a key or a change brings it back.
constexpr double kFrameMillis = 1000.0 / 60;
constexpr int kMostFramesBetweenLooks = 8;
// A program that asked this many times in a row for a key that had not come, over a screen that
// stayed as it was and with the speaker silent, sleeps in its next waits until a key comes, at
// most this long: it only polls, and a poll that comes late changes nothing it shows.
constexpr int kQuietPolls = 12;
constexpr int kQuietSleepMillis = 100;

// One 6-bit palette entry as an RGBA pixel in memory order.
std::array<std::uint8_t, 4> Rgba(const host::Rgb6& colour) {
  return {host::To8Bit(colour.r), host::To8Bit(colour.g), host::To8Bit(colour.b), 255};
}

void Expand(const std::uint8_t* colours, std::size_t count, std::span<const host::Rgb6> palette,
            std::vector<std::uint8_t>& rgba) {
  std::array<std::array<std::uint8_t, 4>, 256> table{};
  for (std::size_t i = 0; i < palette.size() && i < table.size(); ++i) table[i] = Rgba(palette[i]);
  rgba.resize(count * 4);
  std::uint8_t* out = rgba.data();
  for (std::size_t i = 0; i < count; ++i, out += 4) {
    std::copy_n(table[colours[i]].data(), 4, out);
  }
}

// Whether two runs of `count` bytes are equal, eight bytes at a time (the C library's compare
// goes byte by byte, and a still 4K picture is looked at several times a second).
bool SameBytes(const std::uint8_t* a, const std::uint8_t* b, std::size_t count) {
  std::size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    std::uint64_t x = 0;
    std::uint64_t y = 0;
    std::memcpy(&x, a + i, 8);
    std::memcpy(&y, b + i, 8);
    if (x != y) return false;
  }
  for (; i < count; ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

}  // namespace

WebHost* WebHost::live_ = nullptr;

WebHost::WebHost(const host::Screen& screen, std::ostream& echo, host::TextFont font)
    : screen_(screen),
      echo_(echo),
      font_(font),
      startMillis_(emscripten_get_now()),
      lastYieldMillis_(startMillis_) {
  live_ = this;
  ForgetPainted();
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &WebHost::OnKeyDown);
}

WebHost::~WebHost() {
  live_ = nullptr;
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
  page::Sound(0);
}

std::int64_t WebHost::NowMicros() const {
  return static_cast<std::int64_t>((emscripten_get_now() - startMillis_) * 1000.0);
}

void WebHost::YieldIfDue() {
  if (emscripten_get_now() - lastYieldMillis_ < kYieldEveryMillis) return;
  page::Yield();
  lastYieldMillis_ = emscripten_get_now();
}

bool WebHost::Quiet() const {
  return quietPolls_ >= kQuietPolls && unchangedLooks_ > 0 && !frameRequested_ && !sounding_ &&
         typed_.Empty();
}

void WebHost::WaitUntil(std::int64_t micros) {
  // The screen shows while the program waits, as every timed step and blink is meant to.
  WantPaint();
  LookForChange(false);
  if (Quiet() && micros > NowMicros()) {
    page::SleepOrKey(kQuietSleepMillis);
    lastYieldMillis_ = emscripten_get_now();
  }
  while (true) {
    const std::int64_t remaining = micros - NowMicros();
    if (remaining <= 0) return;
    if (remaining > kTimerMarginMicros) {
      page::Sleep(static_cast<int>((remaining - kTimerMarginMicros) / 1000) + 1);
      lastYieldMillis_ = emscripten_get_now();
    } else if (remaining > 1000) {
      page::Yield();
      lastYieldMillis_ = emscripten_get_now();
    } else {
      // The last fraction of a millisecond, often a step of a counting loop, by the clock.
      YieldIfDue();
    }
  }
}

host::PictureSize WebHost::FreeFormatSize() const {
  if (const std::optional<host::PictureSize> size = AddressSize()) return *size;
  return page::SizeForFreeFormat();
}

bool WebHost::ShowMode(const host::Screen& screen) {
  // The text screen shows nothing until graphics or a wait for a key: its lines are echoed.
  if (screen.mode == host::VideoMode::Graphics) shown_ = true;
  quietPolls_ = 0;
  LookSoon();
  WantPaint();
  return true;
}

void WebHost::CloseGraphics() {
  shown_ = false;
  ForgetPainted();
  paintWanted_ = false;
  page::Blank();
}

void WebHost::Present() {
  WantPaint();
  LookForChange(false);
  YieldIfDue();
}

void WebHost::WantPaint() {
  if (shown_) paintWanted_ = true;
}

void WebHost::LookSoon() {
  unchangedLooks_ = 0;
  nextLookMillis_ = 0;
}

void WebHost::LookForChange(bool now) {
  if (!paintWanted_ || frameRequested_) return;
  const double millis = emscripten_get_now();
  if (!now && millis < nextLookMillis_) return;
  paintWanted_ = false;
  if (ScreenChanged()) {
    // Looked at again once this change is painted: a running picture paints every frame.
    unchangedLooks_ = 0;
    quietPolls_ = 0;
    nextLookMillis_ = 0;
    frameRequested_ = true;
    emscripten_request_animation_frame(&WebHost::OnAnimationFrame, this);
  } else {
    unchangedLooks_ = std::min(unchangedLooks_ + 1, kMostFramesBetweenLooks);
    nextLookMillis_ = millis + kFrameMillis * unchangedLooks_;
  }
  ReportWaiting();
}

bool WebHost::ScreenChanged() const {
  if (!shown_) return false;
  if (screen_.mode == host::VideoMode::Text) {
    return painted_.mode != host::VideoMode::Text || painted_.text.cells != screen_.text.cells;
  }
  const host::FrameBuffer& frame = screen_.graphics;
  const host::FrameBuffer& last = painted_.graphics;
  const std::size_t count =
      static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height);
  if (count == 0 || frame.pixels.size() < count) return false;
  return painted_.mode != host::VideoMode::Graphics || last.width != frame.width ||
         last.height != frame.height || last.freeFormat != frame.freeFormat ||
         last.palette != frame.palette || last.pixels.size() < count ||
         !SameBytes(last.pixels.data(), frame.pixels.data(), count);
}

int WebHost::OnAnimationFrame(double, void* self) {
  if (self != live_) return EM_FALSE;
  auto& host = *static_cast<WebHost*>(self);
  // The paint shows the screen as it stands now, whatever was wanted since the look. While it
  // keeps changing (a running picture) the next frame is asked for at once, so that it is
  // painted at every frame; the first frame that finds it unchanged ends that.
  host.frameRequested_ = false;
  host.paintWanted_ = false;
  if (host.ScreenChanged()) {
    host.PaintNow();
    host.frameRequested_ = true;
    emscripten_request_animation_frame(&WebHost::OnAnimationFrame, self);
  }
  host.ReportWaiting();
  return EM_FALSE;
}

void WebHost::ForgetPainted() {
  // An empty frame buffer, which no screen equals.
  painted_.mode = host::VideoMode::Graphics;
  painted_.graphics.width = 0;
  painted_.graphics.height = 0;
}

void WebHost::PaintNow() {
  if (!shown_) return;
  if (screen_.mode == host::VideoMode::Text) {
    painted_.mode = host::VideoMode::Text;
    painted_.text = screen_.text;
    host::RenderTextScreen(screen_.text, font_, text_);
    Expand(text_.data(), text_.size(), host::TextPalette(), rgba_);
    page::Paint(rgba_.data(), host::kTextImageWidth, host::kTextImageHeight, false);
    return;
  }
  const host::FrameBuffer& frame = screen_.graphics;
  const std::size_t count =
      static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height);
  if (count == 0 || frame.pixels.size() < count) return;
  painted_.mode = host::VideoMode::Graphics;
  painted_.graphics = frame;
  const std::size_t colours = frame.colours == 256 ? 256 : 16;
  Expand(frame.pixels.data(), count, std::span(frame.palette).first(colours), rgba_);
  page::Paint(rgba_.data(), frame.width, frame.height, frame.freeFormat);
}

void WebHost::ReportWaiting() {
  const bool painted = !paintWanted_ && !frameRequested_;
  if (waitingForKey_ == reportedWaiting_ && painted == reportedPainted_) return;
  reportedWaiting_ = waitingForKey_;
  reportedPainted_ = painted;
  page::NoteWaitingForKey(waitingForKey_, painted);
}

void WebHost::Typed(host::KeyQueue bytes) {
  while (!bytes.Empty()) typed_.Push(bytes.Pop());
  quietPolls_ = 0;
  page::WakeKeyWaiter();
}

int WebHost::OnKeyDown(int, const EmscriptenKeyboardEvent* event, void* self) {
  if (self != live_) return EM_FALSE;
  auto& host = *static_cast<WebHost*>(self);
  const BrowserKey key{event->key,          event->code,        event->shiftKey != 0,
                       event->ctrlKey != 0, event->altKey != 0, false};
  host::KeyQueue bytes;
  if (!TranslateKey(key, bytes)) return EM_FALSE;
  // The page follows where the program's keys lead (for its own next and previous picture):
  // it learns the byte the program compares, the last of the key's bytes.
  host::KeyQueue noted = bytes;
  std::uint8_t code = 0;
  while (!noted.Empty()) code = noted.Pop();
  host.Typed(bytes);
  page::NoteKey(code);
  return EM_TRUE;
}

void WebHost::TypeFromPage(std::span<const std::uint8_t> bytes) {
  if (live_ == nullptr || bytes.empty()) return;
  host::KeyQueue queue;
  queue.Push(bytes);
  live_->Typed(queue);
}

bool WebHost::TakeRealKeys(host::KeyQueue& queue, bool wait) {
  // The keyboard comes with the canvas: a program that asks for a key on the text screen
  // before graphics gets the canvas showing that screen.
  if (!shown_) {
    shown_ = true;
    WantPaint();
  }
  if (!wait) YieldIfDue();
  while (true) {
    if (!typed_.Empty()) {
      while (!typed_.Empty()) queue.Push(typed_.Pop());
      // The key's picture comes next: it is looked at once it is drawn.
      LookSoon();
      quietPolls_ = 0;
    } else if (!wait) {
      ++quietPolls_;
    }
    // A program that polls for a key waits for one as much as one that blocks.
    SetWaitingForKey(queue.Empty());
    if (!wait || !queue.Empty()) return true;
    // What stands is painted before the page sleeps until a key comes.
    WantPaint();
    LookForChange(true);
    page::WaitForKey();
    lastYieldMillis_ = emscripten_get_now();
  }
}

void WebHost::SetWaitingForKey(bool waiting) {
  if (waiting == waitingForKey_) return;
  waitingForKey_ = waiting;
  ReportWaiting();
}

void WebHost::SoundSpeaker(int hz) {
  sounding_ = hz != 0;
  if (sounding_) quietPolls_ = 0;
  page::Sound(hz);
}

bool WebHost::EchoesText() const { return !shown_ || screen_.mode != host::VideoMode::Text; }

void WebHost::EchoLine(std::string_view utf8) {
  echo_ << utf8 << '\n' << std::flush;
  page::Echo(utf8);
}

}  // namespace web

// The page types a key of the program's own table (its touch bar, a swipe, a remote's arrows):
// `first` and, for an extended key, `second` (else below 0).
extern "C" EMSCRIPTEN_KEEPALIVE void tarvo_type_key(int first, int second) {
  std::array<std::uint8_t, 2> bytes = {static_cast<std::uint8_t>(first),
                                       static_cast<std::uint8_t>(second)};
  web::WebHost::TypeFromPage(std::span(bytes).first(second < 0 ? 1 : 2));
}
