#pragma once

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "platform/host/Host.h"
#include "platform/host/KeyQueue.h"
#include "platform/host/Screen.h"
#include "platform/host/TextScreenImage.h"
#include "platform/sdl/KeyTranslator.h"
#include "platform/sdl/Speaker.h"
#include "platform/sdl/TextScreenPicture.h"
#include "platform/sdl/Window.h"

namespace sdl {

// The host on a real display: real time, the screen in a window or full screen from the first
// graphics mode on, keys from the keyboard, the speaker through the sound device. The text
// screen goes to `echo` while no window shows it, the host's own messages to `errors`. SDL's
// video subsystem must be initialised before; the host ends SDL when it goes.
class SdlHost : public host::Host {
 public:
  SdlHost(const WindowSetup& setup, const host::Screen& screen, std::ostream& echo,
          std::ostream& errors, host::TextFont font);
  ~SdlHost() override;

  std::int64_t NowMicros() const override;
  void WaitUntil(std::int64_t micros) override;
  bool ShowMode(const host::Screen& screen) override;
  host::PictureSize FreeFormatSize() const override;
  void CloseGraphics() override;
  void Present() override;
  bool TakeRealKeys(host::KeyQueue& queue, bool wait) override;
  void SoundSpeaker(int hz) override;
  bool EchoesText() const override;
  void EchoLine(std::string_view utf8) override;

  // For tests: the window, while one is open.
  Window* CurrentWindow() const { return window_.get(); }

  // Milliseconds from the last measured key's event to the return of the first present after
  // the graphics mode the key's picture opened (the present of the cleared screen aside); -1
  // before the first.
  int KeyToPictureMillis() const { return keyToPictureMillis_; }

 private:
  Size PictureSize() const;
  bool OpenWindow();
  void Pump();
  void Handle(const SDL_Event& event);
  // Presents now if a present is wanted and a display refresh has passed since the last one.
  void PresentIfDue();
  void PresentNow();
  bool CursorShownAt(std::int64_t micros) const;
  // Sleeps until `micros` or an event, at most `sliceMicros`.
  void WaitForEvent(std::int64_t micros, std::int64_t sliceMicros);

  // Declared first, so that SDL ends after everything that uses it.
  struct SdlEnd {
    ~SdlEnd() { SDL_Quit(); }
  } sdlEnd_;
  WindowSetup setup_;
  const host::Screen& screen_;
  std::ostream& echo_;
  std::ostream& errors_;
  std::chrono::steady_clock::time_point start_;
  std::unique_ptr<Window> window_;
  bool windowFailed_ = false;
  TextScreenPicture text_;
  Speaker speaker_;
  KeyTranslator translator_;
  host::KeyQueue typed_;
  bool closed_ = false;
  bool presentWanted_ = false;
  std::int64_t lastPresent_ = -1;
  bool cursorShown_ = false;            // as last presented
  std::optional<Uint32> keyDownTicks_;  // SDL's time of the key event being measured
  bool pictureBegun_ = false;           // the key's picture has opened its mode
  int keyToPictureMillis_ = -1;
};

}  // namespace sdl
