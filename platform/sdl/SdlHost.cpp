#include "platform/sdl/SdlHost.h"

#include <SDL.h>
#include <sys/prctl.h>

#include <algorithm>
#include <ostream>
#include <thread>

#include "platform/host/StopSignal.h"
#include "platform/sdl/VideoDriverChoice.h"
#include "platform/sdl/display/FreeFormatShowing.h"

namespace sdl {
namespace {

// Waits in slices of this length, so that a noted SIGINT or SIGTERM is seen soon.
constexpr std::int64_t kWakeMicros = 25000;
// The last stretch of a wait is slept precisely rather than waited for events; a very short
// rest is spun.
constexpr std::int64_t kPreciseMicros = 2000;
constexpr std::int64_t kSpinMicros = 100;
// Sleeps end this close to their deadline: a paced poll needs no spinning to keep its time.
constexpr unsigned long kTimerSlackNanos = 1000;
// Events are fetched at most this often while the program runs (a blocking wait gets them at
// once), and waits shorter than this are slept without waking for events.
constexpr std::int64_t kPumpMicros = 10000;
constexpr std::int64_t kEventWaitMicros = 6000;
// Where a present waits for the vertical sync, it is handed over this long before the
// refresh, so that the wait is short.
constexpr std::int64_t kVsyncLeadMicros = 2000;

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

void SdlHost::SleepTowards(std::int64_t micros) {
  Pump();
  if (micros - NowMicros() >= kEventWaitMicros) {
    WaitForEvent(micros - kPreciseMicros, kWakeMicros);
    return;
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

void SdlHost::WaitUntil(std::int64_t micros) {
  // A wait that is already over is no wait: the program goes on drawing.
  const std::int64_t entry = NowMicros();
  if (micros <= entry) return;
  if (window_ != nullptr) timing_.Waits(entry);
  while (true) {
    // The program drew until the wait began; the screen stands still while it waits.
    ShowDue(entry);
    const std::int64_t now = NowMicros();
    if (micros <= now || host::PendingStopCode() != 0) return;
    const std::int64_t showing = NextShowing();
    SleepTowards(showing >= 0 ? std::clamp(showing, now, micros) : micros);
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
  bool outputHeld = false;
  window_ = Window::Open(setup_, PictureSize(), error, &outputHeld);
  if (window_ == nullptr) {
    windowFailed_ = true;
    if (outputHeld) {
      errors_ << setup_.title << ": " << error << "\n";
    } else {
      errors_ << setup_.title << ": cannot open the display (" << error
              << "); run with --headless to draw into files\n";
    }
    return false;
  }
  if (setup_.waylandNote) {
    errors_ << setup_.title << ": " << WaylandModesNote() << "\n";
    setup_.waylandNote = false;
  }
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  timing_.Start(NowMicros(), window_->RefreshNanos(),
                window_->WaitsForVsync() ? kVsyncLeadMicros : 0);
  return true;
}

bool SdlHost::ShowMode(const host::Screen& screen) {
  // The text screen opens no window: it is echoed to the terminal until graphics shows.
  if (screen.mode == host::VideoMode::Text && window_ == nullptr) return true;
  const bool freeFormat = screen.mode == host::VideoMode::Graphics && screen.graphics.freeFormat;
  if (window_ == nullptr) {
    if (!OpenWindow()) return false;
    window_->SetFreeFormat(freeFormat);
    preparedFreeFormat_ = freeFormat;
  } else {
    // Switched at the present: one switch per picture, however many modes it opened first.
    window_->SetFreeFormat(freeFormat);
    sizePending_ = true;
    pendingSize_ = PictureSize();
  }
  Pump();
  // Shown at the program's next wait, drawn: a picture opened and drawn without a wait in
  // between appears in one present, without the cleared screen first.
  ForcePresent();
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
  sizePending_ = false;
}

void SdlHost::Present() {
  if (window_ == nullptr) return;
  Pump();
  // A key check: the program draws on after it, so what is found changed now waits for the
  // next refresh moment.
  ShowDue(NowMicros());
}

bool SdlHost::CursorShownAt(std::int64_t micros) const {
  return (micros / TextScreenPicture::kCursorBlinkMicros) % 2 == 0;
}

void SdlHost::ForcePresent() {
  presentForced_ = true;
  timing_.FoundChanged(NowMicros());
}

void SdlHost::ShowDue(std::int64_t drawnBy) {
  if (window_ == nullptr) return;
  const std::int64_t now = NowMicros();
  const bool text = screen_.mode == host::VideoMode::Text;
  // The cursor blinked: a change of its own, at the blink.
  std::int64_t changedBy = drawnBy;
  if (text && CursorShownAt(now) != cursorShown_) {
    timing_.LookSoon(now);
    const std::int64_t blink = TextScreenPicture::kCursorBlinkMicros;
    changedBy = std::max(drawnBy, now / blink * blink);
  }
  if (timing_.LookDue(now)) {
    if (presented_.Differs(screen_, CursorShownAt(now))) {
      timing_.FoundChanged(changedBy);
    } else {
      timing_.FoundUnchanged(now);
    }
  }
  if (timing_.PresentDue(now)) PresentNow();
}

std::int64_t SdlHost::NextShowing() const {
  if (window_ == nullptr) return -1;
  std::int64_t next = timing_.PresentDueAt();
  if (next < 0) next = timing_.LookDueAt();
  if (screen_.mode == host::VideoMode::Text) {
    const std::int64_t blink = TextScreenPicture::kCursorBlinkMicros;
    const std::int64_t nextBlink = (NowMicros() / blink + 1) * blink;
    next = next < 0 ? nextBlink : std::min(next, nextBlink);
  }
  return next;
}

void SdlHost::PresentNow() {
  if (window_ == nullptr) return;
  if (sizePending_) {
    sizePending_ = false;
    if (pendingSize_ != window_->PictureSizeNow() || window_->FreeFormat() != preparedFreeFormat_) {
      preparedFreeFormat_ = window_->FreeFormat();
      window_->SetPictureSize(pendingSize_);
      // A new mode refreshes at its own period, from the switch on.
      timing_.Start(NowMicros(), window_->RefreshNanos(),
                    window_->WaitsForVsync() ? kVsyncLeadMicros : 0);
    }
  }
  const std::int64_t began = NowMicros();
  cursorShown_ = CursorShownAt(began);
  if (screen_.mode == host::VideoMode::Text) {
    text_.Render(screen_.text, cursorShown_);
    window_->Present(text_.Pixels(), host::kTextImageWidth, host::kTextImageHeight,
                     text_.Colours());
  } else {
    const host::FrameBuffer& frame = screen_.graphics;
    if (frame.pixels.size() <
        static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height)) {
      timing_.Presented(began, began);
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
  if (window_->Gone()) closed_ = true;
  timing_.Presented(began, NowMicros());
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
  if (window_ != nullptr) window_->Tick();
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
  const std::size_t before = typed_.Size();
  translator_.KeyDown(key.keysym, dropping_ ? dropped_ : typed_);
  dropped_.Clear();
  // For the display tests: evidence that a key came (Alt+Tab types nothing).
  SDL_LogDebug(SDL_LOG_CATEGORY_VIDEO, "key %s%s%s%s: %zu code bytes%s",
               (key.keysym.mod & KMOD_CTRL) != 0 ? "Ctrl+" : "",
               (key.keysym.mod & KMOD_ALT) != 0 ? "Alt+" : "",
               (key.keysym.mod & KMOD_SHIFT) != 0 ? "Shift+" : "", SDL_GetKeyName(key.keysym.sym),
               typed_.Size() - before, drop ? " (a repeat, dropped)" : "");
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
    case SDL_SYSWMEVENT:
      if (window_ != nullptr) {
        window_->NoteSystemEvent(event.syswm.msg);
        // Destroyed by another program: as if it had been closed.
        if (window_->Gone()) closed_ = true;
      }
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
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          SDL_LogDebug(SDL_LOG_CATEGORY_VIDEO, "the window has the keyboard");
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          if (window_ != nullptr) window_->NoteFocusLost();
          break;
        case SDL_WINDOWEVENT_RESIZED:
          if (window_ != nullptr) window_->NoteResized(event.window.data1, event.window.data2);
          ForcePresent();
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
          ForcePresent();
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
  Pump();
  const std::int64_t entry = NowMicros();
  if (wait) timing_.Waits(entry);
  while (true) {
    if (closed_) return false;
    if (typed_.Empty()) repeatInTyped_ = false;  // a held modifier repeats without a code
    if (!typed_.Empty()) {
      while (!typed_.Empty()) queue.Push(typed_.Pop());
      // The program will answer the keys: its next picture is looked for at once.
      timing_.LookSoon(NowMicros());
      repeatHandedOver_ = repeatHandedOver_ || repeatInTyped_;
      repeatInTyped_ = false;
    }
    // Without waiting this is the key check right after Present: nothing more to show.
    if (!wait || !queue.Empty() || host::PendingStopCode() != 0) return true;
    ShowDue(entry);
    // Wake for the due look or present, the cursor's next blink, and now and then for signals.
    const std::int64_t now = NowMicros();
    const std::int64_t showing = NextShowing();
    const std::int64_t until =
        showing >= 0 ? std::clamp(showing, now, now + kWakeMicros) : now + kWakeMicros;
    if (until - now >= kEventWaitMicros) {
      SDL_Event event;
      const int ms = static_cast<int>((until - kPreciseMicros - now) / 1000);
      if (SDL_WaitEventTimeout(&event, std::max(ms, 1)) != 0) Handle(event);
      Pump();
    } else {
      SleepTowards(until);
    }
  }
}

void SdlHost::SoundSpeaker(int hz) { speaker_.Sound(hz); }

bool SdlHost::EchoesText() const {
  return window_ == nullptr || screen_.mode != host::VideoMode::Text;
}

void SdlHost::EchoLine(std::string_view utf8) { echo_ << utf8 << '\n' << std::flush; }

}  // namespace sdl
