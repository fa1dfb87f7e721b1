#pragma once

#include <cstdint>
#include <string_view>

#include "platform/host/KeyQueue.h"
#include "platform/host/PictureSize.h"
#include "platform/host/Screen.h"

namespace host {

// What the kernel and the console need from the machine they run on: a clock, a display,
// a keyboard, a speaker and a terminal. The headless host keeps virtual time and has no
// display or keyboard; the SDL host shows the screen on a real monitor.
class Host {
 public:
  virtual ~Host() = default;

  // Program time in microseconds since the run started.
  virtual std::int64_t NowMicros() const = 0;

  // Lets program time pass until `micros` (no wait if it already has). A display host keeps
  // showing the screen and gathering real keys meanwhile; headless, the clock jumps.
  virtual void WaitUntil(std::int64_t micros) = 0;

  // The screen switched between text and graphics, or to another graphics size. Returns false
  // when no display can show it (the kernel then reports "graphics hardware not detected").
  virtual bool ShowMode(const Screen& screen) = 0;

  // The size the free-format modes open at now: on a display the display's own size (full
  // screen) or the window's, headless the size the run was given. Asked at every InitGraph of
  // such a mode.
  virtual PictureSize FreeFormatSize() const { return kDefaultFreeFormatSize; }

  // Graphics was closed: the display goes back to what it showed before graphics was first
  // opened (a display host closes its window). ShowMode of the text screen follows.
  virtual void CloseGraphics() {}

  // A key check: a host on a display shows the screen at the next refresh moment after it
  // changed, as it stands then, at most once per refresh. Headless: nothing.
  virtual void Present() {}

  // Moves the code bytes of keys typed on a real keyboard into `queue`. With `wait`, blocks
  // until at least one key came. Returns false when this host has no keyboard.
  virtual bool TakeRealKeys(KeyQueue& queue, bool wait) = 0;

  // Sounds a square wave of `hz`; 0 silences it.
  virtual void SoundSpeaker(int hz) = 0;

  // Whether the text screen is echoed to the terminal now: headless always, a display host
  // while no window shows the text screen.
  virtual bool EchoesText() const = 0;

  // Writes one echoed line (UTF-8, without its newline) to the terminal.
  virtual void EchoLine(std::string_view utf8) = 0;
};

}  // namespace host
