/*
 * Finds the RandR output that shows a given rectangle and switches its CRTC between the modes it
 * offers. `original_` is what GiveBack restores, and `current_` follows only those changes that
 * the server accepted. The intended order is Find, Claim, Switch and GiveBack; the destructor
 * gives the mode back too. The mode watcher is told of the original setting before the first
 * switch and told again once it is back, so that it can restore the mode if the run dies between.
 */
#include "platform/sdl/x11/RandrOutput.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/linux/ModeWatcher.h"
#include "platform/sdl/x11/OutputClaim.h"
#include "platform/sdl/x11/RandrCrtc.h"

namespace sdl {
namespace {

// Lines per refresh as the mode scans them.
double LinesOf(const XRRModeInfo& mode) {
  // A double, because interlacing can leave half a line: 1125 lines become 562.5 per refresh.
  double lines = mode.vTotal;
  if ((mode.modeFlags & RR_DoubleScan) != 0) lines *= 2;
  if ((mode.modeFlags & RR_Interlace) != 0) lines /= 2;
  return lines;
}

int RefreshOf(const XRRModeInfo& mode) {
  const double lines = LinesOf(mode);
  if (mode.hTotal == 0 || lines <= 0) return 0;
  // For a 148.5 MHz dot clock with totals of 2200 by 1125 this gives 148500000 / 2475000 = 60.
  return static_cast<int>(std::lround(static_cast<double>(mode.dotClock) / (mode.hTotal * lines)));
}

// The time from one refresh to the next, exactly as the mode's timings give it (59.94 Hz for
// the VGA's 640 x 480, not 60); 0 when unknown.
std::int64_t PeriodOf(const XRRModeInfo& mode) {
  const double lines = LinesOf(mode);
  if (mode.dotClock == 0 || mode.hTotal == 0 || lines <= 0) return 0;
  // At 25.175 MHz with totals of 800 by 525, one refresh takes 420000 dots, which is 16683217 ns.
  return std::llround(1e9 * mode.hTotal * lines / static_cast<double>(mode.dotClock));
}

}  // namespace

// Opens a connection that passes to the returned object; every path that returns nothing closes it
// here. The search stops at the first match, so of several mirrored outputs with the same
// rectangle the first listed is taken.
std::unique_ptr<RandrOutput> RandrOutput::Find(const Area& bounds, std::string& whyNot) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    whyNot = "no connection to the X server";
    return nullptr;
  }
  int eventBase = 0;
  int errorBase = 0;
  int major = 0;
  int minor = 0;
  if (!XRRQueryExtension(display, &eventBase, &errorBase) ||
      !XRRQueryVersion(display, &major, &minor) || major < 1 || (major == 1 && minor < 2)) {
    XCloseDisplay(display);
    whyNot = "the X server has no RandR 1.2";
    return nullptr;
  }
  XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display, DefaultRootWindow(display));
  std::unique_ptr<RandrOutput> found;
  for (int n = 0; resources != nullptr && n < resources->noutput && !found; ++n) {
    XRROutputInfo* output = XRRGetOutputInfo(display, resources, resources->outputs[n]);
    if (output == nullptr) continue;
    if (output->crtc != 0 && output->connection != RR_Disconnected) {
      const std::optional<CrtcSetting> setting =
          ReadCrtcSetting(display, static_cast<std::uint32_t>(output->crtc));
      if (setting && setting->mode != 0 && setting->x == bounds.x && setting->y == bounds.y &&
          setting->width == bounds.width && setting->height == bounds.height) {
        found.reset(new RandrOutput());
        // From here on the object's destructor closes the connection, so it must not be closed
        // here as well.
        found->display_ = display;
        found->name_.assign(output->name, static_cast<std::size_t>(output->nameLen));
        found->original_ = *setting;
        found->current_ = *setting;
        for (int m = 0; m < output->nmode; ++m) {
          // The output lists only mode ids; sizes and timings stand in the screen resources and
          // are looked up there.
          for (int k = 0; k < resources->nmode; ++k) {
            const XRRModeInfo& mode = resources->modes[k];
            if (mode.id != output->modes[m]) continue;
            found->modes_.push_back(
                {static_cast<std::uint32_t>(mode.id),
                 {static_cast<int>(mode.width), static_cast<int>(mode.height), RefreshOf(mode)},
                 PeriodOf(mode)});
            // The output lists its preferred modes first.
            if (m < output->npreferred && !found->preferred_) {
              found->preferred_ = found->modes_.back().offered;
            }
          }
        }
      }
    }
    XRRFreeOutputInfo(output);
  }
  if (resources != nullptr) XRRFreeScreenResources(resources);
  if (!found) {
    XCloseDisplay(display);
    whyNot = "no RandR output shows " + std::to_string(bounds.width) + "x" +
             std::to_string(bounds.height) + "+" + std::to_string(bounds.x) + "+" +
             std::to_string(bounds.y);
    return nullptr;
  }
  // Stable, so modes of equal area, such as one size at several refresh rates, keep the output's
  // own order.
  std::stable_sort(found->modes_.begin(), found->modes_.end(), [](const Mode& a, const Mode& b) {
    return a.offered.width * a.offered.height > b.offered.width * b.offered.height;
  });
  SDL_LogDebug(SDL_LOG_CATEGORY_VIDEO, "RandR output %s: %s, %zu modes", found->name_.c_str(),
               Describe(found->original_).c_str(), found->modes_.size());
  return found;
}

