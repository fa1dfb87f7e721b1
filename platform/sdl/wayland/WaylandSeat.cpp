/*
 * Finds out over a short connection whether the compositor offers a keyboard. The registry
 * callback binds the first seat, the seat callback notes its capabilities, and both write into one
 * Found on the caller's stack, which outlives the connection's dispatching.
 */
#include "platform/sdl/wayland/WaylandSeat.h"

#include <wayland-client.h>

#include <cstdint>
#include <cstring>

namespace sdl {
namespace {

struct Found {
  wl_seat* seat = nullptr;
  bool keyboard = false;
};

void SeatCapabilities(void* data, wl_seat*, std::uint32_t capabilities) {
  if ((capabilities & WL_SEAT_CAPABILITY_KEYBOARD) != 0) static_cast<Found*>(data)->keyboard = true;
}
void SeatName(void*, wl_seat*, const char*) {}
const wl_seat_listener kSeatListener = {SeatCapabilities, SeatName};

void Global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
            std::uint32_t) {
  auto* found = static_cast<Found*>(data);
  // Only the first seat counts; further ones are ignored.
  if (found->seat != nullptr || std::strcmp(interface, wl_seat_interface.name) != 0) return;
  found->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
  wl_seat_add_listener(found->seat, &kSeatListener, found);
}
void GlobalRemove(void*, wl_registry*, std::uint32_t) {}
const wl_registry_listener kRegistryListener = {Global, GlobalRemove};

}  // namespace

WaylandInput AskWaylandInput() {
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) return WaylandInput::Unreachable;
  Found found;
  wl_registry* registry = wl_display_get_registry(display);
  // Listeners run only inside the roundtrips. The first one binds the seat, whose capabilities are
  // sent in answer to that bind, so a second is needed to receive them.
  wl_registry_add_listener(registry, &kRegistryListener, &found);
  // The globals, then the seat's capabilities.
  const bool answered = wl_display_roundtrip(display) >= 0 && wl_display_roundtrip(display) >= 0;
  if (found.seat != nullptr) wl_seat_destroy(found.seat);
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  // Checked after the clean-up, so a broken connection is released too.
  if (!answered) return WaylandInput::Unreachable;
  return found.keyboard ? WaylandInput::Keyboard : WaylandInput::NoKeyboard;
}

}  // namespace sdl
