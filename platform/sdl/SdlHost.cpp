#include "platform/sdl/SdlHost.h"

#include <SDL.h>
#include <sys/prctl.h>

#include <algorithm>
#include <ostream>
#include <thread>

#include "platform/host/StopSignal.h"
#include "platform/sdl/display/FreeFormatShowing.h"

namespace sdl {
namespace {

// Waits in slices of this length, so that a noted SIGINT or SIGTERM is seen soon.
constexpr std::int64_t kWakeMicros = 25000;
// The last stretch of a wait is slept precisely rather than waited for events; a very short
// rest is spun.
constexpr std::int64_t kPreciseMicros = 2000;
constexpr std::int64_t kSpinMicros = 100;
// Refreshes between two looks at a screen that stays still, at most.
constexpr std::int64_t kMaxLookSpacing = 8;
// Sleeps end this close to their deadline: a paced poll needs no spinning to keep its time.
constexpr unsigned long kTimerSlackNanos = 1000;
// Events are fetched at most this often while the program runs (a blocking wait gets them at
// once), and waits shorter than this are slept without waking for events.
constexpr std::int64_t kPumpMicros = 10000;
constexpr std::int64_t kEventWaitMicros = 6000;
// A present is due a little before a whole refresh has passed, so that vsync waits only briefly.
constexpr std::int64_t kPresentEarlyMicros = 2000;

}  // namespace

SdlHost::SdlHost(const WindowSetup& setup, const host::Screen& screen, std::ostream& echo,
                 std::ostream& errors, host::TextFont font)
    : setup_(setup),
      screen_(screen),
      echo_(echo),
      errors_(errors),
      start_(std::chrono::steady_clock::now()),
      text_(font) {
  prctl(PR_SET_TIMERSLACK, kTimerSlackNanos);
}

SdlHost::~SdlHost() { window_.reset(); }

std::int64_t SdlHost::NowMicros() const {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                               start_)
      .count();
}

void SdlHost::WaitForEvent(std::int64_t micros, std::int64_t sliceMicros) {
  const std::int64_t remaining = std::min(micros - NowMicros(), sliceMicros);
  if (remaining < 1000) return;
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, static_cast<int>(remaining / 1000)) != 0) Handle(event);
}

void SdlHost::WaitUntil(std::int64_t micros) {
  NoteWait();
  while (true) {
    // Every wait, however short, shows a changed screen once a refresh has passed.
    const std::int64_t lookDue = PresentIfDue();
    const std::int64_t now = NowMicros();
    if (micros <= now || host::PendingStopCode() != 0) return;
    if (lookDue >= 0 && lookDue < micros) {
      // Until the due look (events meanwhile), then on with the wait.
      if (lookDue - now >= 1000) {
        Pump();
        WaitForEvent(lookDue, kWakeMicros);
      } else {
        std::this_thread::sleep_until(start_ + std::chrono::microseconds(lookDue));
      }
      continue;
    }
    // Events until shortly before the end, the end itself by the clock; a short wait (a paced
    // poll's) is slept whole, its events fetched before.
    if (micros - now < kEventWaitMicros) {
      Pump();
      break;
    }
    Pump();
    WaitForEvent(micros - kPreciseMicros, kWakeMicros);
  }
  // The rest by the clock: slept (the timer slack is small, see the constructor), or spun when
  // it is as short as a counting loop's few microseconds.
  const auto deadline = start_ + std::chrono::microseconds(micros);
  if (micros - NowMicros() > kSpinMicros) {
    std::this_thread::sleep_until(deadline);
    return;
  }
  while (std::chrono::steady_clock::now() < deadline) {
  }
}

Size SdlHost::PictureSize() const {
  if (screen_.mode == host::VideoMode::Text) {
    return {host::kTextImageWidth, host::kTextImageHeight};
  }
  return {screen_.graphics.width, screen_.graphics.height};
}

bool SdlHost::OpenWindow() {
  if (windowFailed_) return false;
  std::string error;
  window_ = Window::Open(setup_, PictureSize(), error);
  if (window_ == nullptr) {
    windowFailed_ = true;
    errors_ << setup_.title << ": cannot open the display (" << error
            << "); run with --headless to draw into files\n";
    return false;
  }
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  return true;
}

