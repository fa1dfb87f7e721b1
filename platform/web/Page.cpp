/*
 * Carries calls from C++ to the page's JavaScript object, Module.tarvoPage. The EM_JS bodies
 * return at once; the EM_ASYNC_JS ones suspend the C++ caller until their promise resolves, while
 * the browser goes on running. Both key waits share one slot, keyWaiter: a wait stores its
 * resolver there, and WakeKeyWaiter empties the slot and calls it.
 */
#include "platform/web/Page.h"

#include <emscripten.h>

#include <string>

namespace {

// clang-format off
EM_JS(void, tarvo_paint, (const std::uint8_t* rgba, int width, int height, int freeFormat), {
  Module.tarvoPage.paint(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4), width, height,
                         freeFormat !== 0);
});
// HEAP32 counts in 4-byte elements, so byte address 4096 is element 1024. It is named only after
// the await, as memory that grows meanwhile gets new views.
EM_ASYNC_JS(void, tarvo_size_for_free_format, (int* width, int* height), {
  const size = await Module.tarvoPage.sizeForFreeFormat();
  HEAP32[width >> 2] = size.width;
  HEAP32[height >> 2] = size.height;
});
EM_JS(void, tarvo_blank, (), { Module.tarvoPage.blank(); });
EM_JS(void, tarvo_sound, (int hz), { Module.tarvoPage.sound(hz); });
EM_JS(void, tarvo_echo, (const char* utf8), { Module.tarvoPage.echo(UTF8ToString(utf8)); });
EM_JS(void, tarvo_note_waiting, (int waiting, int painted), {
  Module.tarvoPage.noteWaiting(waiting !== 0, painted !== 0);
});
EM_ASYNC_JS(void, tarvo_sleep, (int ms), {
  await new Promise(resolve => setTimeout(resolve, ms));
});
EM_ASYNC_JS(void, tarvo_yield, (), {
  await new Promise(resolve => Module.tarvoPage.yieldOnce(resolve));
});
EM_JS(void, tarvo_note_key, (int code), { Module.tarvoPage.noteKey(code); });
// Has no time limit, and a wake that came before the slot was filled is not remembered.
EM_ASYNC_JS(void, tarvo_wait_for_key, (), {
  await new Promise(resolve => { Module.tarvoPage.keyWaiter = resolve; });
});
// Whichever comes first calls off the other. A timer left running after a key would later clear
// the slot of the next wait, which would then miss its wake.
EM_ASYNC_JS(void, tarvo_sleep_or_key, (int ms), {
  await new Promise(resolve => {
    const timer = setTimeout(() => {
      Module.tarvoPage.keyWaiter = null;
      resolve();
    }, ms);
    Module.tarvoPage.keyWaiter = () => {
      clearTimeout(timer);
      resolve();
    };
  });
});
EM_JS(void, tarvo_wake_key_waiter, (), {
  const wake = Module.tarvoPage.keyWaiter;
  Module.tarvoPage.keyWaiter = null;
  if (wake) wake();
});
// clang-format on

}  // namespace

namespace web::page {

void Paint(const std::uint8_t* rgba, int width, int height, bool freeFormat) {
  tarvo_paint(rgba, width, height, freeFormat ? 1 : 0);
}
host::PictureSize SizeForFreeFormat() {
  host::PictureSize size;
  tarvo_size_for_free_format(&size.width, &size.height);
  return size;
}
void Blank() { tarvo_blank(); }
void Sound(int hz) { tarvo_sound(hz); }
// UTF8ToString reads up to a zero byte, which a string_view need not have, hence the copy; it
// lives until the call returns.
void Echo(std::string_view utf8) { tarvo_echo(std::string(utf8).c_str()); }
void NoteWaitingForKey(bool waiting, bool painted) {
  tarvo_note_waiting(waiting ? 1 : 0, painted ? 1 : 0);
}
void Sleep(int ms) { tarvo_sleep(ms); }
void Yield() { tarvo_yield(); }
void NoteKey(int code) { tarvo_note_key(code); }
void WaitForKey() { tarvo_wait_for_key(); }
void SleepOrKey(int ms) { tarvo_sleep_or_key(ms); }
void WakeKeyWaiter() { tarvo_wake_key_waiter(); }

}  // namespace web::page
