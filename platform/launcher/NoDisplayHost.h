#pragma once

#include "platform/headless/HeadlessHost.h"

namespace launcher {

// Stands in when a run asked for a display and none can be used: the text screen still goes to
// stdout, but no graphics mode can be shown, so InitGraph fails as on a PC without a VGA card.
class NoDisplayHost : public headless::HeadlessHost {
 public:
  using HeadlessHost::HeadlessHost;
  bool ShowMode(const host::Screen& screen) override {
    if (screen.mode == host::VideoMode::Text) return true;
    refusedGraphics_ = true;
    return false;
  }
  bool RefusedGraphics() const { return refusedGraphics_; }

 private:
  bool refusedGraphics_ = false;
};

}  // namespace launcher
