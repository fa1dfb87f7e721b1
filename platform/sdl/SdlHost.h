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
#include "platform/sdl/audio/Speaker.h"
#include "platform/sdl/display/Window.h"
#include "platform/sdl/keys/KeyTranslator.h"
#include "platform/sdl/present/PresentTiming.h"
#include "platform/sdl/present/PresentedScreen.h"
#include "platform/sdl/present/TextScreenPicture.h"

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
  // the graphics mode the key's picture opened; -1 before the first.
  int KeyToPictureMillis() const { return keyToPictureMillis_; }

 private:
  Size PictureSize() const;
  bool OpenWindow();
  // Handles the events that came.
  void Pump();
  void Handle(const SDL_Event& event);
  void HandleKeyDown(const SDL_KeyboardEvent& key);
  // The window must be presented again whatever the screen shows (a new mode, a window
  // uncovered or resized).
  void ForcePresent();
  // Looks at the screen where a look is due (the program last drew by `drawnBy`) and presents
  // it where a refresh moment has come since it was found changed.
  void ShowDue(std::int64_t drawnBy);
  // When ShowDue next has something to do: a due present or look, or the cursor's next blink;
  // -1 for nothing.
  std::int64_t NextShowing() const;
  void PresentNow();
  bool CursorShownAt(std::int64_t micros) const;
  // Sleeps until `micros` or an event, at most `sliceMicros`.
  void WaitForEvent(std::int64_t micros, std::int64_t sliceMicros);
  // Sleeps towards `micros`: waiting for events while it is far, the last stretch by the clock.
  void SleepTowards(std::int64_t micros);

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
  host::KeyQueue dropped_;  // what the translator makes of dropped repeats
  bool dropping_ = false;   // the key event being translated is a dropped repeat
  // A repeat of a held key was typed and the program may not have read it yet: it is in
  // `typed_`, or it was handed over and the program has not asked for keys since.
  bool repeatInTyped_ = false;
  bool repeatHandedOver_ = false;
  bool closed_ = false;
  bool presentForced_ = false;  // the window needs a present whatever the screen shows
  PresentTiming timing_;
  // The picture size that the window is prepared for at the next present: a mode opened and
  // left again before it is shown switches nothing. Whether the window was last prepared for a
  // free-format picture.
  bool sizePending_ = false;
  Size pendingSize_;
  bool preparedFreeFormat_ = false;
  std::int64_t lastPump_ = -1;
  bool cursorShown_ = false;  // as last presented
  PresentedScreen presented_;
  std::optional<Uint32> keyDownTicks_;  // SDL's time of the key event being measured
  bool pictureBegun_ = false;           // the key's picture has opened its mode
  int keyToPictureMillis_ = -1;
};

}  // namespace sdl
