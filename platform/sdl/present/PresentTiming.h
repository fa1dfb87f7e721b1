#pragma once

#include <algorithm>
#include <cstdint>

namespace sdl {

// When the host looks at the screen and when it presents it, in program time (microseconds).
// The display refreshes at moments of its own period; a present is made at such a moment and
// shows the frame as it stood then, as a monitor's beam shows it: once a moment has passed
// since the screen was found changed, at most once per moment. The host acts only inside the
// program's waits and key checks, so a frame the program draws over before its next wait (a
// number drawn yellow and then red again between two looks) never reaches the screen.
//
// Where the present path waits for the display's vertical sync, the moments are those at which
// a present is handed over, `lead` before the refresh, and a present that had to wait for the
// sync tells where the refreshes really are.
class PresentTiming {
 public:
  // Refreshes every `periodNanos`, one of them at `phaseMicros`, from now on; nothing pending.
  void Start(std::int64_t phaseMicros, std::int64_t periodNanos, std::int64_t leadMicros);
  std::int64_t PeriodNanos() const { return periodNanos_; }

  // The first present moment after `micros`.
  std::int64_t MomentAfter(std::int64_t micros) const;

  // A look at the screen is due: nothing found changed yet, and a still screen's spacing has
  // passed (looks at a screen that stays still come less and less often, down to every eighth
  // refresh).
  bool LookDue(std::int64_t now) const { return !pending_ && now >= lookDueAt_; }
  // The program begins to wait, having drawn: the screen is looked at at the next refresh
  // moment, however still it was.
  void Waits(std::int64_t now) { lookDueAt_ = std::min(lookDueAt_, MomentAfter(now)); }
  // When the next look is due; -1 while a change waits for its present.
  std::int64_t LookDueAt() const { return pending_ ? -1 : lookDueAt_; }
  // The screen differs from what was presented, and did so by `by` at the latest.
  void FoundChanged(std::int64_t by);
  void FoundUnchanged(std::int64_t now);
  // The program will answer keys it was given: its next picture is looked for at every chance.
  void LookSoon(std::int64_t now);

  // When the change found is to be presented: the first moment after it was found and after
  // the last present's moment; -1 when nothing waits.
  std::int64_t PresentDueAt() const;
  bool PresentDue(std::int64_t now) const { return pending_ && now >= PresentDueAt(); }
  // A present was handed to the display at `began` and returned at `ended`.
  void Presented(std::int64_t began, std::int64_t ended);

 private:
  static constexpr std::int64_t kNever = -1'000'000'000;
  // The last present moment at or before `micros`, and moment number `count`.
  std::int64_t Count(std::int64_t micros) const;
  std::int64_t Moment(std::int64_t count) const;

  std::int64_t phaseNanos_ = 0;
  std::int64_t periodNanos_ = 16'666'667;
  std::int64_t leadMicros_ = 0;
  bool pending_ = false;
  std::int64_t changedBy_ = 0;
  std::int64_t lastPresent_ = kNever;  // the moment of the last present
  std::int64_t lookDueAt_ = 0;
  std::int64_t lookSpacing_ = 1;  // refreshes from one look at a still screen to the next
};

}  // namespace sdl
