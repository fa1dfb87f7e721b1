#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/display/ModeChoice.h"
#include "platform/sdl/display/PictureArea.h"
#include "platform/sdl/x11/CrtcSetting.h"

struct _XDisplay;

namespace sdl {

// One monitor of an X server, switched through RandR on its own CRTC: the other monitors keep
// their modes and the X screen is kept just large enough for all of them. The first switch
// hands the original setting to the mode watcher; going (or `GiveBack`) puts it back.
class RandrOutput {
 public:
  // The output whose CRTC shows `bounds` of the X screen (where SDL puts the display), on a
  // connection of its own to the X server of DISPLAY. Nothing, with the reason, if there is none.
  static std::unique_ptr<RandrOutput> Find(const Area& bounds, std::string& whyNot);
  ~RandrOutput();
  RandrOutput(const RandrOutput&) = delete;
  RandrOutput& operator=(const RandrOutput&) = delete;

  // The modes the output offers, largest first.
  std::vector<OfferedMode> Modes() const;
  // The mode the monitor prefers (its native one), if it names one.
  std::optional<OfferedMode> Preferred() const { return preferred_; }
  // The mode in force now, and its refresh period in nanoseconds (0 when unknown).
  OfferedMode Current() const;
  std::int64_t CurrentPeriodNanos() const;
  // Switches the CRTC to the offered mode. False (and the mode unchanged) if the server refused.
  bool Switch(const OfferedMode& mode);
  // Back to the setting found at the start, if it was switched.
  void GiveBack();
  // Claims the output for this run's full screen, one run per monitor (OutputClaim), and reads
  // its setting again, which no other run changes from now on. False, with the run that holds
  // it in `holder`, when another run has it.
  bool Claim(std::string& holder);
  // Where the monitor shows on the X screen now.
  Area Bounds() const;
  const std::string& Name() const { return name_; }

 private:
  struct Mode {
    std::uint32_t id = 0;
    OfferedMode offered;
    std::int64_t periodNanos = 0;
  };
  RandrOutput() = default;

  _XDisplay* display_ = nullptr;
  std::string name_;
  std::vector<Mode> modes_;
  CrtcSetting original_;
  CrtcSetting current_;
  bool switched_ = false;
  std::optional<OfferedMode> preferred_;
};

}  // namespace sdl
