/*
 * Maps SDL's display index to a GDI device name by asking Windows which monitor holds the centre
 * of the bounds SDL reports for it.
 */
#include "platform/sdl/windows/MonitorDevice.h"

#include <SDL.h>
#include <windows.h>

namespace sdl {

std::wstring MonitorDeviceName(int display) {
  SDL_Rect bounds{};
  if (SDL_GetDisplayBounds(display, &bounds) != 0) return {};
  const HMONITOR monitor = ::MonitorFromPoint(
      POINT{bounds.x + bounds.w / 2, bounds.y + bounds.h / 2}, MONITOR_DEFAULTTONEAREST);
  MONITORINFOEXW info{};
  info.cbSize = sizeof info;
  return ::GetMonitorInfoW(monitor, &info) != 0 ? info.szDevice : L"";
}

}  // namespace sdl