RandrOutput::~RandrOutput() {
  // Must come before the connection closes, since the restore is sent over it.
  GiveBack();
  XCloseDisplay(display_);
}

std::vector<OfferedMode> RandrOutput::Modes() const {
  std::vector<OfferedMode> offered;
  for (const Mode& mode : modes_) offered.push_back(mode.offered);
  return offered;
}

OfferedMode RandrOutput::Current() const {
  for (const Mode& mode : modes_) {
    if (mode.id == current_.mode) return mode.offered;
  }
  // The mode in force need not be among those the output lists; then its size as shown is
  // returned, with 0 for an unknown refresh.
  return {current_.width, current_.height, 0};
}

std::int64_t RandrOutput::CurrentPeriodNanos() const {
  for (const Mode& mode : modes_) {
    if (mode.id == current_.mode) return mode.periodNanos;
  }
  return 0;
}

Area RandrOutput::Bounds() const {
  return {current_.x, current_.y, current_.width, current_.height};
}

// Only a mode whose size and refresh equal an offered one is accepted. Asking for the mode already
// in force succeeds without a request to the server.
bool RandrOutput::Switch(const OfferedMode& wanted) {
  const auto mode = std::find_if(modes_.begin(), modes_.end(),
                                 [&](const Mode& m) { return m.offered == wanted; });
  if (mode == modes_.end()) return false;
  if (mode->id == current_.mode) return true;
  CrtcSetting next = current_;
  next.mode = mode->id;
  next.width = wanted.width;
  next.height = wanted.height;
  // Offered sizes are unrotated, while a setting holds the size as shown on the screen. On a
  // quarter-turned monitor 1024x768 is therefore stored as 768x1024, which the screen fitting and
  // Bounds rely on.
  if ((next.rotation & (RR_Rotate_90 | RR_Rotate_270)) != 0) std::swap(next.width, next.height);
  FitScreenAround(display_, next);
  // Handed over before the change: a run killed just after switching would otherwise leave nobody
  // knowing the old mode. After the first successful switch the watcher already has it.
  if (!switched_) ModeWatcher::Hold(original_);
  const bool done = ApplyCrtcSetting(display_, next);
  SDL_LogDebug(SDL_LOG_CATEGORY_VIDEO, "RandR %s: %s %dx%d@%d, %s", name_.c_str(),
               done ? "switched to" : "could not switch to", wanted.width, wanted.height,
               wanted.refreshHz, Describe(next).c_str());
  if (!done) return false;
  current_ = next;
  switched_ = true;
  return true;
}

// Tries the mode watcher first and falls back to this connection only when there is no watcher.
// Call it before the first Switch: the reading at the end replaces `original_`, and after a switch
// it would record the switched mode as the one to restore.
bool RandrOutput::Claim(std::string& holder) {
  switch (ModeWatcher::Claim(name_, holder)) {
    case ModeWatcher::Claimed::Yes:
      break;
    case ModeWatcher::Claimed::HeldByAnother:
      return false;
    case ModeWatcher::Claimed::NoWatcher: {
      // Held by the run's own connection, which a killed run gives up at once.
      const ClaimResult claim = ClaimOutput(display_, name_, ModeWatcher::HolderName());
      if (!claim.claimed) {
        holder = claim.holder;
        return false;
      }
      break;
    }
  }
  // A run that held the output before may have put its mode back just now.
  if (const std::optional<CrtcSetting> setting = ReadCrtcSetting(display_, original_.crtc)) {
    original_ = *setting;
    current_ = *setting;
  }
  return true;
}

// Does nothing unless a switch is in force, so a call followed by the destructor restores only
// once. After a refusal `switched_` stays set, and a later call tries again.
void RandrOutput::GiveBack() {
  if (!switched_) return;
  const bool done = ApplyCrtcSetting(display_, original_);
  SDL_LogDebug(SDL_LOG_CATEGORY_VIDEO, "RandR %s: %s %s", name_.c_str(),
               done ? "restored" : "could not restore", Describe(original_).c_str());
  // Should the server have refused, the watcher tries again when the run ends.
  if (!done) return;
  // Told only after the server accepted the restore.
  ModeWatcher::GivenBack(original_.crtc);
  current_ = original_;
  switched_ = false;
}

}  // namespace sdl