bool SdlHost::ShowMode(const host::Screen& screen) {
  // The text screen opens no window: it is echoed to the terminal until graphics shows.
  if (screen.mode == host::VideoMode::Text && window_ == nullptr) return true;
  const bool freeFormat = screen.mode == host::VideoMode::Graphics && screen.graphics.freeFormat;
  if (window_ == nullptr) {
    if (!OpenWindow()) return false;
    window_->SetFreeFormat(freeFormat);
  } else {
    window_->SetFreeFormat(freeFormat);
    window_->SetPictureSize(PictureSize());
  }
  Pump();
  // Shown at the program's next wait, drawn: a picture opened and drawn without a wait in
  // between appears in one present, without the cleared screen first.
  presentForced_ = true;
  // The picture is drawn from now on; the next present shows it.
  if (keyDownTicks_) pictureBegun_ = true;
  return true;
}

host::PictureSize SdlHost::FreeFormatSize() const {
  if (window_ != nullptr) return window_->FreeFormatSize();
  return FreeFormatSizeBeforeWindow(setup_.windowed, setup_.modeset, setup_.display);
}

void SdlHost::CloseGraphics() {
  window_.reset();
  presented_.Forget();
  presentForced_ = false;
  lastLook_ = -1;
}

void SdlHost::Present() {
  if (window_ == nullptr) return;
  NoteWait();
  PresentIfDue();
}

bool SdlHost::CursorShownAt(std::int64_t micros) const {
  return (micros / TextScreenPicture::kCursorBlinkMicros) % 2 == 0;
}

std::int64_t SdlHost::PresentIfDue() {
  if (window_ == nullptr) return -1;
  const std::int64_t now = NowMicros();
  const bool text = screen_.mode == host::VideoMode::Text;
  const bool blinked = text && CursorShownAt(now) != cursorShown_;
  if (!lookOwed_ && !presentForced_ && !blinked) {
    if (!text) return -1;
    // The cursor's next blink.
    const std::int64_t blink = TextScreenPicture::kCursorBlinkMicros;
    return (now / blink + 1) * blink;
  }
  const std::int64_t refresh = window_->RefreshMicros() - kPresentEarlyMicros;
  // A known change (the cursor's blink, a window to redraw) waits one refresh at most.
  const std::int64_t spacing = blinked || presentForced_ ? 1 : lookSpacing_;
  const std::int64_t due = lastLook_ < 0 ? now : lastLook_ + refresh * spacing;
  if (now < due) return due;
  Pump();
  lastLook_ = now;
  lookOwed_ = false;
  if (presentForced_ || presented_.Differs(screen_, CursorShownAt(now))) {
    PresentNow();
    lookSpacing_ = 1;
  } else {
    // A still screen is looked at less and less often, down to a few times a second, so that
    // a program that only polls the keyboard costs next to nothing.
    lookSpacing_ = std::min(lookSpacing_ * 2, kMaxLookSpacing);
  }
  return -1;
}

void SdlHost::PresentNow() {
  if (window_ == nullptr) return;
  cursorShown_ = CursorShownAt(NowMicros());
  if (screen_.mode == host::VideoMode::Text) {
    text_.Render(screen_.text, cursorShown_);
    window_->Present(text_.Pixels(), host::kTextImageWidth, host::kTextImageHeight,
                     text_.Colours());
  } else {
    const host::FrameBuffer& frame = screen_.graphics;
    if (frame.pixels.size() <
        static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height)) {
      return;
    }
    // Only the rows that changed since the last present, where the rest still shows.
    int first = 0;
    int last = -1;
    if (presentForced_ || !presented_.ChangedRows(screen_, first, last)) last = -1;
    window_->Present(frame.pixels.data(), frame.width, frame.height, ExpandPalette(frame.palette),
                     first, last);
  }
  presented_.Remember(screen_, cursorShown_);
  presentForced_ = false;
  lastLook_ = NowMicros();
  if (pictureBegun_) {
    keyToPictureMillis_ = static_cast<int>(SDL_GetTicks() - *keyDownTicks_);
    SDL_LogDebug(SDL_LOG_CATEGORY_VIDEO, "key to picture: %d ms", keyToPictureMillis_);
    keyDownTicks_.reset();
    pictureBegun_ = false;
  }
}

