#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <span>
#include <string_view>
#include <vector>

#include "platform/host/Host.h"
#include "platform/host/KeyQueue.h"
#include "platform/host/Screen.h"
#include "platform/host/TextScreenImage.h"

struct EmscriptenKeyboardEvent;

namespace web {

// The host in a web browser: real time, the screen on the page's canvas from the first graphics
// mode on (or from the first wait for a key), keys from the page's keydown events and from the
// page's own keys (its touch bar, swipes and remote mode), the speaker through Web Audio. Every
// wait gives the browser its turn, so that it can paint and take keys while the program's loops
// run on as they are written. One host per page.
class WebHost : public host::Host {
 public:
  WebHost(const host::Screen& screen, std::ostream& echo, host::TextFont font);
  ~WebHost() override;
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  std::int64_t NowMicros() const override;
  void WaitUntil(std::int64_t micros) override;
  // The page's size in device pixels when the mode opens, or the address's `?size=`.
  host::PictureSize FreeFormatSize() const override;
  bool ShowMode(const host::Screen& screen) override;
  void CloseGraphics() override;
  void Present() override;
  bool TakeRealKeys(host::KeyQueue& queue, bool wait) override;
  void SoundSpeaker(int hz) override;
  bool EchoesText() const override;
  void EchoLine(std::string_view utf8) override;

  // A key the page types itself, as its code bytes; nothing while no program runs.
  static void TypeFromPage(std::span<const std::uint8_t> bytes);

 private:
  static int OnAnimationFrame(double time, void* self);
  static int OnKeyDown(int type, const EmscriptenKeyboardEvent* event, void* self);

  // Gives the browser its turn when it has not had one for a frame.
  void YieldIfDue();
  // The screen may have changed: it is looked at, at the next chance that is due.
  void WantPaint();
  // Looks whether the screen changed since it was painted (at most once a frame, and less often
  // while it stays unchanged, unless `now`) and asks for an animation frame to paint a change.
  void LookForChange(bool now);
  bool ScreenChanged() const;
  void PaintNow();
  void ForgetPainted();
  // Looks at every frame again: a key came, or a mode opened.
  void LookSoon();
  // A program that polls for a key over a picture that stands still, with the speaker silent.
  bool Quiet() const;
  void Typed(host::KeyQueue bytes);
  void SetWaitingForKey(bool waiting);
  // Tells the page whether the program waits for a key with its picture painted, when that
  // changed.
  void ReportWaiting();

  // The host that the page's callbacks reach; none once the run has ended.
  static WebHost* live_;

  const host::Screen& screen_;
  std::ostream& echo_;
  host::TextFont font_;
  double startMillis_;
  double lastYieldMillis_;
  bool shown_ = false;  // the canvas shows the screen
  bool paintWanted_ = false;
  bool frameRequested_ = false;
  double nextLookMillis_ = 0;
  int unchangedLooks_ = 0;
  int quietPolls_ = 0;
  bool sounding_ = false;
  bool waitingForKey_ = false;
  bool reportedWaiting_ = false;
  bool reportedPainted_ = false;
  host::KeyQueue typed_;
  host::Screen painted_;  // the screen as last painted
  std::vector<std::uint8_t> rgba_;
  std::array<std::uint8_t, host::kTextImageWidth * host::kTextImageHeight> text_{};
};

}  // namespace web
