#include "platform/web/WebHost.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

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
  emscripten_request_animation_frame_loop(&WebHost::OnAnimationFrame, this);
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

void WebHost::WaitUntil(std::int64_t micros) {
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
  if (shown_) paintWanted_ = true;
  return true;
}

void WebHost::CloseGraphics() {
  shown_ = false;
  ForgetPainted();
  paintWanted_ = false;
  page::Blank();
}

void WebHost::Present() {
  if (shown_) paintWanted_ = true;
  YieldIfDue();
}

int WebHost::OnAnimationFrame(double, void* self) {
  if (self != live_) return EM_FALSE;
  auto& host = *static_cast<WebHost*>(self);
  if (host.paintWanted_) {
    host.PaintNow();
    if (host.waitingForKey_) host.NoteWaiting();
  }
  return EM_TRUE;
}

void WebHost::ForgetPainted() {
  // An empty frame buffer, which no screen equals.
  painted_.mode = host::VideoMode::Graphics;
  painted_.graphics.width = 0;
  painted_.graphics.height = 0;
}

void WebHost::PaintNow() {
  paintWanted_ = false;
  if (!shown_) return;
  if (screen_.mode == host::VideoMode::Text) {
    if (painted_.mode == host::VideoMode::Text && painted_.text.cells == screen_.text.cells) return;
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
  // A present of an unchanged screen paints nothing: the page keeps its picture.
  const host::FrameBuffer& last = painted_.graphics;
  if (painted_.mode == host::VideoMode::Graphics && last.width == frame.width &&
      last.height == frame.height && last.palette == frame.palette && last.pixels == frame.pixels) {
    return;
  }
  painted_.mode = host::VideoMode::Graphics;
  painted_.graphics = frame;
  const std::size_t colours = frame.colours == 256 ? 256 : 16;
  Expand(frame.pixels.data(), count, std::span(frame.palette).first(colours), rgba_);
  page::Paint(rgba_.data(), frame.width, frame.height, frame.freeFormat);
}

void WebHost::NoteWaiting() { page::NoteWaitingForKey(waitingForKey_, !paintWanted_); }

int WebHost::OnKeyDown(int, const EmscriptenKeyboardEvent* event, void* self) {
  if (self != live_) return EM_FALSE;
  auto& host = *static_cast<WebHost*>(self);
  const BrowserKey key{event->key,          event->code,        event->shiftKey != 0,
                       event->ctrlKey != 0, event->altKey != 0, false};
  if (!TranslateKey(key, host.typed_)) return EM_FALSE;
  page::WakeKeyWaiter();
  return EM_TRUE;
}

bool WebHost::TakeRealKeys(host::KeyQueue& queue, bool wait) {
  // The keyboard comes with the canvas: a program that asks for a key on the text screen
  // before graphics gets the canvas showing that screen.
  if (!shown_) {
    shown_ = true;
    paintWanted_ = true;
  }
  if (!wait) YieldIfDue();
  while (true) {
    while (!typed_.Empty()) queue.Push(typed_.Pop());
    // A program that polls for a key waits for one as much as one that blocks.
    SetWaitingForKey(queue.Empty());
    if (!wait || !queue.Empty()) return true;
    page::WaitForKey();
    lastYieldMillis_ = emscripten_get_now();
  }
}

void WebHost::SetWaitingForKey(bool waiting) {
  if (waiting == waitingForKey_) return;
  waitingForKey_ = waiting;
  NoteWaiting();
}

void WebHost::SoundSpeaker(int hz) { page::Sound(hz); }

bool WebHost::EchoesText() const { return !shown_ || screen_.mode != host::VideoMode::Text; }

void WebHost::EchoLine(std::string_view utf8) {
  echo_ << utf8 << '\n' << std::flush;
  page::Echo(utf8);
}

}  // namespace web
