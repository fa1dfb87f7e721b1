/*
 * Matches SDL's display to an active display path by comparing GDI names, then asks that path's
 * target for its preferred mode. Sources carry the name and targets carry the mode, so each path
 * may need two device queries. Each failure ends in nothing, never in a guessed mode.
 */
#include "platform/sdl/display/PreferredMode.h"

#include <SDL.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/sdl/windows/MonitorDevice.h"

// The monitor's preferred mode on Windows: what its display path's target says it prefers (the
// panel's native resolution), from the display configuration.
namespace sdl {

std::optional<OfferedMode> PreferredMode(int display) {
  const std::wstring gdiName = MonitorDeviceName(display);
  UINT32 pathCount = 0;
  UINT32 modeCount = 0;
  if (gdiName.empty() || ::GetDisplayConfigBufferSizes(QDC_ONLY_ACTIVE_PATHS, &pathCount,
                                                       &modeCount) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  std::vector<DISPLAYCONFIG_PATH_INFO> paths(pathCount);
  std::vector<DISPLAYCONFIG_MODE_INFO> modes(modeCount);
  // The query writes back how many entries it filled, so the loop below runs to `pathCount`, not
  // to the vector's size. Should the configuration have outgrown the buffers since they were
  // sized, the query fails and nothing is returned.
  if (::QueryDisplayConfig(QDC_ONLY_ACTIVE_PATHS, &pathCount, paths.data(), &modeCount,
                           modes.data(), nullptr) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  for (UINT32 n = 0; n < pathCount; ++n) {
    DISPLAYCONFIG_SOURCE_DEVICE_NAME source{};
    source.header.type = DISPLAYCONFIG_DEVICE_INFO_GET_SOURCE_NAME;
    source.header.size = sizeof source;
    source.header.adapterId = paths[n].sourceInfo.adapterId;
    source.header.id = paths[n].sourceInfo.id;
    if (::DisplayConfigGetDeviceInfo(&source.header) != ERROR_SUCCESS ||
        gdiName != source.viewGdiDeviceName) {
      continue;
    }
    DISPLAYCONFIG_TARGET_PREFERRED_MODE preferred{};
    preferred.header.type = DISPLAYCONFIG_DEVICE_INFO_GET_TARGET_PREFERRED_MODE;
    preferred.header.size = sizeof preferred;
    preferred.header.adapterId = paths[n].targetInfo.adapterId;
    preferred.header.id = paths[n].targetInfo.id;
    if (::DisplayConfigGetDeviceInfo(&preferred.header) != ERROR_SUCCESS || preferred.width == 0 ||
        preferred.height == 0) {
      return std::nullopt;
    }
    const DISPLAYCONFIG_RATIONAL rate = preferred.targetMode.targetVideoSignalInfo.vSyncFreq;
    // Rounded to the nearest whole hertz in integers: 60000/1001 becomes (60000 + 500) / 1001 =
    // 60. A zero denominator gives 0.
    const int hz =
        rate.Denominator != 0
            ? static_cast<int>((rate.Numerator + rate.Denominator / 2) / rate.Denominator)
            : 0;
    return OfferedMode{static_cast<int>(preferred.width), static_cast<int>(preferred.height), hz};
  }
  return std::nullopt;
}

}  // namespace sdl
