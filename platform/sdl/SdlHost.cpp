#include "platform/sdl/SdlHost.h"

#include <SDL.h>

#include <algorithm>
#include <ostream>
#include <thread>

#include "platform/host/StopSignal.h"
#include "platform/sdl/FreeFormatShowing.h"

namespace sdl {
namespace {

// Waits in slices of this length, so that a noted SIGINT or SIGTERM is seen soon.
constexpr std::int64_t kWakeMicros = 25000;
// The last stretch of a wait is slept precisely, then spun, rather than waited for events.
constexpr std::int64_t kPreciseMicros = 2000;
constexpr std::int64_t kSpinMicros = 100;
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
      text_(font) {}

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
  while (true) {
    const std::int64_t remaining = micros - NowMicros();
    if (remaining <= 0 || host::PendingStopCode() != 0) return;
    if (remaining <= kPreciseMicros) break;
    Pump();
    PresentIfDue();
    WaitForEvent(micros - kPreciseMicros, kWakeMicros);
  }
  // The rest, often a few microseconds of a counting loop, by the clock.
  const auto deadline = start_ + std::chrono::microseconds(micros);
  if (micros - NowMicros() > kSpinMicros) {
    std::this_thread::sleep_until(deadline - std::chrono::microseconds(kSpinMicros));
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
  PresentNow();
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
  presentWanted_ = false;
}

void SdlHost::Present() {
  if (window_ == nullptr) return;
  presentWanted_ = true;
  Pump();
  PresentIfDue();
}

bool SdlHost::CursorShownAt(std::int64_t micros) const {
  return (micros / TextScreenPicture::kCursorBlinkMicros) % 2 == 0;
}

void SdlHost::PresentIfDue() {
  if (window_ == nullptr) return;
  const std::int64_t now = NowMicros();
  const bool blinkChanged =
      screen_.mode == host::VideoMode::Text && CursorShownAt(now) != cursorShown_;
  if (!presentWanted_ && !blinkChanged) return;
  if (lastPresent_ >= 0 && now - lastPresent_ < window_->RefreshMicros() - kPresentEarlyMicros) {
    return;
  }
  PresentNow();
}

void SdlHost::PresentNow() {
  if (window_ == nullptr) return;
  if (screen_.mode == host::VideoMode::Text) {
    cursorShown_ = CursorShownAt(NowMicros());
    text_.Render(screen_.text, cursorShown_);
    window_->Present(text_.Pixels(), host::kTextImageWidth, host::kTextImageHeight,
                     text_.Colours());
  } else {
    const host::FrameBuffer& frame = screen_.graphics;
    if (frame.pixels.size() <
        static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height)) {
      return;
    }
    window_->Present(frame.pixels.data(), frame.width, frame.height, ExpandPalette(frame.palette));
  }
  presentWanted_ = false;
  lastPresent_ = NowMicros();
  if (pictureBegun_) {
    keyToPictureMillis_ = static_cast<int>(SDL_GetTicks() - *keyDownTicks_);
    SDL_LogDebug(SDL_LOG_CATEGORY_VIDEO, "key to picture: %d ms", keyToPictureMillis_);
    keyDownTicks_.reset();
    pictureBegun_ = false;
  }
}

void SdlHost::Pump() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Handle(event);
  translator_.EndOfEvents(typed_);
}

void SdlHost::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_KEYDOWN:
      // The first key since the last picture counts (a modifier alone types nothing and is
      // replaced).
      if (!pictureBegun_ && typed_.Empty()) keyDownTicks_ = event.key.timestamp;
      translator_.KeyDown(event.key.keysym, typed_);
      break;
    case SDL_TEXTINPUT:
      translator_.TextInput(event.text.text, typed_);
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          closed_ = true;
          break;
        case SDL_WINDOWEVENT_RESIZED:
          if (window_ != nullptr) window_->NoteResized(event.window.data1, event.window.data2);
          presentWanted_ = true;
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
          presentWanted_ = true;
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
  Pump();
  while (true) {
    if (closed_) return false;
    while (!typed_.Empty()) queue.Push(typed_.Pop());
    if (!wait || !queue.Empty() || host::PendingStopCode() != 0) return true;
    PresentIfDue();
    std::int64_t slice = kWakeMicros;
    if (presentWanted_ || screen_.mode == host::VideoMode::Text) {
      // Wake for the due present or the cursor's next blink.
      slice = std::min(slice, window_->RefreshMicros());
    }
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(std::max<std::int64_t>(slice / 1000, 1))) !=
        0) {
      Handle(event);
    }
    Pump();
  }
}

void SdlHost::SoundSpeaker(int hz) { speaker_.Sound(hz); }

bool SdlHost::EchoesText() const {
  return window_ == nullptr || screen_.mode != host::VideoMode::Text;
}

void SdlHost::EchoLine(std::string_view utf8) { echo_ << utf8 << '\n' << std::flush; }

}  // namespace sdl