void SdlHost::Pump() {
  // The window system is asked at most every few milliseconds; events already in SDL's queue
  // (pushed ones, or those a wait fetched) are handled at once.
  const std::int64_t now = NowMicros();
  if (lastPump_ < 0 || now - lastPump_ >= kPumpMicros) {
    lastPump_ = now;
    SDL_PumpEvents();
  }
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    Handle(event);
  }
  translator_.EndOfEvents(dropping_ ? dropped_ : typed_);
  dropped_.Clear();
}

void SdlHost::HandleKeyDown(const SDL_KeyboardEvent& key) {
  // While a repeat of a held key waits unread, further repeats are dropped, so that the program
  // does not run on after the key is let go. Keys pressed anew are always kept.
  const bool drop = key.repeat != 0 && (repeatInTyped_ || repeatHandedOver_);
  if (drop != dropping_) {
    // What the translator still holds belongs to the key before.
    translator_.EndOfEvents(dropping_ ? dropped_ : typed_);
    dropped_.Clear();
    dropping_ = drop;
  }
  // The first key since the last picture is timed to that picture (a modifier alone types
  // nothing and is replaced).
  if (!drop && !pictureBegun_ && typed_.Empty()) keyDownTicks_ = key.timestamp;
  translator_.KeyDown(key.keysym, dropping_ ? dropped_ : typed_);
  dropped_.Clear();
  if (key.repeat != 0 && !drop) repeatInTyped_ = true;
}

void SdlHost::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_KEYDOWN:
      HandleKeyDown(event.key);
      break;
    case SDL_TEXTINPUT:
      // The text of a dropped repeat goes with it.
      translator_.TextInput(event.text.text, dropping_ ? dropped_ : typed_);
      dropped_.Clear();
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          closed_ = true;
          break;
        case SDL_WINDOWEVENT_RESIZED:
          if (window_ != nullptr) window_->NoteResized(event.window.data1, event.window.data2);
          presentForced_ = true;
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
          presentForced_ = true;
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

bool SdlHost::TakeRealKeys(host::KeyQueue& queue, bool wait) {
  // The keyboard comes with the window: a program that asks for a key on the text screen
  // before graphics gets the window showing that screen.
  if (window_ == nullptr) {
    if (!OpenWindow()) return false;
    PresentNow();
  }
  // The program asks for keys with none left: every key handed over before has been read.
  if (queue.Empty()) repeatHandedOver_ = false;
  NoteWait();
  Pump();
  while (true) {
    if (closed_) return false;
    if (typed_.Empty()) repeatInTyped_ = false;  // a held modifier repeats without a code
    if (!typed_.Empty()) {
      while (!typed_.Empty()) queue.Push(typed_.Pop());
      // The program will answer the keys: its next picture is looked for at once.
      lookSpacing_ = 1;
      repeatHandedOver_ = repeatHandedOver_ || repeatInTyped_;
      repeatInTyped_ = false;
    }
    if (!wait || !queue.Empty() || host::PendingStopCode() != 0) {
      if (!wait) PresentIfDue();
      return true;
    }
    const std::int64_t due = PresentIfDue();
    std::int64_t slice = kWakeMicros;
    // Wake for the due look at the screen or the cursor's next blink.
    if (due >= 0) slice = std::clamp<std::int64_t>(due - NowMicros(), 1000, kWakeMicros);
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(slice / 1000)) != 0) Handle(event);
    Pump();
  }
}

void SdlHost::SoundSpeaker(int hz) { speaker_.Sound(hz); }

bool SdlHost::EchoesText() const {
  return window_ == nullptr || screen_.mode != host::VideoMode::Text;
}

void SdlHost::EchoLine(std::string_view utf8) { echo_ << utf8 << '\n' << std::flush; }

}  // namespace sdl
